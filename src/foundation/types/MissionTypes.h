#pragma once

#include <QObject>
#include <QString>

#include "foundation/types/BuildingTypes.h"

/// A planet's mission as saves and sector files hold it. The numbers are stored.
namespace mission_types {
Q_NAMESPACE

enum class EMissionGoalTypes {
    NoneSelected,
    Cash,
    TaxIncome,
    CashIncomePerMin,
    TradeportQuest,
    Explore,
    BuildingsUpgraded,
    AlientArtifact,
    ProductInStorage,
    ProductSold,
    SalesIncome,
    BuildingsCount,
    BuildingsOfType,
    Colonists,
    FirstTutorialMission
};
Q_ENUM_NS(EMissionGoalTypes)

enum class EMissionRewardType {
    None = -1,
    VirtualCurrency = 1,
    UnlockCommercial,
    UnlockStorage,
    UnlockOreExtractor,
    UnlockFactory,
    UnlockCrystalExtractor,
    UnlockGasHarvester,
    UnlockRoboticsCenter,
    UpgradeKitSmall,
    UpgradeKitMedium,
    UpgradeKitLarge,
    TimeOrb,
    ResearchBoost_Medium,
    CashContainer,
    XPBoost
};
Q_ENUM_NS(EMissionRewardType)

}  // namespace mission_types

using mission_types::EMissionGoalTypes;
using mission_types::EMissionRewardType;

/// One task of a mission; there is no task while its type is NoneSelected.
struct MissionTaskData {
    EMissionGoalTypes TaskType = EMissionGoalTypes::NoneSelected;
    EBuildingType BuildingType = EBuildingType::None;
    EResourceType ProductType = EResourceType::None;
    int Amount = 0;

    bool IsSet() const { return TaskType != EMissionGoalTypes::NoneSelected; }
    /// The localised goal. Defined with the missions in progression/.
    QString GetTaskDescription() const;

    JSON_FIELDS(TaskType, BuildingType, ProductType, Amount)
};

/// The two tasks of a mission.
struct MissionTasks {
    MissionTaskData Task1;
    MissionTaskData Task2;

    bool HasValidTask() const { return GetMissionCount() > 0; }
    int GetMissionCount() const { return int(Task1.IsSet()) + int(Task2.IsSet()); }
    /// A mission whose first task is missing shows its second one first.
    const MissionTaskData& GetTaskByIndex(int index) const {
        return index == 0 && Task1.IsSet() ? Task1 : Task2;
    }

    JSON_FIELDS(Task1, Task2)
};

/// One reward of a mission; there is no reward while its type is None.
struct RewardData {
    EMissionRewardType m_RewardType = EMissionRewardType::None;
    int m_RewardValue = 0;

    bool IsSet() const { return m_RewardType != EMissionRewardType::None; }
    /// The building that this reward unlocks, or None.
    EBuildingType GetBuildingUnlock() const;
    int GetVirtualCurrencyAmount() const;
    /// The localised reward. Defined with the missions in progression/.
    QString GetRewardDescription(bool doubledAmount) const;

    JSON_FIELDS(m_RewardType, m_RewardValue)
};

/// The two rewards of a mission.
struct MissionRewards {
    RewardData m_Reward1;
    RewardData m_Reward2;

    int GetRewardsCount() const { return int(m_Reward1.IsSet()) + int(m_Reward2.IsSet()); }
    const RewardData& GetRewardByIndex(int index) const {
        return index == 0 && m_Reward1.IsSet() ? m_Reward1 : m_Reward2;
    }
    EBuildingType GetUnlockedBuilding() const;
    int GetVirtualCurrencyAmount() const;

    JSON_FIELDS(m_Reward1, m_Reward2)
};
