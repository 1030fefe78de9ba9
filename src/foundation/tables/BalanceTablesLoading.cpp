/*
 * Reads the balance tables from their JSON files and checks them once they are all in memory. Most
 * files have the shape of their table; the trade port and the planet generation are read as rows
 * and passed through the tables' setters. `TableCheck` does its whole work in its constructor and
 * gathers one line for each fault, without stopping at the first. Some checks compare one table
 * with another or with the building kinds, so they need the complete set. Faults are logged and
 * the tables are returned all the same.
 */
#include "foundation/Database.h"
#include "foundation/tables/BalanceTables.h"
#include "foundation/types/BuildingKinds.h"
#include "platform/text/Content.h"
#include "platform/text/Log.h"

namespace {

// These paths serve twice: to load the file and to name it in a fault.
constexpr const char* BUILD_TIMES = "data/balance/build_times.json";
constexpr const char* EXPLORATION = "data/balance/exploration.json";
constexpr const char* UNIQUE_BUILDINGS = "data/balance/unique_buildings.json";
constexpr const char* TRADE_PORT = "data/balance/trade_port.json";
constexpr const char* REVENUE_SERVICE = "data/balance/revenue_service.json";
constexpr const char* HOSPITAL = "data/balance/hospital.json";
constexpr const char* PLANET_GENERATION = "data/balance/planet_generation.json";
constexpr const char* PRODUCTION = "data/balance/production.json";
constexpr const char* LEVELS = "data/balance/levels.json";
constexpr const char* COMMERCE = "data/balance/commerce.json";

// The rule texts of the checks say "four" in words, and the setters for tax and growth take four
// factors, so a change here has to reach them too.
constexpr int LEVEL_COUNT = 4;
/// The task page has a slot for each task.
constexpr int COMMERCIAL_TASKS = 3;

// The file names the product in each row, while the table finds it by its place in the list.
struct QuestRow {
    EResourceType product = EResourceType::None;
    QList<int> amounts;

    JSON_FIELDS(product, amounts)
};

/// For each ring, the counts at low, medium and high prevalence.
struct RingRows {
    using Rows = std::array<std::array<int, 3>, PlanetGenerationTable::RING_COUNT>;
    // The fixed sizes keep every ring and prevalence index in bounds when the rows are copied, and
    // the braces make a count that is not filled 0.
    Rows ore{}, crystals{}, gas{}, lakes{}, mountains{};

    JSON_FIELDS(ore, crystals, gas, lakes, mountains)
};

TradePortDataTable LoadTradePort() {
    TradePortDataTable table;
    for (const QuestRow& row : Content::Load<QList<QuestRow>>(TRADE_PORT)) {
        // The product becomes a list index in `AddQuestTargets`, so a number outside the enum is
        // first brought to the nearest end. Without this a large one would stretch the list to its
        // size.
        table.AddQuestTargets(std::clamp(row.product, EResourceType::None, EResourceType::MAX), row.amounts);
    }
    return table;
}

PlanetGenerationTable LoadPlanetGeneration() {
    const auto rows = Content::Load<RingRows>(PLANET_GENERATION);
    PlanetGenerationTable table;
    for (int ring = 0; ring < PlanetGenerationTable::RING_COUNT; ++ring) {
        // Both helpers pick the current ring's three counts, in the order low, medium, high that
        // the setters expect.
        const auto setResource = [&](EResourceType resource, const RingRows::Rows& counts) {
            table.SetResourceTypeAmountForRing(resource, ring, counts[ring][0], counts[ring][1],
                                               counts[ring][2]);
        };
        const auto setTerrain = [&](ETerrainType terrain, const RingRows::Rows& counts) {
            table.SetTerrainTypeAmountForRing(terrain, ring, counts[ring][0], counts[ring][1],
                                              counts[ring][2]);
        };
        setResource(EResourceType::Ore, rows.ore);
        setResource(EResourceType::Crystals, rows.crystals);
        setResource(EResourceType::Gas, rows.gas);
        setTerrain(ETerrainType::Lake, rows.lakes);
        setTerrain(ETerrainType::Mountain, rows.mountains);
    }
    return table;
}

/// Collects what is wrong with the tables.
class TableCheck {
public:
    // The faults come out in the order of these calls. The loop walks the products by their enum
    // numbers, so it covers what lies between Food and FusionEngines; a product placed outside
    // that range would go unchecked.
    explicit TableCheck(const BalanceTables& tables) : m_Tables(tables) {
        CheckGrowingLists();
        CheckLevels();
        CheckUniqueBuildings();
        CheckRings();
        CheckCommerce();
        for (int product = int(EResourceType::Food); product <= int(EResourceType::FusionEngines);
             ++product) {
            CheckProduction(static_cast<EResourceType>(product));
            CheckQuest(static_cast<EResourceType>(product));
        }
    }

    const QStringList& Faults() const { return m_Faults; }

private:
    // Only notes the fault and returns, so a caller that cannot go on after a failed rule has to
    // leave by itself, as `CheckProduction` does.
    void Require(bool holds, const char* file, const QString& field, const char* rule) {
        if (!holds) {
            m_Faults.append(QString("%1: %2: %3").arg(file, field, rule));
        }
    }

    // `ContinuedEntry` needs two entries to find a step, and a list that never falls keeps that
    // step from being negative, which matters for times that are returned unsigned. Equal
    // neighbours are allowed: 5, 5, 8 passes and 5, 4, 8 does not. The size is tested first
    // because `first` must not be called on an empty list.
    void RequireGrowing(const QList<int>& list, const char* file, const QString& field) {
        Require(list.size() >= 2 && list.first() > 0 && std::ranges::is_sorted(list), file, field,
                "needs two or more entries above 0 that never fall");
    }

    void CheckGrowingLists() {
        const QMap<QString, QList<int>>& lists = m_Tables.m_BuildTimeDataTable.m_Lists;
        QStringList named;
        for (const auto& [type, kind] : BuildingKinds().Entries()) {
            // Unique kinds have their prices in another table. A kind passed over here is not
            // added to `named`, so a list for it is reported by the loop below.
            if (kind.unique || kind.buildOrder == 0) {
                continue;
            }
            for (const char* suffix : {BuildTimeDataTable::TIMES, BuildTimeDataTable::COSTS}) {
                const QString name = EnumName(type) + suffix;
                // A missing list is read as an empty one and fails the same rule.
                RequireGrowing(lists.value(name), BUILD_TIMES, name);
                named.append(name);
            }
        }
        // The other direction: a misspelt name in the file would otherwise stay unnoticed, as
        // nothing looks it up.
        for (const QString& name : lists.keys()) {
            Require(named.contains(name), BUILD_TIMES, name, "names no building that is built many times");
        }
        RequireGrowing(m_Tables.m_DiscoveryPriceTable.m_Prices, EXPLORATION, "m_Prices");
        RequireGrowing(m_Tables.m_DiscoveryPriceTable.m_Times, EXPLORATION, "m_Times");
    }

    void CheckLevels() {
        const LevelTable& levels = m_Tables.m_LevelTable;
        const auto requireLevels = [&](qsizetype size, const char* field) {
            Require(size == LEVEL_COUNT, LEVELS, field, "needs an entry for each of the four levels");
        };
        // `std::pair` turns each literal into a plain pointer, so names of different lengths still
        // give pairs of one type, as the braced list needs. The lists are passed by address and
        // not copied.
        for (const auto& [list, field] :
             {std::pair(&levels.m_ResidentialCapacity, "m_ResidentialCapacity"),
              std::pair(&levels.m_StorageCapacity, "m_StorageCapacity"),
              std::pair(&levels.m_AtmosphericBonusPercent, "m_AtmosphericBonusPercent")}) {
            requireLevels(list->size(), field);
            // With a first value above 0 and no fall after it, all values are above 0. The test
            // for an empty list must come first, before `first` is called.
            Require(!list->isEmpty() && list->first() > 0 && std::ranges::is_sorted(*list), LEVELS, field,
                    "needs values above 0 that never fall");
        }
        requireLevels(levels.m_InternalStorageCapacity.size(), "m_InternalStorageCapacity");
        for (const auto& [list, field] : {std::pair(&levels.m_OutputFactor, "m_OutputFactor"),
                                          std::pair(&levels.m_RunFactor, "m_RunFactor")}) {
            requireLevels(list->size(), field);
            Require(!list->isEmpty() && list->first() > 0 && std::ranges::is_sorted(*list), LEVELS, field,
                    "needs factors above 0 that never fall");
        }
    }

    void CheckUniqueBuildings() {
        // Goes through the kinds rather than the entries, so one count finds a missing entry (0
        // instead of 1), a double one (2 instead of 1) and one for a building that is not unique
        // (1 instead of 0).
        for (const auto& entry : BuildingKinds().Entries()) {
            const EBuildingType type = entry.kind;
            const auto entries =
                std::ranges::count(m_Tables.m_UniqueBuildingsDataTable.m_BuildingInfo, type,
                                   &UniqueBuildingsDataTable::ConstructionData::BuildingType);
            Require(entries == (Database::IsBuildingTypeUnique(type) ? 1 : 0), UNIQUE_BUILDINGS,
                    EnumName(type), "each unique building, and no other, needs one entry");
        }
        Require(m_Tables.m_GRSDataTable.m_TaxModifierPerLevel.size() == LEVEL_COUNT, REVENUE_SERVICE,
                "m_TaxModifierPerLevel", "needs four factors");
        Require(m_Tables.m_HospitalDataTable.m_GrowthModifierPerLevel.size() == LEVEL_COUNT, HOSPITAL,
                "m_GrowthModifierPerLevel", "needs four factors");
    }

    void CheckRings() {
        const PlanetGenerationTable& table = m_Tables.m_PlanetGenerationTable;
        for (int ring = 0; ring < PlanetGenerationTable::RING_COUNT; ++ring) {
            // The sum of the high counts of all five lists, which is the most that a ring can be
            // asked to hold.
            int mostTaken = 0;
            for (const auto* rings :
                 {&table.m_Ore, &table.m_Crystal, &table.m_Gas, &table.m_Lakes, &table.m_Mountains}) {
                const QList<int> counts = rings->value(ring).m_RingAmount;
                // If the first count is not negative and none falls, no count is negative, and the
                // high one is the largest. Faults number the rings from 1.
                Require(counts.value(0) >= 0 && std::ranges::is_sorted(counts), PLANET_GENERATION,
                        QString("ring %1").arg(ring + 1), "counts must rise from low to high");
                mostTaken += counts.value(2);
            }
            // The ring with index 1 has 12 regions: high counts of 4, 3, 2, 2 and 1 just fit, and
            // one more would not.
            Require(mostTaken <= 6 * (ring + 1), PLANET_GENERATION, QString("ring %1").arg(ring + 1),
                    "the high counts add up to more regions than the ring has");
        }
    }

    void CheckProduction(EResourceType product) {
        const auto& rows = m_Tables.m_ProductionDataTable.m_ProductionDetails;
        const auto row = std::ranges::find(rows, product, &ProductionDataTable::ProductionDetails::m_Product);
        Require(row != rows.end(), PRODUCTION, EnumName(product), "is missing");
        // Without a row there is nothing to look at, and `row` must not be followed.
        if (row == rows.end()) {
            return;
        }
        Require(row->m_BaseProduction > 0 && row->m_BaseSalePrice > 0, PRODUCTION, EnumName(product),
                "m_BaseProduction and m_BaseSalePrice must be above 0");
        const auto count = row->m_Ingredients.size();
        // Relies on the enum's order, in which the raw products come up to Gas and the made ones
        // after it.
        Require(product <= EResourceType::Gas ? count == 0 : count == 1 || count == 2, PRODUCTION,
                EnumName(product), "m_Ingredients: raw products have none, the others one or two");
        for (const auto& ingredient : row->m_Ingredients) {
            // As each ingredient comes before its product in the enum, no product can need itself,
            // directly or through others.
            Require(ingredient.m_Count > 0 && ingredient.m_Resource > EResourceType::None &&
                        ingredient.m_Resource < product,
                    PRODUCTION, EnumName(product),
                    "m_Ingredients: each must be some amount of an earlier product");
        }
    }

    void CheckCommerce() {
        const CommerceTable& commerce = m_Tables.m_CommerceTable;
        Require(commerce.m_TaxPerColonistPerMinute > 0, COMMERCE, "m_TaxPerColonistPerMinute",
                "must be above 0");
        Require(commerce.m_CommercialTasks.size() == COMMERCIAL_TASKS, COMMERCE, "m_CommercialTasks",
                "needs three tasks, one for each slot of the task page");
        // Runs over the tasks that are there, whatever their number, so a wrong count and a bad
        // task are both reported.
        for (qsizetype index = 0; index < commerce.m_CommercialTasks.size(); ++index) {
            const CommerceTable::Task& task = commerce.m_CommercialTasks[index];
            Require(task.m_CashPerTick > 0 && task.m_DurationInSeconds > 0, COMMERCE,
                    QString("m_CommercialTasks %1").arg(index + 1),
                    "m_CashPerTick and m_DurationInSeconds must be above 0");
        }
        Require(commerce.m_TradePortWaitInMinutes > 0, COMMERCE, "m_TradePortWaitInMinutes",
                "must be above 0");
        Require(commerce.m_TradePortCapacity > 0, COMMERCE, "m_TradePortCapacity", "must be above 0");
    }

    // An amount above what the port can hold of a product could never lie there at once. With a
    // capacity of 500, 500 passes and 501 fails. A capacity of 0 makes every product fail here as
    // well, so look at the fault in commerce.json first.
    void CheckQuest(EResourceType product) {
        const QList<int> amounts =
            m_Tables.m_TradePortDataTable.m_QuestTaskAmounts.value(int(product)).m_Amounts;
        const int capacity = m_Tables.m_CommerceTable.m_TradePortCapacity;
        const auto fits = [capacity](int amount) { return amount > 0 && amount <= capacity; };
        // The test for an empty list is needed because `all_of` is true when there is nothing to
        // test.
        Require(!amounts.isEmpty() && std::ranges::all_of(amounts, fits), TRADE_PORT, EnumName(product),
                "needs amounts from 1 to the trade port's capacity (commerce.json)");
    }

    // Only a reference, so the tables must outlive the check.
    const BalanceTables& m_Tables;
    QStringList m_Faults;
};

}  // namespace

BalanceTables BalanceTables::Load() {
    // The tables name kinds that the records may add, which are known by name once the records are read.
    BuildingKinds();
    // The initialisers must follow the order in which the struct declares its members, as C++
    // demands of named ones.
    BalanceTables tables{
        .m_BuildTimeDataTable = {.m_Lists = Content::Load<QMap<QString, QList<int>>>(BUILD_TIMES)},
        .m_LevelTable = Content::Load<LevelTable>(LEVELS),
        .m_DiscoveryPriceTable = Content::Load<DiscoveryPricesTable>(EXPLORATION),
        .m_UniqueBuildingsDataTable = Content::Load<UniqueBuildingsDataTable>(UNIQUE_BUILDINGS),
        .m_TradePortDataTable = LoadTradePort(),
        .m_GRSDataTable = Content::Load<GRSDataTable>(REVENUE_SERVICE),
        .m_HospitalDataTable = Content::Load<HospitalDataTable>(HOSPITAL),
        .m_PlanetGenerationTable = LoadPlanetGeneration(),
        .m_ProductionDataTable = Content::Load<ProductionDataTable>(PRODUCTION),
        .m_CommerceTable = Content::Load<CommerceTable>(COMMERCE),
    };
    // A fault does not stop the loading, so the game goes on with the values as they were read and
    // with the fallbacks of the getters.
    for (const QString& fault : tables.VerifyDataIntegrity()) {
        Log("Database").Error(fault);
    }
    return tables;
}

QStringList BalanceTables::VerifyDataIntegrity() const {
    // The check is a temporary, but its list is copied into the return value before it goes.
    return TableCheck(*this).Faults();
}
