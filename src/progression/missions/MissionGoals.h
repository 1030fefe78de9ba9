#pragma once

#include <QList>
#include <QString>

#include "foundation/types/ItemTypes.h"
#include "foundation/types/MissionTypes.h"

class Planet;

/// A planet's mission: its tasks with their live progress, and its rewards. The class also holds the one path
/// by which any reward is awarded, with a stored queue for those that cannot reach the backend just now.
class MissionGoals {
public:
    using EMissionRewardType = ::EMissionRewardType;

    /// The given mission, or a random one when it lacks a task or a reward.
    static MissionGoals CreateMissionGoals(const MissionTasks& missionTasks,
                                           const MissionRewards& missionRewards, bool logError);
    static MissionGoals CreateMissionGoals(const Planet* planet);
    /// The mission in the active planet's record.
    static MissionGoals Load();
    /// Puts the mission into the active planet's record, in memory.
    void Save() const;
    void InitializeGoals(const MissionTasks& missionTasks, const MissionRewards& missionRewards);
    void CreateRandomGoals();
    void EnsureNonZeroProductStorage();

    int GetMissionGoalCount() const { return m_MissionTasks.GetMissionCount(); }
    QString GetMissionGoalDescription(int index) const;
    /// From 0 to 1; 0 while no planet is loaded.
    float GetProgressAsFloat(int index) const;
    /// "120 / 200".
    QString GetProgressAsString(int index) const;
    /// For the screen reader: "done" before the count once the goal is reached, as "1 of 1" does not say it.
    QString GetSpokenProgress(int index) const;
    /// Why a goal that is not reached makes no headway, as a building in trouble tells it; empty when
    /// nothing stands in its way or the goal is reached.
    QString GetStallReason(int index) const;
    float GetProgressOverallAsFloat() const;
    bool IsMissionGoalReached(int index) const;
    bool AreAllMissionGoalsReached() const;

    int GetMissionRewardsCount() const { return m_MissionRewards.GetRewardsCount(); }
    /// Null for an index outside the count.
    const RewardData* GetMissionRewardByIndex(int index) const;
    EMissionRewardType GetMissionRewardType(int index) const;
    int GetMissionRewardValue(int index) const;
    QString GetMissionRewardDescription(int index, bool doubledAmount = false) const;
    int GetVirtualCurrencyReward() const { return m_MissionRewards.GetVirtualCurrencyAmount(); }
    EBuildingType GetBuildingUnlockReward() const { return m_MissionRewards.GetUnlockedBuilding(); }
    static QString GetRewardDescription(EMissionRewardType rewardType, int rewardAmount);
    static EITemType ConvertRewardTypeToInventoryType(EMissionRewardType rewardType);

    void AwardRewards(bool doubleReward) const;
    static void AwardRewardDirect(EMissionRewardType rewardType, int rewardValue, const QString& sourceName);
    static void AwardReward(EMissionRewardType rewardType, int rewardValue, const QString& sourceName);

    // The queue of rewards that wait for the backend, driven by the game controller.
    static void InitializeCachedItems();
    /// Before any item grant is answered: counts what the grants bring, and queues a refused one again.
    static void ListenToItemGrants();
    static void ApplicationFocusChanges(bool hasFocus);
    /// Call every frame: awards the oldest waiting reward every two seconds while logged in.
    static void UpdateCachedItems();

    MissionTasks m_MissionTasks;
    MissionRewards m_MissionRewards;

private:
    struct CachedObjectGain {
        EMissionRewardType rewardType = EMissionRewardType::None;
        int rewardValue = 0;
        QString sourceName;
        /// What earned it, so that the backend pays each event once: "<sector>:<planet id>" for a planet's
        /// mission, "<sector>" for a sector's completion. Empty in a gain stored before events were named.
        QString event;

        JSON_FIELDS(rewardType, rewardValue, sourceName, event)
    };

    struct IACache {
        QList<CachedObjectGain> m_CachedObjectsToGain;

        JSON_FIELDS(m_CachedObjectsToGain)
    };

    bool CheckGoalIndex(int index) const;

    static void Award(const CachedObjectGain& gain);
    static void GrantEnergyCells(const CachedObjectGain& gain);
    static void GrantItem(const CachedObjectGain& gain);
    static void Enqueue(const CachedObjectGain& gain);
    static void LoadCachedItems();
    static void SaveCachedItems();

    static constexpr float m_CachedItemsCheckInterval = 2;
    static inline IACache m_IACache;
    static inline float m_CachedItemsCheckTimer = m_CachedItemsCheckInterval;
    static inline bool m_CachedItemsInitialized = false;
};
