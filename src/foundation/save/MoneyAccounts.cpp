// A planet's money is a list of capped accounts, so that it can grow beyond 64 bits.

#include <algorithm>
#include <limits>
#include <numeric>

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/save/PlanetRecords.h"
#include "platform/text/Localization.h"

namespace save_records {
namespace {

/// The power of 1000 in which a sum is shown: 0 and 1 show it whole, 2 in millions, and so on.
int DisplayStep(const QList<quint64>& accounts, int lastStep) {
    // The list must not be empty. The first account is scaled by whole divisions: 2500000 becomes
    // 2500, then 2, which is step 2. Exactly 1000 is not divided further.
    int step = 0;
    double scale = 1;
    quint64 first = accounts.first();
    for (; first > 1000; first /= 1000, scale *= 1000) {
        ++step;
    }
    auto lead = static_cast<double>(first);
    for (const quint64 account : accounts.sliced(1)) {
        // Each further account is brought to the scale reached so far, and the lead is scaled down
        // again if it has outgrown it. Accounts of 900000 and 200000000 start with a lead of 900
        // at step 1; adding 200000 makes 200900, which becomes 200.9 at step 2.
        for (lead += static_cast<double>(account) / scale; lead > 1000 && step < lastStep;
             lead /= 1000, scale *= 1000) {
            ++step;
        }
    }
    return std::min(step, lastStep);
}

}  // namespace

void PlanetData_HighFrequency::AddToAccounts(quint64 amount) {
    // Fills the accounts from the front and opens a new one when all are full. With a cap of 100,
    // adding 150 to 100 and 40 pays nothing into the first, 60 into the second and 90 into a new
    // third. An amount of 0 opens no account.
    for (qsizetype i = 0; amount > 0; ++i) {
        if (i == m_Accounts.size()) {
            m_Accounts.append(0);
        }
        // The subtraction is unsigned and needs an account no larger than the cap; `Repair` clamps
        // loaded accounts to that.
        const quint64 paid = std::min(amount, ACCOUNT_CAP - m_Accounts[i]);
        m_Accounts[i] += paid;
        amount -= paid;
    }
}

bool PlanetData_HighFrequency::SubtractFromAccounts(quint64 amount) {
    return SubtractFromAccounts(amount, m_Accounts);
}

bool PlanetData_HighFrequency::SubtractFromAccounts(quint64 amount, QList<quint64>& accounts) {
    // Pays from the last account backwards: taking 60 from 100 and 40 removes the 40 and leaves
    // 80. When the money does not suffice, the list ends up empty and the result is false, so a
    // caller that must keep the money asks `CanAfford` first.
    while (amount > 0 && !accounts.isEmpty()) {
        if (accounts.last() >= amount) {
            accounts.last() -= amount;
            return true;
        }
        amount -= accounts.takeLast();
    }
    // Reached with an amount of 0 only if nothing was asked for, which succeeds even without
    // accounts.
    return amount == 0;
}

bool PlanetData_HighFrequency::CanAfford(quint64 amount) const {
    for (const quint64 account : m_Accounts) {
        // Wears the amount down instead of adding up the accounts, whose sum may not fit into 64
        // bits.
        amount -= std::min(amount, account);
    }
    return amount == 0;
}

void PlanetData_HighFrequency::ClearAccounts() {
    m_Accounts.clear();
}

float PlanetData_HighFrequency::GetMoneyFraction(float compareVal) const {
    if (m_Accounts.isEmpty()) {
        return 0;
    }
    // Just below 2 to the power of 64, so that the cast to `quint64` stays defined for larger
    // values.
    constexpr float LARGEST_TARGET = 1.8e19F;
    const auto target = static_cast<quint64>(std::clamp(compareVal, 0.0F, LARGEST_TARGET));
    // A target of 0 ends here, which keeps the division below from meeting a zero.
    if (CanAfford(target)) {
        return 1;
    }
    // The plain sum cannot overflow, because `CanAfford` has shown it to be smaller than the
    // target. With 300 held and 400 wanted, the shortfall is 100 and the result 0.75.
    const quint64 shortfall = target - std::reduce(m_Accounts.begin(), m_Accounts.end());
    return 1 - static_cast<float>(shortfall) / compareVal;
}

QString PlanetData_HighFrequency::GetMoneyAsString() const {
    return ConvertAccountsToMoneyString(m_Accounts);
}

QString PlanetData_HighFrequency::ConvertAccountsToMoneyString(const QList<quint64>& accounts) {
    static const QStringList SHOWN_WORDS = {"",
                                            "",
                                            "@G_Million",
                                            "@G_Billion",
                                            "@G_Trillion",
                                            "@G_Quadrillion",
                                            "@G_Quintillion",
                                            "@G_Sextillion",
                                            "@G_Septillion"};
    // The length of the list chosen sets the last step. This one ends at quintillions, so larger
    // sums are spoken as thousands of them, while the shown words go on to septillions.
    static const QStringList SPOKEN_WORDS = {
        "", "", "@A_Million", "@A_Billion", "@A_Trillion", "@A_Quadrillion", "@A_Quintillion"};
    if (accounts.isEmpty()) {
        return "0";
    }
    const bool spoken = Ormlyn_AccessibilityManager::IsEnabled();
    const QStringList& words = spoken ? SPOKEN_WORDS : SHOWN_WORDS;
    const int step = DisplayStep(accounts, static_cast<int>(words.size()) - 1);
    // Steps 0 and 1 need no word, hence the empty entries at the front of both lists. The sum is
    // about a million at most here, so adding the accounts cannot overflow.
    if (step <= 1) {
        const quint64 sum = std::reduce(accounts.begin(), accounts.end());
        return (spoken ? "$" : "") + Ormlyn_AccessibilityManager::FormatNumberToCurrentLocale(sum);
    }

    // Adds in floating point, as the accounts together may exceed 64 bits: a single account of
    // 2500000 has step 2 and gives 2.5.
    const double scale = std::pow(1000.0, step);
    double value = 0;
    for (const quint64 account : accounts) {
        value += static_cast<double>(account) / scale;
    }
    const QString text = Ormlyn_AccessibilityManager::FormatNumberToCurrentLocale(value) + "  " +
                         Localization::Get(words[step]);
    return spoken ? text + " " + Localization::Get("@A_Dollar") : text;
}

}  // namespace save_records
