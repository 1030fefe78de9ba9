/*
 * Answers the game's balance questions: prices, build and exploration times, capacities,
 * production rates and the bonuses of service buildings. Base values come from balance tables that
 * are loaded once and kept for the whole run, while boosts, skills and modifier effects are looked
 * up afresh at each call. Values that depend on a level go through small helpers, which turn a
 * level counted from 1 into an index and choose a fallback outside 1 to 4. Unmodified production
 * is worked out once for each product and level, then handed out by reference.
 */
#include "foundation/Database.h"

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "foundation/tables/ModifierEffectsTable.h"
#include "foundation/types/BuildingKinds.h"
#include "platform/scene/Maths.h"
#include "platform/text/Content.h"
#include "platform/text/Log.h"
#include "progression/skills/ModifierEffectData.h"
#include "progression/skills/ModifierEffectManager.h"
#include "progression/skills/SkillSystem.h"
#include "world/GameWorld.h"
#include "world/boosts/BoostManagement.h"
#include "world/buildings/MainBase.h"

namespace {

using enum EBuildingType;
using Effect = BoostManagement::EModifierBoostEffect;

const Log LOG("Database");

// Sizes the per-level arrays as well as the level check, so raising it means giving each ByLevel
// list another entry.
constexpr int LEVEL_COUNT = 4;
/// The landing explores this many regions; the exploration table begins there.
constexpr int LANDING_REGIONS = 7;

template <class T>
using ByLevel = std::array<T, LEVEL_COUNT>;

bool IsLevel(int level) {
    return level >= 1 && level <= LEVEL_COUNT;
}

// Level 1 reads index 0 and level 4 reads index 3; levels such as 0 or 5 yield the fallback.
template <class T>
T AtLevel(const ByLevel<T>& values, int level, T otherwise) {
    return IsLevel(level) ? values[level - 1] : otherwise;
}

// A list from the content files may be shorter than four entries. With three entries, level 4
// passes the level check but still yields the fallback.
template <class T>
T AtLevel(const QList<T>& values, int level, T otherwise) {
    return IsLevel(level) ? values.value(level - 1, otherwise) : otherwise;
}

// A wrong level is logged and then answered with the capacity of level 1, or 0 if the list is
// empty. Negative entries are raised to 0 before the cast, which would otherwise turn -1 into
// 4294967295.
quint32 CapacityAtLevel(const QList<int>& capacities, int level) {
    if (!IsLevel(level)) {
        LOG.Error("Wrong building level. Did you accidentally send an index value?");
    }
    return static_cast<quint32>(std::max(0, AtLevel(capacities, level, capacities.value(0))));
}

// A wrong level logs the caller's message and yields the neutral factor 1. A valid level needs the
// ModifierEffectManager to exist already.
float EffectAtLevel(const ByLevel<const char*>& effectIds, int level, const char* error) {
    if (!IsLevel(level)) {
        LOG.Error(error);
        return 1;
    }
    return ModifierEffectManager::instance->GetModifierEffectValueByID(effectIds[level - 1]);
}

/// What one product yields and takes when nothing modifies it. The tick asks for it, so it is worked out
/// once.
struct DefaultProduction {
    // Index 0 holds level 1.
    ByLevel<STickProductionData> byLevel;
    // The resources used, in the order of the enum.
    QList<EResourceType> ingredients;
};

std::array<DefaultProduction, RESOURCE_TYPE_COUNT> SetUpDefaultProductionData() {
    std::array<DefaultProduction, RESOURCE_TYPE_COUNT> all;
    for (int product = 0; product < RESOURCE_TYPE_COUNT; ++product) {
        DefaultProduction& production = all[product];
        for (int level = 1; level <= LEVEL_COUNT; ++level) {
            production.byLevel[level - 1] =
                Database::GetDefaultProductTickProductionData(EResourceType(product), level);
        }
        for (int ingredient = 0; ingredient < RESOURCE_TYPE_COUNT; ++ingredient) {
            // Other levels multiply the same ingredient counts by another factor, so level 1
            // stands for all of them here.
            if (production.byLevel.front().perTickIngredients[ingredient] > 0) {
                production.ingredients.append(EResourceType(ingredient));
            }
        }
    }
    return all;
}

// The cache is filled on the first call and lives until the program ends, so references into it
// stay valid. A negative product becomes a huge index in the conversion, so one comparison covers
// both ends; a product out of range gets the entry at index 0.
const DefaultProduction& DefaultProductionOf(EResourceType product) {
    static const auto ALL = SetUpDefaultProductionData();
    const auto index = static_cast<size_t>(product);
    return index < ALL.size() ? ALL[index] : ALL.front();
}

// Multiplies the building's own boost by the main base's modifier: 0.5 and 0.8 give 0.4. Without a
// world, as when the rules run without a scene, the factor is 1.
float ConstructionBoostFactor(EBuildingType type) {
    if (!GameWorld::Instance) {
        return 1;
    }
    const Boost* boost = GameWorld::Instance->GetBuildingBoost(type);
    // A building may carry a boost of another type, which must not change its price.
    const float buildingBoost =
        boost && boost->BoostType() == EBoostType::CheaperConstruction ? boost->Value() : 1;
    return buildingBoost * MainBase::GetTotalConstructionCostModifier();
}

}  // namespace

void Database::OnCreate() {
    Instance = this;
    Tables();
}

// Loaded by whichever call comes first; changes to the content after that are not seen until the
// next start.
const BalanceTables& Database::Tables() {
    static const BalanceTables TABLES = BalanceTables::Load();
    return TABLES;
}

// Loaded on its own first call, separately from Tables(), and kept from then on.
const ModifierEffectsTable& Database::GetModifierEffectsTable() {
    static const auto TABLE = Content::Load<ModifierEffectsTable>("data/balance/effect_table.json");
    return TABLE;
}

// A unique building has one price whatever the count; other kinds are priced by how many there
// are. The factors multiply and the result is rounded once, at the end: a base of 200 with factors
// 0.9 for the building, 0.5 for the category and 1 for the boosts costs 90.
int Database::GetBuildingPrice(EBuildingType type, int currentCount) {
    const int basePrice = IsBuildingTypeUnique(type)
                              ? Tables().m_UniqueBuildingsDataTable.GetConstructionPrice(type)
                              : Tables().m_BuildTimeDataTable.GetBuildCostForBuilding(currentCount, type);
    const float forBuilding =
        BoostManagement::GetPercentageModifier(Effect::ConstructionCostBuilding, int(type));
    const float forCategory = BoostManagement::GetPercentageModifier(
        Effect::ConstructionCostCategory, int(GetBuildingCategoryOfBuilding(type)));
    return RoundToInt(ConstructionBoostFactor(type) *
                      (forBuilding * forCategory * static_cast<float>(basePrice)));
}

quint32 Database::GetBuildTimeInSeconds(int buildCount, EBuildingType type) {
    return IsBuildingTypeUnique(type) ? Tables().m_UniqueBuildingsDataTable.GetConstructionTime(type)
                                      : Tables().m_BuildTimeDataTable.GetBuildTimeInSeconds(buildCount, type);
}

// The table counts from the end of the landing: with 7 regions explored it is asked for entry 0,
// with 10 for entry 3. The exploration time uses the same shift, and the two must stay in step.
quint32 Database::GetDefaultExplorationPrice(int tileCount) {
    return GetExplorationPriceTable().GetExplorationPrice(tileCount - LANDING_REGIONS);
}

quint32 Database::GetExplorationTimeInSeconds(int tileCount) {
    return GetExplorationPriceTable().GetExplorationTimeInSeconds(tileCount - LANDING_REGIONS);
}

quint32 Database::GetResidentialCapacity(int upgradeLevel) {
    return CapacityAtLevel(Tables().m_LevelTable.m_ResidentialCapacity, upgradeLevel);
}

quint32 Database::GetStorageCapacity(int buildingLevel) {
    return CapacityAtLevel(Tables().m_LevelTable.m_StorageCapacity, buildingLevel);
}

// Unlike the two capacities above, a wrong level gives 0 and logs nothing.
int Database::GetInternalStorageCapacity(int buildingLevel) {
    return AtLevel(Tables().m_LevelTable.m_InternalStorageCapacity, buildingLevel, 0);
}

int Database::GetWorkerCapacity(EBuildingType building, int /*level*/) {
    // A kind of a newer build, of which this one has no record, counts as a workplace.
    constexpr int UNKNOWN_KIND_WORKERS = 25;
    const BuildingKind* kind = BuildingKinds().Find(building);
    // Only values beyond MAX count as kinds of a newer build; a value up to MAX without a record,
    // employs nobody.
    return kind ? kind->workers : (building > MAX ? UNKNOWN_KIND_WORKERS : 0);
}

// A level below 1 produces nothing. The check has to come first, because the lookup behind it
// would raise level 0 to 1.
float Database::GetProductionPerTick(EResourceType product, int buildoutLevel) {
    return buildoutLevel < 1 ? 0 : GetProductTickProductionDefaultData(product, buildoutLevel).perTickOutput;
}

// Clamps the level instead of refusing it: 0 reads level 1 and 9 reads level 4. The reference
// points into the cache and stays valid for the whole run.
const STickProductionData& Database::GetProductTickProductionDefaultData(EResourceType product,
                                                                         int upgradeLevel) {
    return DefaultProductionOf(product).byLevel[std::clamp(upgradeLevel, 1, LEVEL_COUNT) - 1];
}

// Works the figures out anew from the tables. It runs while the cache is being filled, so neither
// it nor what it calls may ask for cached production, which would re-enter an unfinished static
// initialisation.
STickProductionData Database::GetDefaultProductTickProductionData(EResourceType product, int upgradeLevel) {
    const ProductionDataTable::ProductionDetails details = GetProductionDetailsByResource(product);
    const float scale = GetProductionScaleFromBuildingLevel(upgradeLevel, GetBuildingTypeForProduct(product));
    STickProductionData data;
    data.perTickOutput = details.m_BaseProduction * scale;
    // The number of ticks for one unit at base output, before the level's factor: a base of 0.25 a
    // tick gives 4. A base of 0 gives 0 instead of a division by zero.
    data.defaultProductionDuration = details.m_BaseProduction > 0 ? 1 / details.m_BaseProduction : 0;
    for (const auto& ingredient : details.m_Ingredients) {
        // Assigns rather than adds, so if a resource is listed twice the last entry counts. An
        // index outside the array makes at() throw.
        data.perTickIngredients.at(static_cast<size_t>(ingredient.m_Resource)) = scale * ingredient.m_Count;
    }
    return data;
}

const QList<EResourceType>& Database::GetIngredientsForProduct(EResourceType product) {
    return DefaultProductionOf(product).ingredients;
}

// Returns a copy, since a product without a row is answered with default details that exist only
// here.
ProductionDataTable::ProductionDetails Database::GetProductionDetailsByResource(EResourceType product) {
    using Details = ProductionDataTable::ProductionDetails;
    const QList<Details>& rows = Tables().m_ProductionDataTable.GetAllProductionInformation();
    const auto found = std::ranges::find(rows, product, &Details::m_Product);
    return found != rows.end() ? *found : Details();
}

// Kinds that work in runs scale by their own list of factors; the rest, including types without a
// record, use the output factors. A level outside 1 to 4 leaves production unscaled.
float Database::GetProductionScaleFromBuildingLevel(int upgradeLevel, EBuildingType buildingType) {
    const BuildingKind* kind = BuildingKinds().Find(buildingType);
    const LevelTable& levels = Tables().m_LevelTable;
    return AtLevel(kind && kind->worksInRuns ? levels.m_RunFactor : levels.m_OutputFactor, upgradeLevel,
                   1.0F);
}

// Rounded after the skill is applied: a base of 12 with a factor of 1.1 gives 13.2, so 13.
int Database::GetSalePriceForProduct(EResourceType product) {
    const auto basePrice = static_cast<float>(GetProductionDetailsByResource(product).m_BaseSalePrice);
    return RoundToInt(basePrice *
                      SkillSystem::GetSkillEffectValue(SkillSystem::ESkillID::HigherProductSalePrices, -1));
}

float Database::GetColonistSpawnRatePerTick() {
    return SkillSystem::GetSkillEffectValue(SkillSystem::ESkillID::GrowthRate, -1);
}

float Database::GetColonyBaseProductionPerTick(EResourceType product) {
    constexpr float TICKS_PER_MINUTE = 30;
    if (product != EResourceType::Cash) {
        return 0;
    }
    // The tax and its bonus are per minute and are added before the split into ticks: 2.5 plus 0.5
    // gives 3 a minute, or 0.1 a tick.
    return (BoostManagement::GetFlatModifier(Effect::ColonyTaxGeneration, 0) +
            Tables().m_CommerceTable.m_TaxPerColonistPerMinute) /
           TICKS_PER_MINUTE;
}

// The modifier is subtracted, so a positive one shortens the wait: 30 minutes with a modifier of 5
// become 25.
float Database::GetTradePortWaitTimeBetweenDealsInMinutes() {
    return Tables().m_CommerceTable.m_TradePortWaitInMinutes -
           BoostManagement::GetFlatModifier(Effect::TradePortTimer, int(TradePort));
}

int Database::GetTradePortCapacity() {
    return Tables().m_CommerceTable.m_TradePortCapacity;
}

float Database::GetTradePortQuestTaskAmountForProduct(EResourceType product, int sectorIndex) {
    return static_cast<float>(
        Tables().m_TradePortDataTable.GetQuestTaskAmountForProduct(product, sectorIndex));
}

// An index outside the list, negative ones included, gives no value, so callers must check before
// reading it.
std::optional<Database::CommercialTaskInfo> Database::GetCommercialTaskInfo(int taskIndex) {
    const QList<CommerceTable::Task>& tasks = Tables().m_CommerceTable.m_CommercialTasks;
    if (taskIndex < 0 || taskIndex >= tasks.size()) {
        return std::nullopt;
    }
    return CommercialTaskInfo{tasks[taskIndex].m_CashPerTick, tasks[taskIndex].m_DurationInSeconds};
}

// Takes a sixth of the XP between two levels, rounded up, but at least 10 per sector plus 66. In
// sector 4 the levels are 9 and 11 and the minimum is 106: a gap of 900 gives 150, while a gap of
// 600 gives 100 and is raised to 106. It needs a save game with space map data; a negative sector
// index counts as 0.
quint32 Database::GetSectorBaseXP() {
    const auto sector =
        static_cast<quint32>(std::max(SaveGame::saveGame->spaceMapData->m_CurrentSectorIndex, 0));
    const quint32 twoLevels = GameManager::GetLevelXPRequirement(2 * sector + 3) -
                              GameManager::GetLevelXPRequirement(2 * sector + 1);
    return std::max(CeilToInt<quint32>(static_cast<float>(twoLevels) / 6), 10 * sector + 66);
}

float Database::GetGRSTaxModifierValue(int buildingLevel) {
    return Tables().m_GRSDataTable.GetTaxModifierForLevel(buildingLevel);
}

float Database::GetHospitalGrowthModifierValue(int buildingLevel) {
    return Tables().m_HospitalDataTable.GetGrowthModifierForLevel(buildingLevel);
}

float Database::GetCommunityParkModifierValue(int buildingLevel) {
    return EffectAtLevel({"CommunityParkAdjacency_L1", "CommunityParkAdjacency_L2",
                          "CommunityParkAdjacency_L3", "CommunityParkAdjacency_L4"},
                         buildingLevel, "Wrong building level given");
}

float Database::GetSalineFiltrationPlantModifierValue(int buildingLevel) {
    // The id of level 1 has no suffix, unlike the park's; the ids must match those in the effect
    // table.
    return EffectAtLevel({"SalineFiltrationAdjacency", "SalineFiltrationAdjacency_L2",
                          "SalineFiltrationAdjacency_L3", "SalineFiltrationAdjacency_L4"},
                         buildingLevel,
                         "Saline Filtration Level incompatible., returning 1 for adjacency value");
}

// A wrong level silently gets the bonus of level 1, or 0 if the list is empty.
int Database::GetAtmosphericProcessorFlatBonusPercent(int upgradeLevel) {
    const QList<int>& bonus = Tables().m_LevelTable.m_AtmosphericBonusPercent;
    return AtLevel(bonus, upgradeLevel, bonus.value(0));
}

// No building counts as type None, which yields the category None without a warning.
EBuildingCategory Database::GetBuildingCategoryOfBuilding(const Building* building) {
    return GetBuildingCategoryOfBuilding(building ? building->GetBuildingType() : None);
}
