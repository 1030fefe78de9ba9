#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <optional>

#include "foundation/tables/BalanceTables.h"
#include "foundation/types/BuildingTypes.h"
#include "foundation/types/PlanetTypes.h"
#include "platform/scene/Component.h"

class Building;
struct ModifierEffectsTable;

/// The three numbers from which a sector's or a space object's name is put together.
struct NameIndices {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const NameIndices&) const = default;

    JSON_FIELDS(x, y, z)
};

/// The one place to ask for prices, durations, production, capacities and the names of things, and to format
/// money and time. The tables load on first use, so the rules can ask without a scene; the component only
/// makes sure that a content error shows at start-up.
class Database : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using EBuildingType = ::EBuildingType;
    using EResourceType = ::EResourceType;
    using EBuildingCategory = ::EBuildingCategory;

    struct CommercialTaskInfo {
        float CashPerTickOutput = 0;
        int DurationInSeconds = 0;
    };

    static inline QPointer<Database> Instance;
    static constexpr int sectorNameCount = 17;
    static constexpr int sectorPostfixCount = 10;
    /// Minutes.
    static constexpr int BOOST_BASE_DURATION = 5;

    static const BalanceTables& Tables();
    static const PlanetGenerationTable& GetPlanetGenerationTable() {
        return Tables().m_PlanetGenerationTable;
    }
    static const DiscoveryPricesTable& GetExplorationPriceTable() { return Tables().m_DiscoveryPriceTable; }
    static const ModifierEffectsTable& GetModifierEffectsTable();

    // Prices and durations. The counts are those of the buildings or explored regions that are there already.
    static int GetBuildingPrice(EBuildingType type, int currentCount);
    static quint32 GetBuildTimeInSeconds(int buildCount, EBuildingType type);
    static quint32 GetDefaultExplorationPrice(int tileCount);
    static quint32 GetExplorationTimeInSeconds(int tileCount);

    // Capacities. Levels count from 1.
    static quint32 GetResidentialCapacity(int upgradeLevel);
    static quint32 GetStorageCapacity(int buildingLevel);
    static int GetInternalStorageCapacity(int buildingLevel);
    static int GetWorkerCapacity(EBuildingType building, int level);

    // Production.
    static float GetProductionPerTick(EResourceType product, int buildoutLevel);
    static const STickProductionData& GetProductTickProductionDefaultData(EResourceType product,
                                                                          int upgradeLevel);
    static STickProductionData GetDefaultProductTickProductionData(EResourceType product, int upgradeLevel);
    static const QList<EResourceType>& GetIngredientsForProduct(EResourceType product);
    static ProductionDataTable::ProductionDetails GetProductionDetailsByResource(EResourceType product);
    static float GetProductionScaleFromBuildingLevel(int upgradeLevel, EBuildingType buildingType);

    // Economy, with research and skills applied.
    static int GetSalePriceForProduct(EResourceType product);
    static float GetColonistSpawnRatePerTick();
    static float GetColonyBaseProductionPerTick(EResourceType product);
    static float GetTradePortWaitTimeBetweenDealsInMinutes();
    /// What a trade port holds of each product.
    static int GetTradePortCapacity();
    static float GetTradePortQuestTaskAmountForProduct(EResourceType product, int sectorIndex);
    static std::optional<CommercialTaskInfo> GetCommercialTaskInfo(int taskIndex);
    static int GetBoostDurationInSec() { return BOOST_BASE_DURATION * 60; }
    static int GetBoostDurationInMin() { return BOOST_BASE_DURATION; }
    static quint32 GetSectorBaseXP();

    // What the service buildings do at each level.
    static float GetGRSTaxModifierValue(int buildingLevel);
    static float GetHospitalGrowthModifierValue(int buildingLevel);
    static float GetCommunityParkModifierValue(int buildingLevel);
    static float GetSalineFiltrationPlantModifierValue(int buildingLevel);
    static int GetAtmosphericProcessorFlatBonusPercent(int upgradeLevel);

    // Which building belongs where and makes what.
    static bool IsBuildingTypeUnique(EBuildingType type);
    static EBuildingCategory GetBuildingCategoryOfBuilding(EBuildingType type);
    static EBuildingCategory GetBuildingCategoryOfBuilding(const Building* building);
    static QList<EBuildingType> GetBuildingsForCategory(EBuildingCategory category,
                                                        bool includeHQinResidential);
    static QList<EBuildingType> GetListOfResearchUnlockableBuildings();
    static EBuildingType GetBuildingTypeForProduct(EResourceType product);
    static QList<EResourceType> GetProductsForBuildingType(EBuildingType type);
    static EResourceType GetRandomProduct();

    // Names and descriptions in the current language.
    static QString GetProductName(EResourceType product);
    /// The name in the form that follows the count.
    static QString GetProductName(EResourceType product, qint64 count);
    static QString GetBuildingName(EBuildingType buildingType);
    static QString GetBuildingCategoryName(EBuildingCategory category);
    static QString GetBuildingDescription(EBuildingType buildingType);
    static QString GetBottomMenuProductDescription(EResourceType product);
    static QString GetBuildingErrorDescription(BuildingErrorStatus buildingErrorStatus);
    static QString GetSectorNameFromIndices(NameIndices indices);
    static QString GetSpaceObjectNameFromIndices(NameIndices nameIndices);
    static NameIndices GenerateSectorNameIndices(int sectorIndex = 0);
    static NameIndices GenerateSpaceObjectNameIndices(std::optional<NameIndices> sectorNameIndices = {});

    /// "1,500".
    static QString GetFormattedMoneyString(quint64 iCash);
    /// "4.5s".
    static QString GetFormattedTimeString(float iTime);
    /// "1:05" or "1:02:05".
    static QString GetFormattedTimeStringMinSec(float iTime);
    /// "1 minutes 5 seconds", for the screen reader.
    static QString FormatTimeString_Accessibility(float iTime, bool allowZeroSeconds);

protected:
    void OnCreate() override;
};
