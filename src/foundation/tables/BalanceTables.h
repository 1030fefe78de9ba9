#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "foundation/types/BuildingTypes.h"
#include "foundation/types/PlanetTypes.h"

// The balance tables of content/data/balance/. A list that is asked past its end continues the line through
// its last two entries, unless its table says otherwise.

/// Seconds and prices of the buildings that can be built many times, by how many of them the planet has.
struct BuildTimeDataTable {
    quint32 GetBuildTimeInSeconds(int buildCount, EBuildingType buildingType) const;
    int GetBuildCostForBuilding(int buildCount, EBuildingType buildingType) const;
    void ClearAll() { *this = {}; }

    QList<int> Residential_Time, Residential_Cost;
    QList<int> Farm_Time, Farm_Cost;
    QList<int> Storage_Time, Storage_Cost;
    QList<int> CommercialComplex_Time, CommercialComplex_Cost;
    QList<int> OreExtractor_Time, OreExtractor_Cost;
    QList<int> Factory_Time, Factory_Cost;
    QList<int> CrystalExtractor_Time, CrystalExtractor_Cost;
    QList<int> GasHarvester_Time, GasHarvester_Cost;
    QList<int> RoboticsCenter_Time, RoboticsCenter_Cost;
    QList<int> CommunityPark_Time, CommunityPark_Cost;
    QList<int> SalineFiltrationPlant_Time, SalineFiltrationPlant_Cost;

    /// The two lists of one building type.
    struct Lists {
        EBuildingType type;
        QList<int> BuildTimeDataTable::*times;
        QList<int> BuildTimeDataTable::*costs;
    };
    static const QList<Lists>& AllLists();

    JSON_FIELDS(Residential_Time, Residential_Cost, Farm_Time, Farm_Cost, Storage_Time, Storage_Cost,
                CommercialComplex_Time, CommercialComplex_Cost, OreExtractor_Time, OreExtractor_Cost,
                Factory_Time, Factory_Cost, CrystalExtractor_Time, CrystalExtractor_Cost, GasHarvester_Time,
                GasHarvester_Cost, RoboticsCenter_Time, RoboticsCenter_Cost, CommunityPark_Time,
                CommunityPark_Cost, SalineFiltrationPlant_Time, SalineFiltrationPlant_Cost)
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
    DiscoveryPricesTable m_DiscoveryPriceTable;
    UniqueBuildingsDataTable m_UniqueBuildingsDataTable;
    TradePortDataTable m_TradePortDataTable;
    GRSDataTable m_GRSDataTable;
    HospitalDataTable m_HospitalDataTable;
    PlanetGenerationTable m_PlanetGenerationTable;
    ProductionDataTable m_ProductionDataTable;
};
