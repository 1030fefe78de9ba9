/*
 * Answers what the daily stamp card gives and when, from the state that OnlineServices holds.
 * Reward kinds and amounts come from its table, or from a small built-in one while that is empty,
 * and Inventory supplies their names, values and descriptions. Claiming is passed straight on, so
 * no progress is kept here.
 */
#include "progression/daily/DailyRewards.h"

#include "online/OnlineServices.h"
#include "platform/device/Device.h"
#include "platform/scene/Maths.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "progression/inventory/Inventory.h"

namespace {

const Log LOG("Daily Rewards");

constexpr int LAST_DAY = 31;
constexpr int SECONDS_PER_DAY = 86400;

constexpr std::array MONTH_KEYS = {"@G_January",   "@G_February", "@G_March",    "@G_April",
                                   "@G_May",       "@G_June",     "@G_July",     "@G_August",
                                   "@G_September", "@G_October",  "@G_November", "@G_December"};

// The backup goes through these kinds in turn, one a day.
constexpr std::array BACKUP_REWARDS = {EITemType::Cash, EITemType::XPBoost, EITemType::TimeOrb,
                                       EITemType::VirtualCurrencyBox};
// The backup amount grows by one after this many days.
constexpr int BACKUP_DAYS_PER_AMOUNT = 5;

/// A stamp without a reward kind is a fault of the stamp card's content. The card still shows it, with a
/// neutral name and description and a value of 1, and the warning names what could not be answered. Its
/// wording is the log's own, fixed so that a search of old logs finds it.
bool CheckKnown(EITemType type, const QString& what) {
    if (type == EITemType::None) {
        LOG.Warning(what + " for reward of type 'None' not implemented!");
    }
    return type != EITemType::None;
}

}  // namespace

int DailyRewards::DailyRewardData::GetRewardValue() const {
    return CheckKnown(RewardType, "GetValue") ? Inventory::GetItemValue(RewardType) : 1;
}

QString DailyRewards::DailyRewardData::GetRewardDescription(bool withValue) const {
    return CheckKnown(RewardType, "Description") ? Inventory::GetItemDescription(RewardType, withValue)
                                                 : Localization::Get("@I_LoginDailyForRewards");
}

QString DailyRewards::DailyRewardData::GetRewardName() const {
    return CheckKnown(RewardType, "Name") ? Inventory::GetItemName(RewardType)
                                          : Localization::Get("@I_DailyRewards");
}

QString DailyRewards::DailyRewardData::GetRewardNameForAmount() const {
    return CheckKnown(RewardType, "Name") ? Inventory::GetItemName(RewardType, RewardAmount)
                                          : Localization::Get("@I_DailyRewards");
}

bool DailyRewards::IsRewardAvailable() {
    return OnlineServices::IsDailyRewardAvailable();
}

double DailyRewards::GetSecondsUntilRewardAvailable() {
    // An available reward means no wait, whatever the stored time says.
    return IsRewardAvailable() ? 0 : OnlineServices::m_DailyRewardPlayerProgress.TimeUntilNextPunch;
}

int DailyRewards::GetCurrentMonthProgress() {
    return OnlineServices::m_DailyRewardPlayerProgress.DaysPunched;
}

QString DailyRewards::GetCurrentMonthAsString() {
    // The month is that of the player's local time, which near midnight can differ from UTC. An
    // invalid date has month 0 and gives an empty text; otherwise January, month 1, is found at
    // index 0.
    const int month = Device::UtcNow().toLocalTime().date().month();
    return month > 0 ? Localization::Get(MONTH_KEYS[month - 1]) : QString();
}

void DailyRewards::ClaimTodaysReward() {
    OnlineServices::CollectDailyReward();
}

DailyRewards::DailyRewardData DailyRewards::GetRewardForDay(int day) {
    if (day < 0 || day > LAST_DAY) {
        LOG.Error("Day Index has to be between 0..31");
        // A day out of range is logged and then still answered: 40 is treated as 31 and -3 as 0.
        // The backup relies on this, since a negative day would not give a valid index.
        day = std::clamp(day, 0, LAST_DAY);
    }
    if (OnlineServices::GetDailyRewardsTableSize() == 0) {
        LOG.Error("Don't have rewards data table");
        // An update is asked for, but this call is answered from the backup table.
        OnlineServices::UpdateDailyRewardTable();
        return GetRewardDataBackup(day);
    }
    const SDailyReward entry = OnlineServices::GetDailyRewardForDay(day);
    // A negative amount becomes 0 here, as the cast to unsigned would turn it into a huge number.
    return {Inventory::GetItemType(entry.Reward), static_cast<quint32>(std::max(entry.Amount, 0))};
}

DailyRewards::DailyRewardData DailyRewards::GetRewardDataBackup(int day) {
    LOG.Warning("Using Backup Daily Reward Data Table. Online Data not available.");
    // Day 7 gives index 3, the VirtualCurrencyBox, and an amount of 7 / 5 + 1 = 2. Day 31 gives
    // the same kind with an amount of 7.
    return {BACKUP_REWARDS[day % BACKUP_REWARDS.size()],
            static_cast<quint32>(day / BACKUP_DAYS_PER_AMOUNT + 1)};
}

QString DailyRewards::FormatWait(double seconds) {
    // A negative wait counts as 0, and whole days are dropped because a QTime holds less than one
    // day. So 90000 seconds leave 3600 and read "01h 00m 00s".
    const int ofDay = TruncateToInt(std::max(seconds, 0.0)) % SECONDS_PER_DAY;
    return QTime(0, 0).addSecs(ofDay).toString("HH'h 'mm'm 'ss's'");
}
