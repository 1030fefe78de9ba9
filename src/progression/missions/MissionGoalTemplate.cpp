/*
 * Turns an authored template into two concrete tasks whose amounts grow with the difficulty. The
 * sector index becomes a difficulty from 1 to 100; CreateTask then picks the table or formula for
 * the task type, interpolates between its lowest and highest amount and tidies the result.
 * Products are drawn from a bit mask with the shared random generator, so the number and order of
 * draws are part of what a seed produces. AreMissionTemplateRequirementMet is separate and tells
 * whether the player's level, sector and unlocks suit the template.
 */
#include "progression/missions/MissionGoalTemplate.h"

#include <map>

#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Random.h"
#include "platform/text/Log.h"
#include "progression/missions/MissionGoalGenerator.h"

namespace {

const Log LOG("Mission Generation");

constexpr int MAX_DIFFICULTY = 100;
/// The first sectors are hand-made, so the difficulty starts to rise only after them.
constexpr int EASY_SECTORS = 2;

/// What a task asks for at the lowest and at the highest difficulty, and how the amount is tidied.
struct TargetRange {
    int min = 1;
    int max = 1;
    // Amounts up to this one stay exact; larger ones are rounded down to a multiple of step. The
    // default step of 1 changes nothing.
    int roundAbove = 0;
    int step = 1;
};

// Entries read lowest, highest, roundAbove, step. A task type that is found neither here nor in a
// branch of CreateTask keeps the default amount.
const std::map<EMissionGoalTypes, TargetRange> GOAL_TARGETS = {
    {EMissionGoalTypes::TaxIncome, {100, 2500, 50, 10}},
    {EMissionGoalTypes::CashIncomePerMin, {1500, 25000, 1500, 250}},
    {EMissionGoalTypes::TradeportQuest, {1, 10}},
    {EMissionGoalTypes::Explore, {10, 100}},
    {EMissionGoalTypes::AlientArtifact, {1, 1}},
    {EMissionGoalTypes::SalesIncome, {2500, 1000000, 1500, 500}},
    {EMissionGoalTypes::BuildingsCount, {15, 100}},
    {EMissionGoalTypes::Colonists, {200, 10000, 100, 10}},
};

// Buildings with {1, 1} are asked for once at any difficulty.
const std::map<EBuildingType, TargetRange> BUILDING_TARGETS = {
    {EBuildingType::Residential, {6, 50}},
    {EBuildingType::Storage, {6, 50}},
    {EBuildingType::CrystalExtractor, {2, 30}},
    {EBuildingType::OreExtractor, {2, 30}},
    {EBuildingType::GasHarvester, {2, 30}},
    {EBuildingType::Factory, {2, 20}},
    {EBuildingType::CommercialComplex, {5, 40}},
    {EBuildingType::Farm, {4, 50}},
    {EBuildingType::CommunityPark, {2, 15}},
    {EBuildingType::SalineFiltrationPlant, {2, 15}},
    {EBuildingType::RoboticsCenter, {2, 10}},
    {EBuildingType::SensorArray, {1, 1}},
    {EBuildingType::GRS, {1, 1}},
    {EBuildingType::Hospital, {1, 1}},
    {EBuildingType::TradePort, {1, 1}},
    {EBuildingType::AtmosphericProcessor, {1, 1}},
};

struct ProductTargets {
    TargetRange inStorage;
    // Scales the range for selling this product; the storage range does not use it.
    float salesDifficulty = 1;
};

const std::map<EResourceType, ProductTargets> PRODUCT_TARGETS = {
    {EResourceType::Food, {{200, 7000}, 2.0f}},
    {EResourceType::Ore, {{80, 6563}, 1.875f}},
    {EResourceType::Crystals, {{113, 3938}, 1.125f}},
    {EResourceType::Gas, {{60, 4000}, 0.55f}},
    {EResourceType::ConstructionMaterials, {{60, 4000}, 0.55f}},
    {EResourceType::ComputerParts, {{40, 2500}, 0.75f}},
    {EResourceType::QuantumBatteries, {{20, 2000}, 0.75f}},
    {EResourceType::Robots, {{10, 1000}, 0.375f}},
    {EResourceType::FusionEngines, {{23, 788}, 0.225f}},
};

// The amounts are worked out in single precision, step by step: a seed must give the same sector everywhere.

int InterpolateAmount(int min, int max, int difficulty) {
    // Difficulty 1 gives a share of 0 and 100 gives 1, hence the division by 99. For 1 to 10 at
    // difficulty 34 the share is 33/99, so the amount is 1 + 3 = 4.
    const float share = static_cast<float>(difficulty - 1) / (MAX_DIFFICULTY - 1);
    const float rise = share * static_cast<float>(max - min);
    return RoundToInt(static_cast<float>(min) + rise);
}

int RoundTo(int number, int step) {
    // Integer division drops the rest: 257 with step 10 becomes 250. A number below the step is
    // kept, as it would otherwise turn into 0.
    return number < step ? number : number / step * step;
}

int TargetIn(const TargetRange& range, int difficulty) {
    // Tax income at difficulty 12: 100 + 2400 * 11/99 rounds to 367, which is above 50 and so
    // becomes 360.
    const int amount = InterpolateAmount(range.min, range.max, difficulty);
    return amount > range.roundAbove ? RoundTo(amount, range.step) : amount;
}

/// Rises slowly at first and fastest in the middle, along half a cosine wave.
int CashTarget(int difficulty) {
    constexpr float RADIANS_PER_DEGREE = 0.017453292f;
    // Runs from 180 to 360 degrees, where the cosine climbs from -1 to 1 and the share from 0 to
    // 1. Difficulty 34 gives 240 degrees and a share of 0.25, so about 6,257,500, cut to
    // 6,255,000.
    const float degrees = static_cast<float>(difficulty - 1) * 180 / (MAX_DIFFICULTY - 1) + 180;
    const float share = (std::cos(degrees * RADIANS_PER_DEGREE) + 1) * 0.5f;
    const float rise = share * 24990000.0f;
    const int amount = RoundToInt(10000 + rise);
    return amount > 15000 ? RoundTo(amount, 5000) : amount;
}

int GetProductInStorageAmount(EResourceType product, int difficulty) {
    const int amount = TargetIn(PRODUCT_TARGETS.at(product).inStorage, difficulty);
    // Rounds up to the next ten, unlike RoundTo: 23 becomes 30, while 10 and less stay as they
    // are.
    return amount > 10 ? (amount + 9) / 10 * 10 : amount;
}

int GetProductSoldAmount(EResourceType product, int difficulty) {
    const float scale = PRODUCT_TARGETS.at(product).salesDifficulty / 1.5f;
    // Ore has a scale of 1.875 / 1.5 = 1.25, which gives a range of 263 to 7188. After rounding
    // down to tens that is 260 at difficulty 1 and 7180 at 100.
    return TargetIn({CeilToInt(scale * 6 * 35), CeilToInt(scale * 50 * 115), 50, 10}, difficulty);
}

EResourceType PickProduct(int mask) {
    std::vector<EResourceType> allowed;
    for (const auto& [product, targets] : PRODUCT_TARGETS) {
        // The bit number is the enum value less one, so a mask of 5 allows the products with
        // values 1 and 3. The map is walked in enum order, which keeps the draw repeatable for a
        // seed.
        if (mask & (1 << (static_cast<int>(product) - 1))) {
            allowed.push_back(product);
        }
    }
    // This way out draws no random number.
    if (allowed.empty()) {
        LOG.Error(
            QString("Could not find a random product from mask value %1 - defaulting to food").arg(mask));
        return EResourceType::Food;
    }
    return allowed[Random::Range(0, static_cast<int>(allowed.size()))];
}

MissionTaskData CreateBuildingTask(EBuildingType building, int difficulty) {
    constexpr auto TYPE = EMissionGoalTypes::BuildingsOfType;
    if (const auto range = BUILDING_TARGETS.find(building); range != BUILDING_TARGETS.end()) {
        return {.TaskType = TYPE, .BuildingType = building, .Amount = TargetIn(range->second, difficulty)};
    }
    // A building without a range still yields a task that can be played, and the log tells which
    // template entry caused it.
    LOG.Error("Building Type " + EnumName(building) + " not handled in task type " + EnumName(TYPE) +
              ". Defaulting to 10 residential buildings to prevent an invalid mission.");
    return {.TaskType = TYPE, .BuildingType = EBuildingType::Residential, .Amount = 10};
}

MissionTaskData CreateTask(const MissionGoalTemplate::SMissionTaskTemplate& pattern, int difficulty) {
    const EMissionGoalTypes type = pattern.m_TaskType;
    // These types get an empty task and an error in the log, before any product is drawn.
    if (type == EMissionGoalTypes::BuildingsUpgraded || type == EMissionGoalTypes::FirstTutorialMission) {
        const QString name =
            type == EMissionGoalTypes::BuildingsUpgraded ? "Upgrade Buildings" : EnumName(type);
        LOG.Error("Task Type " + name + " should never be chosen on generated planets");
        return {};
    }
    if (MissionGoalGenerator::NeedsBuildingData(type)) {
        return CreateBuildingTask(pattern.m_BuildingType, difficulty);
    }

    MissionTaskData task{.TaskType = type};
    if (MissionGoalGenerator::NeedsProductData(type)) {
        task.ProductType = PickProduct(pattern.m_ProductsFlags);
        task.Amount = type == EMissionGoalTypes::ProductSold
                          ? GetProductSoldAmount(task.ProductType, difficulty)
                          : GetProductInStorageAmount(task.ProductType, difficulty);
    } else if (type == EMissionGoalTypes::Cash) {
        task.Amount = CashTarget(difficulty);
    } else if (const auto range = GOAL_TARGETS.find(type); range != GOAL_TARGETS.end()) {
        task.Amount = TargetIn(range->second, difficulty);
    }
    return task;
}

bool IsUnlocked(EBuildingType building) {
    return SaveGame::saveGame->unlockData->IsBuildingUnlocked(building);
}

bool CanBeDone(const MissionGoalTemplate::SMissionTaskTemplate& task) {
    const bool needsTradePort = task.m_TaskType == EMissionGoalTypes::TradeportQuest;
    // The template's building is checked for each task type, not just for those that count
    // buildings; trade port quests need the port as well.
    return IsUnlocked(task.m_BuildingType) && (!needsTradePort || IsUnlocked(EBuildingType::TradePort));
}

bool AreAllUnlocked(int buildingMask) {
    for (int bit = 0; bit < Database::GetListOfResearchUnlockableBuildings().size(); ++bit) {
        // Here the bit number is the enum value itself, unlike in the product mask: 6 asks for the
        // buildings with values 1 and 2. A mask of 0 asks for none.
        if ((buildingMask & (1 << bit)) && !IsUnlocked(static_cast<EBuildingType>(bit))) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool MissionGoalTemplate::AreMissionTemplateRequirementMet() const {
    const int level = GameManager::GetPlayerLevelInfo().m_Level;
    const int sector = SaveGame::saveGame->spaceMapData->m_CurrentSectorIndex;
    // A limit counts only if its _Use flag is set, and both ends are inclusive.
    return (!m_MinPlayerLevel_Use || level >= m_MinPlayerLevel) &&
           (!m_MaxPlayerLevel_Use || level <= m_MaxPlayerLevel) &&
           (!m_MinSector_Use || sector >= m_MinSector) && (!m_MaxSector_Use || sector <= m_MaxSector) &&
           AreAllUnlocked(m_RequiredBuildingsUnlocked) && CanBeDone(m_Task1) && CanBeDone(m_Task2);
}

MissionTasks MissionGoalTemplate::GenerateMissionForSectorIndex(int sectorIndex) const {
    // Sector 4 gives difficulty 2. Sectors up to 3 end at 1 and those from 102 on at 100, through
    // the clamp in the next method.
    return GenerateMissionWithDifficulty(sectorIndex - EASY_SECTORS);
}

MissionTasks MissionGoalTemplate::GenerateMissionWithDifficulty(int difficulty) const {
    difficulty = std::clamp(difficulty, 1, MAX_DIFFICULTY);
    // The braces guarantee that the first task is created before the second, so their product
    // draws come in a fixed order. Separate function arguments would not give that.
    return {CreateTask(m_Task1, difficulty), CreateTask(m_Task2, difficulty)};
}
