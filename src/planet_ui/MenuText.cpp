/*
 * Builds the texts of the menus in two forms: compact symbols for the eye, and words or a currency
 * sign when IsSpoken is true. Colours travel inside the text as markup, and Speak hands a finished
 * text to a control's accessibility element.
 */
#include "planet_ui/MenuText.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/Database.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"

QColor Tint::Against(float value, float normal) {
    // The comparison is exact, so even a tiny rounding difference counts as better or worse.
    if (value == normal) {
        return Normal;
    }
    return value > normal ? Better : Worse;
}

namespace MenuText {

bool IsSpoken() {
    return Ormlyn_AccessibilityManager::IsEnabled();
}

// Walks the text once and never rereads what it has inserted, so a value may itself contain a
// placeholder. At each position the first match in the list wins: with "X1" listed before "X10",
// the text "X10" would take the value of "X1" and keep the 0. Placeholders must not be empty, or
// the rest would never get shorter.
QString Fill(const QString& text, std::initializer_list<std::pair<QString, QString>> values) {
    QString filled;
    for (QStringView rest = text; !rest.isEmpty();) {
        const auto* match =
            std::ranges::find_if(values, [rest](const auto& value) { return rest.startsWith(value.first); });
        if (match == values.end()) {
            filled += rest.front();
            rest = rest.sliced(1);
        } else {
            filled += match->second;
            rest = rest.sliced(match->first.size());
        }
    }
    return filled;
}

QString Colored(const QString& text, const QColor& tint) {
    // QColor gives a name such as "#aaeeff"; without its first character and in capitals it
    // becomes "[AAEEFF]text[-]".
    return '[' + tint.name().mid(1).toUpper() + ']' + text + "[-]";
}

QString ProductName(EResourceType product) {
    const QColor productTint(0xAA, 0xEE, 0xFF);
    return Colored(Database::GetProductName(product),
                   product == EResourceType::None ? Tint::Worse : productTint);
}

float Share(float part, float whole) {
    // A whole of zero or less gives 0 and avoids the division.
    return whole > 0 ? part / whole : 0;
}

QString Percent(float share, const QString& pattern) {
    return NumberFormat::Format(share * 100, pattern) + '%';
}

float PerMinute(float perTick) {
    // 60 / duration is the number of ticks in a minute: at 5 seconds a tick, 2 per tick make 60 /
    // 5 * 2 = 24.
    return GameWorld::Instance ? 60 / GameWorld::Instance->TickDurationInSeconds() * perTick : 0;
}

static QString RateWith(const QString& separator, const QString& amount) {
    if (IsSpoken()) {
        return amount + ' ' + Localization::Get("@A_Per") + ' ' + Localization::Get("@A_MinuteSingular");
    }
    return amount + separator + Localization::Get("@G_MinutesShort");
}

QString Rate(const QString& amount) {
    return RateWith(" / ", amount);
}

QString TightRate(const QString& amount) {
    return RateWith("/", amount);
}

QString OutOf(const QString& count, const QString& total, const QString& separator) {
    return count + (IsSpoken() ? ' ' + Localization::Get("@A_Of") + ' ' : separator) + total;
}

QString Money(const QString& amount) {
    return IsSpoken() ? '$' + amount : amount;
}

QString Shortfall(quint64 price) {
    const auto* record = PlanetSave::HighFrequency();
    quint64 missing = record ? price : 0;
    for (const quint64 account : record ? record->m_Accounts : QList<quint64>()) {
        // Takes off no more than is still missing, as an unsigned number would wrap below zero. A
        // price of 100 with accounts of 30 and 50 leaves 20; with 30 and 90 it leaves 0 and an
        // empty text, as does a missing record.
        missing -= std::min(missing, account);
    }
    return missing == 0 ? QString()
                        : Localization::Get("@B_NotEnoughMoney")
                              .replace("XX", Money(Database::GetFormattedMoneyString(missing)));
}

QString SpokenRemaining(float seconds) {
    return Database::FormatTimeString_Accessibility(seconds, true) + ' ' + Localization::Get("@A_Remaining");
}

Ormlyn_BaseElement& ReaderOf(const QObject* control) {
    // The element may sit on an object below the control's own.
    auto* element = SceneObject::Of(control)->GetComponentInChildren<Ormlyn_BaseElement>();
    Q_ASSERT_X(element, "ReaderOf", "Every control of the kit brings an element");
    return *element;
}

void Speak(const QObject* control, const QString& text) {
    ReaderOf(control).SetCustomText(text);
}

}  // namespace MenuText
