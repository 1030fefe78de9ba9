#pragma once

#include <QObject>
#include <QString>

#include "foundation/types/BuildingTypes.h"
#include "foundation/types/PlanetTypes.h"

/// One authored research task: how long it takes and what it brings. It names, describes and applies itself.
struct ResearchTaskData {
    Q_GADGET

public:
    enum class EResearchTaskCategory { Misc, Residential, Commercial, Industrial };
    Q_ENUM(EResearchTaskCategory)

    enum class EResearchTaskType {
        None = 0,
        Population = 10,
        ProductAmountInStorage,
        HaveCash,
        Construction = 20,
        ConstructionCumulative,
        ConstructionByCategory,
        SpendCashOnBuildingCumulative = 30,
        SpendCashOnCategoryCumulative,
        BoostBuildingsCumulative,
        ExploreRegions = 40,
        ExploreRegionsCumulative,
        HaveWorkersIn = 50,
        TaxIncomePerMin = 60,
        BuildingsOfSameTypeNextToEachOther = 70,
        EarnXP = 80,
        CompletePlanets,
        CompleteSectors,
        FullyCompleteSectors,
        MineAsteroids,
        UpgradeBuildingToLevel2 = 100,
        UpgradeBuildingToLevel3,
        UpgradeBuildingToLevel2Cumulative,
        UpgradeBuildingToLevel3Cumulative
    };
    Q_ENUM(EResearchTaskType)

    enum class EResearchRewardType {
        None = 0,
        BuildingCapacity = 10,
        UnlockBuilding = 20,
        UnlockBuildingAdjacencyBonus,
        UnlockBuildingUpgradeLevel2 = 50,
        UnlockBuildingUpgradeLevel3,
        ConstructionSpeedBuilding = 80,
        ConstructionSpeedCategory,
        ConstructionCost,
        ConstructionCostCategory,
        ColonistGrowthRate = 110,
        ColonistFoodConsumption,
        CommercialCashOutput,
        BuildingProductOutput,
        BuildingPollution,
        LessWorkers,
        ExplorationSpeed = 140,
        ExplorationCost,
        XPBonus,
        HigherOfflineProduction,
        UnlockShip,
        TradePortTimerReduction
    };
    Q_ENUM(EResearchRewardType)

    /// Something that a task may ask of the player. It is only ever put into words, never tested.
    struct SResearchRequirements {
        EResearchTaskType m_TaskType = EResearchTaskType::None;
        EBuildingType m_BuildingValue = EBuildingType::None;
        EResourceType m_ProductValue = EResourceType::None;
        EBuildingCategory m_BuildingCategory = EBuildingCategory::None;
        EPlanetClimate m_PlanetClimate = EPlanetClimate::None;
        int m_IntValue = -1;

        JSON_FIELDS(m_TaskType, m_BuildingValue, m_ProductValue, m_BuildingCategory, m_PlanetClimate,
                    m_IntValue)
    };

    struct SResearchReward {
        EResearchRewardType m_RewardType = EResearchRewardType::None;
        EBuildingType m_Building = EBuildingType::None;
        EBuildingCategory m_BuildingCategory = EBuildingCategory::None;
        /// What goes to the modifier registry: negative where less is better. For UnlockShip, the ship type.
        float m_Value = 0;
        /// The end of the ship's name key, for UnlockShip.
        QString m_StringValue;

        JSON_FIELDS(m_RewardType, m_Building, m_BuildingCategory, m_Value, m_StringValue)
    };

    int GetTaskDurationInSec() const;
    QString GetTaskDisplayName() const;
    QString GetRewardDescription() const;
    /// The requirement in words.
    QString GetTaskDescription() const;
    /// A name for log lines.
    QString GetTaskFileName() const;
    bool IsCumulative() const;
    /// Puts the reward into force. Modifiers add up, so only ResearchManager should call this.
    void ApplyRewards() const;

    QString m_TaskID;
    QString m_TaskName_LocaKey;
    /// A Roman numeral for the tasks of a series.
    QString m_TaskNamePostfix;
    EResearchTaskCategory m_TaskCategory = EResearchTaskCategory::Misc;
    SResearchRequirements m_Task;
    float m_DurationInHours = 4;
    SResearchReward m_Reward;
    QString m_MainSpriteName;
    QString m_ModifierSpriteName;

    JSON_FIELDS(m_TaskID, m_TaskName_LocaKey, m_TaskNamePostfix, m_TaskCategory, m_Task, m_DurationInHours,
                m_Reward, m_MainSpriteName, m_ModifierSpriteName)
};
