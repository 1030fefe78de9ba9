#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

#include "foundation/types/BuildingTypes.h"
#include "foundation/types/PlanetTypes.h"

// The balance tables of content/data/balance/. A list that is asked past its end continues the line through
// its last two entries, unless its table says otherwise.

/// Seconds and prices of the buildings that can be built many times, by how many of them the planet has. A
/// building's lists are named after its kind: "Farm_Time" and "Farm_Cost".
struct BuildTimeDataTable {
    quint32 GetBuildTimeInSeconds(int buildCount, EBuildingType buildingType) const;
    int GetBuildCostForBuilding(int buildCount, EBuildingType buildingType) const;
    void ClearAll() { *this = {}; }

    static constexpr const char* TIMES = "_Time";
    static constexpr const char* COSTS = "_Cost";

    QMap<QString, QList<int>> m_Lists;
};

/// What a level brings to the buildings that grow with it. Each list has an entry for each level.
struct LevelTable {
    QList<int> m_ResidentialCapacity;
    QList<int> m_StorageCapacity;
    /// What a factory holds of each ingredient.
    QList<int> m_InternalStorageCapacity;
    /// The factor on the output of a building that makes its products one by one.
    QList<float> m_OutputFactor;
    /// The same for a building that works in runs.
    QList<float> m_RunFactor;
    /// What the atmospheric processor adds to the climate's effects.
    QList<int> m_AtmosphericBonusPercent;

    JSON_FIELDS(m_ResidentialCapacity, m_StorageCapacity, m_InternalStorageCapacity, m_OutputFactor,
                m_RunFactor, m_AtmosphericBonusPercent)
};

/// Prices and seconds of exploring, by the regions explored beyond the seven of the landing.
struct DiscoveryPricesTable {
    quint32 GetExplorationPrice(int tileCount) const;
    quint32 GetExplorationTimeInSeconds(int tileCount) const;

    QList<int> m_Prices;
    QList<int> m_Times;

    JSON_FIELDS(m_Prices, m_Times)
};

/// Prices and seconds of the buildings that a planet has once.
struct UniqueBuildingsDataTable {
    struct ConstructionData {
        EBuildingType BuildingType = EBuildingType::None;
        int ConstructionCost = 0;
        int ConstructionTimeInSec = 0;

        JSON_FIELDS(BuildingType, ConstructionCost, ConstructionTimeInSec)
    };

    int GetConstructionPrice(EBuildingType buildingType) const;
    int GetConstructionTime(EBuildingType buildingType) const;
    void AddBuildingConstructionData(EBuildingType buildingType, int constructionCost,
                                     int constructionTimeInSec);
    void ClearAllData() { *this = {}; }

    QList<ConstructionData> m_BuildingInfo;

    JSON_FIELDS(m_BuildingInfo)
};

/// How much of a product the trade port asks for, for each ten sectors. The last amount serves all later
/// ones.
struct TradePortDataTable {
    struct TaskAmounts {
        QList<int> m_Amounts;
    };

    int GetQuestTaskAmountForProduct(EResourceType product, int sectorIndex) const;
    void AddQuestTargets(EResourceType product, const QList<int>& amounts);
    void ClearAllData() { *this = {}; }

    /// By product.
    QList<TaskAmounts> m_QuestTaskAmounts;
};

/// The planet's money: the colonists' tax, the tasks of the commercial complexes and the trade port's terms.
struct CommerceTable {
    /// What the task page offers, in its order; a save keeps the running task by its place here.
    struct Task {
        /// Cash in each tick from a fully staffed complex at level 1.
        float m_CashPerTick = 0;
        int m_DurationInSeconds = 0;

        JSON_FIELDS(m_CashPerTick, m_DurationInSeconds)
    };

    /// Cash that a colonist pays in a minute, before skills, research and the revenue service.
    float m_TaxPerColonistPerMinute = 0;
    QList<Task> m_CommercialTasks;
    /// Between a completed deal and the next quest, before research shortens it.
    float m_TradePortWaitInMinutes = 0;
    /// What a trade port holds of each product.
    int m_TradePortCapacity = 0;

    JSON_FIELDS(m_TaxPerColonistPerMinute, m_CommercialTasks, m_TradePortWaitInMinutes, m_TradePortCapacity)
};

/// The revenue service's factor on taxes. A level past the end gives twice the last one.
struct GRSDataTable {
    float GetTaxModifierForLevel(int level) const;
    void SetTaxModifier(float level1, float level2, float level3, float level4);
    void ClearAllData() { *this = {}; }

    QList<float> m_TaxModifierPerLevel;

    JSON_FIELDS(m_TaxModifierPerLevel)
};

/// The hospital's factor on growth. A level past the end gives twice the last one.
struct HospitalDataTable {
    struct UpgradePrices {
        int ItemOneCost = 0;
        int ItemTwoCost = 0;

        JSON_FIELDS(ItemOneCost, ItemTwoCost)
    };
    struct UpgradeResources {
        EResourceType RescTypeOne = EResourceType::None;
        EResourceType RescTypeTwo = EResourceType::None;

        JSON_FIELDS(RescTypeOne, RescTypeTwo)
    };

    float GetGrowthModifierForLevel(int level) const;
    int GetBuildPrice(int currentCount) const;
    UpgradeResources GetUpgradeResourceTypes(int currentLevel) const;
    UpgradePrices GetBuildingUpgradePrices(int currentLevel, int numBuildings) const;

    void SetGrowthRate(float level1, float level2, float level3, float level4);
    void SetUpgradeResources(EResourceType level2_resourceOne, EResourceType level2_resourceTwo,
                             EResourceType level3_resourceOne, EResourceType level3_resourceTwo);
    void AddBuildPrice(int price);
    void AddUpgradeNumbers(int level2_Price, int level2_ResCount, int level3_Price, int level3_ResCount);
    void ClearAllData() { *this = {}; }

    QList<float> m_GrowthModifierPerLevel;
    QList<int> m_BuildPrices;
    QList<UpgradePrices> m_UpgradePricesLevel2;
    QList<UpgradePrices> m_UpgradePricesLevel3;
    QList<UpgradeResources> m_UpgradeResources;

    JSON_FIELDS(m_GrowthModifierPerLevel, m_BuildPrices, m_UpgradePricesLevel2, m_UpgradePricesLevel3,
                m_UpgradeResources)
};

/// How many deposits, lakes and mountains each ring round the main base gets. Ring index 0 is the innermost.
struct PlanetGenerationTable {
    using EResourcePrevalence = ::EResourcePrevalence;

    struct ResourceGenerationInfo {
        /// For low, medium and high prevalence.
        QList<int> m_RingAmount;
    };

    static constexpr int RING_COUNT = 7;

    int GetResourceCountInRing(EResourceType resourceType, int ringIndex,
                               EResourcePrevalence prevalence) const;
    int GetTerrainCountInRing(ETerrainType terrainType, int ringIndex, EResourcePrevalence prevalence) const;
    /// The percentage of the outermost ring, which also holds for the land beyond it.
    int GetResourceProbability(EResourceType resourceType, EResourcePrevalence prevalence) const;
    int GetTerrainProbability(ETerrainType terrainType, EResourcePrevalence prevalence) const;

    void SetResourceTypeAmountForRing(EResourceType resourceType, int ringIndex, int low, int med, int high);
    void SetTerrainTypeAmountForRing(ETerrainType terrainType, int ringIndex, int low, int med, int high);
    void ClearAll() { *this = {}; }

    QList<ResourceGenerationInfo> m_Ore, m_Crystal, m_Gas, m_Lakes, m_Mountains;
};

/// What each product takes, how fast it is made and what it sells for.
struct ProductionDataTable {
    struct SIngredient {
        EResourceType m_Resource = EResourceType::None;
        /// For each tick, not for each unit made.
        float m_Count = 0;

        JSON_FIELDS(m_Resource, m_Count)
    };
    struct ProductionDetails {
        void AddIngredient(EResourceType newIngredient, float count);

        EResourceType m_Product = EResourceType::None;
        QList<SIngredient> m_Ingredients;
        /// Units for each tick at level 1.
        float m_BaseProduction = 0;
        int m_BaseSalePrice = 0;

        JSON_FIELDS(m_Product, m_Ingredients, m_BaseProduction, m_BaseSalePrice)
    };

    const QList<ProductionDetails>& GetAllProductionInformation() const { return m_ProductionDetails; }
    void ClearAllData() { *this = {}; }

    QList<ProductionDetails> m_ProductionDetails;

    JSON_FIELDS(m_ProductionDetails)
};

/// All tables together.
struct BalanceTables {
    /// Reads content/data/balance/ and logs an error for everything that `VerifyDataIntegrity` finds.
    static BalanceTables Load();
    /// One line, naming file and field, for each value that the game cannot work with.
    QStringList VerifyDataIntegrity() const;

    BuildTimeDataTable m_BuildTimeDataTable;
    LevelTable m_LevelTable;
    DiscoveryPricesTable m_DiscoveryPriceTable;
    UniqueBuildingsDataTable m_UniqueBuildingsDataTable;
    TradePortDataTable m_TradePortDataTable;
    GRSDataTable m_GRSDataTable;
    HospitalDataTable m_HospitalDataTable;
    PlanetGenerationTable m_PlanetGenerationTable;
    ProductionDataTable m_ProductionDataTable;
    CommerceTable m_CommerceTable;
};
