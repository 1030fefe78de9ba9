#pragma once

#include <QString>

#include "foundation/types/ItemTypes.h"

/// The game's view of the monthly stamp card. The backend keeps the card and grants its rewards.
class DailyRewards {
public:
    struct DailyRewardData {
        /// What one item of the reward is worth; see Inventory::GetItemValue.
        int GetRewardValue() const;
        QString GetRewardDescription(bool withValue) const;
        QString GetRewardName() const;
        /// The name in the form that follows the reward's amount, as in "2 Time Orbs".
        QString GetRewardNameForAmount() const;

        EITemType RewardType = EITemType::None;
        quint32 RewardAmount = 1;
    };

    /// The days with a stamp of their own; all later days share one more stamp.
    static constexpr int DAY_STAMPS = 25;

    static bool IsRewardAvailable();
    static double GetSecondsUntilRewardAvailable();
    /// The stamps of this month; -1 while that is not known.
    static int GetCurrentMonthProgress();
    static QString GetCurrentMonthAsString();
    static void ClaimTodaysReward();

    /// Days count from 0.
    static DailyRewardData GetRewardForDay(int day);
    /// What is shown until the backend's table has arrived.
    static DailyRewardData GetRewardDataBackup(int day);
    /// "03h 07m 09s"; whole days are dropped.
    static QString FormatWait(double seconds);
};
