/*
 * Keeps one mission, its tasks and its rewards, and measures the tasks live against the loaded
 * world and the save. CurrentValue supplies a task's raw number and TargetOf its amount.
 * GetProgressAsFloat turns the two into a fraction from 0 to 1, on which the reached, overall,
 * spoken and stall answers build. No progress is stored, so two calls may differ once the world
 * has moved on. CreateMissionGoals replaces an incomplete mission with a random one, while Load
 * and InitializeGoals take what they are given. SaveGame::saveGame must exist before a mission is
 * loaded, saved, randomly made or measured.
 */
#include "progression/missions/MissionGoals.h"

#include "foundation/SaveGame.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Random.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "progression/ProgressionSupport.h"
#include "progression/missions/MissionGoalGenerator.h"
#include "space/objects/Planet.h"
#include "space/objects/SpaceObjectSelector.h"
#include "world/GameWorld.h"
#include "world/buildings/BuildingTrouble.h"

using namespace progression;

namespace {

const Log LOG("Missions");

/// The regions that are known from the landing and so do not count as explored.
constexpr int LANDING_REGIONS = 7;
// Stands in for a storage target of 0, which GetProgressAsFloat would count as reached from the
// start.
constexpr int LEAST_STORAGE_TARGET = 5;

// CreateRandomGoals draws one of these, so the list must not be empty.
constexpr std::array DEFAULT_REWARDS = {EMissionRewardType::CashContainer, EMissionRewardType::XPBoost,
                                        EMissionRewardType::TimeOrb, EMissionRewardType::UpgradeKitSmall};

/// Where the loaded planet stands in a task; none for a type that is not measured as a number.
std::optional<double> CurrentValue(const MissionTaskData& task) {
    // Both pointers are followed unchecked, so a caller tests GameWorld::Instance first, as both
    // progress methods do.
    const GameWorld& world = *GameWorld::Instance;
    const SaveGame& save = *SaveGame::saveGame;
    // This record may be absent; the counts that rest on it then read 0 instead of failing.
    const SaveGame::PlanetData_LowFrequency* totals = save.planetData_LowFrequency;
    switch (task.TaskType) {
        using enum EMissionGoalTypes;
        case TaxIncome: return world.GetTaxIncomeInformation().x();
        case CashIncomePerMin:
            // Scales the last tick up to a minute: with ticks of 2 seconds and 50 cash in the last
            // one, 60 / 2 * 50 gives 1500. One unusual tick therefore moves the whole figure.
            return 60 / world.TickDurationInSeconds() * world.GetProductionLastTick(EResourceType::Cash);
        case TradeportQuest: return totals ? totals->m_TradePortQuestsCompleted : 0;
        // 10 explored tiles count as 3. The lower bound keeps the value from going negative while
        // fewer than 7 are known.
        case Explore: return std::max(0, world.GetExploredTileCount() - LANDING_REGIONS);
        case BuildingsUpgraded: return world.GetTotalBuildingsUpgradedCount();
        case AlientArtifact:
            // The bool becomes 1 or 0, which fits the target of 1 that TargetOf gives for this
            // type.
            return save.planetData_UltraLowFrequency && save.planetData_UltraLowFrequency->m_ArtifactFound;
        case ProductInStorage: return world.GetProductCountInStorage(task.ProductType);
        case ProductSold: return static_cast<double>(world.GetSoldProductCount(task.ProductType));
        case SalesIncome: return totals ? totals->m_EarningsFromProductSales : 0;
        case BuildingsCount: return world.GetTotalBuildingCount();
        case BuildingsOfType: return world.GetConstructedBuildingCount(task.BuildingType);
        case Colonists: return world.GetColonistCount();
        case FirstTutorialMission:
            return save.unlockData->IsUIElementUnlocked(
                SaveGame::UnlockData::EUIUnlocks::FirstTutorialMission);
        // Cash ends up here too, so callers must handle it before they ask for a value.
        default: return std::nullopt;
    }
}

/// Tasks that are either done or not ignore their amount.
int TargetOf(const MissionTaskData& task) {
    // Their values are 0 or 1, so a stored amount of 0 or 5 would make the goal reached at once or
    // never.
    const bool isYesOrNo = task.TaskType == EMissionGoalTypes::AlientArtifact ||
                           task.TaskType == EMissionGoalTypes::FirstTutorialMission;
    return isYesOrNo ? 1 : task.Amount;
}

/// The product whose making a goal waits for; none for a goal that no building stalls.
EResourceType ProductOf(const MissionTaskData& task) {
    // Tax is traced to the population, so a stalled tax goal is explained by whatever holds back
    // the colonists.
    switch (task.TaskType) {
        using enum EMissionGoalTypes;
        case Colonists:
        case TaxIncome: return EResourceType::Population;
        case CashIncomePerMin: return EResourceType::Cash;
        case ProductInStorage:
        case ProductSold: return task.ProductType;
        default: return EResourceType::None;
    }
}

QString ProgressSeparator() {
    return IsScreenReaderOn() ? " " + Localization::Get("@A_Of") + " " : " / ";
}

// The index is reported as passed, counted from 0: asking for index 2 of 2 goals logs "#2".
void WarnOfIndex(int index, int count, const QString& what) {
    LOG.Warning(QString("There are only %1 %2, but you're requesting #%3").arg(count).arg(what).arg(index));
}

}  // namespace

MissionGoals MissionGoals::CreateMissionGoals(const MissionTasks& missionTasks,
                                              const MissionRewards& missionRewards, bool logError) {
    MissionGoals goals;
    // Both halves are required. If either is missing, the other is dropped as well and a whole new
    // mission is made; logError decides about the warning and not about the result.
    if (missionTasks.HasValidTask() && missionRewards.GetRewardsCount() > 0) {
        goals.InitializeGoals(missionTasks, missionRewards);
        return goals;
    }
    if (logError) {
        Log("MISSION").Warning("Mission Goals empty. Generating default mission to prevent crash");
    }
    goals.CreateRandomGoals();
    return goals;
}

MissionGoals MissionGoals::CreateMissionGoals(const Planet* planet) {
    if (!planet) {
        LOG.Error("CreateMissionGoals called with planet == null");
        // Empty tasks and rewards lead into the random branch, so the caller still gets a mission
        // to show.
        return CreateMissionGoals({}, {}, true);
    }
    return CreateMissionGoals(planet->m_MissionTasks, planet->m_MissionRewards, true);
}

MissionGoals MissionGoals::Load() {
    MissionGoals goals;
    // Without a record the mission stays as default-made; no random one is put in its place.
    if (const auto* record = SaveGame::saveGame->planetData_UltraLowFrequency) {
        goals.InitializeGoals(record->m_MissionTasks, record->m_MissionRewards);
    }
    return goals;
}

void MissionGoals::Save() const {
    // Does nothing, and says nothing, when there is no record to write to.
    if (auto* record = SaveGame::saveGame->planetData_UltraLowFrequency) {
        record->m_MissionTasks = m_MissionTasks;
        record->m_MissionRewards = m_MissionRewards;
    }
}

void MissionGoals::InitializeGoals(const MissionTasks& missionTasks, const MissionRewards& missionRewards) {
    m_MissionTasks = missionTasks;
    m_MissionRewards = missionRewards;
}

void MissionGoals::CreateRandomGoals() {
    const auto suitable = MissionGoalGenerator::GetAllAvailableMissionTemplates();
    // When no template suits the player, one is taken from the unfiltered choice, and that may
    // still be null.
    const MissionGoalTemplate* pattern = suitable.isEmpty()
                                             ? MissionGoalGenerator::GetRandomMissionTemplate()
                                             : suitable[Random::Range(0, static_cast<int>(suitable.size()))];
    const int sector = SaveGame::saveGame->spaceMapData->m_CurrentSectorIndex;
    // Without a template the tasks stay empty, though a reward is set below.
    m_MissionTasks = pattern ? pattern->GenerateMissionForSectorIndex(sector) : MissionTasks();
    // The remainder keeps the draw within the list: 57 % 4 is 1, the XP boost. The mission gets
    // one unit of it, and the second reward slot stays empty.
    m_MissionRewards = {{DEFAULT_REWARDS[Random::Range(0, 100) % DEFAULT_REWARDS.size()], 1}, {}};
}

void MissionGoals::EnsureNonZeroProductStorage() {
    // Works on pointers so that the tasks themselves change, not copies. The record keeps the old
    // amount until Save is called.
    for (MissionTaskData* task : {&m_MissionTasks.Task1, &m_MissionTasks.Task2}) {
        if (task->TaskType == EMissionGoalTypes::ProductInStorage && task->Amount == 0) {
            task->Amount = LEAST_STORAGE_TARGET;
        }
    }
}

// Logs a bad index. Methods that may be asked about any index, such as IsMissionGoalReached, test
// the range themselves and stay quiet.
bool MissionGoals::CheckGoalIndex(int index) const {
    const bool isValid = index >= 0 && index < GetMissionGoalCount();
    if (!isValid) {
        LOG.Warning("Invalid mission index passed to function: " + QString::number(index));
    }
    return isValid;
}

QString MissionGoals::GetMissionGoalDescription(int index) const {
    if (index < 0 || index >= GetMissionGoalCount()) {
        WarnOfIndex(index, GetMissionGoalCount(), "goals");
        return {};
    }
    return m_MissionTasks.GetTaskByIndex(index).GetTaskDescription();
}

float MissionGoals::GetProgressAsFloat(int index) const {
    // The index is checked last, so no warning is logged while there is no mission or no world.
    if (!m_MissionTasks.HasValidTask() || !GameWorld::Instance || !CheckGoalIndex(index)) {
        return 0;
    }
    const MissionTaskData& task = m_MissionTasks.GetTaskByIndex(index);
    const auto target = static_cast<float>(TargetOf(task));
    // Money is compared by GameWorld itself, as CurrentValue has no number for it.
    if (task.TaskType == EMissionGoalTypes::Cash) {
        return Clamp01(GameWorld::GetMoneyFraction(target));
    }
    const std::optional<double> value = CurrentValue(task);
    if (!value) {
        LOG.Warning("Couldn't find progress value for goal type " + EnumName(task.TaskType));
        return 0;
    }
    // 150 of 200 gives 0.75, and 500 of 200 is cut to 1. A target of 0 or less counts as reached,
    // which also avoids dividing by zero.
    return target > 0 ? Clamp01(static_cast<float>(*value) / target) : 1;
}

QString MissionGoals::GetProgressAsString(int index) const {
    if (!CheckGoalIndex(index)) {
        return "0" + ProgressSeparator() + "0";
    }
    const MissionTaskData& task = m_MissionTasks.GetTaskByIndex(index);
    const EMissionGoalTypes type = task.TaskType;
    const QString separator = type == EMissionGoalTypes::AlientArtifact ? " / " : ProgressSeparator();
    const QString ofTarget = separator + Grouped(TargetOf(task));
    // The target is known without a world, so it is still shown: "0 / 200".
    if (!GameWorld::Instance) {
        return "0" + ofTarget;
    }
    if (type == EMissionGoalTypes::Cash) {
        return GameWorld::GetMoneyAsString() + ofTarget;
    }
    const std::optional<double> value = CurrentValue(task);
    if (!value) {
        LOG.Warning("Couldn't find progress for goal type " + EnumName(type));
        return "0 / 0";
    }
    // Counts of products and buildings use the plain format, other values "N0" with its digit
    // grouping. The value is not cut at the target, so "250 / 200" can appear.
    const bool isPlainCount =
        MissionGoalGenerator::NeedsProductData(type) || MissionGoalGenerator::NeedsBuildingData(type);
    return NumberFormat::Format(*value, isPlainCount ? "0" : "N0") + ofTarget;
}

QString MissionGoals::GetSpokenProgress(int index) const {
    const QString progress = GetProgressAsString(index);
    return IsMissionGoalReached(index) ? Localization::Get("@A_GoalDone") + ", " + progress : progress;
}

QString MissionGoals::GetStallReason(int index) const {
    // The world is dereferenced below, so it must be tested here. A reached goal gets no reason
    // even if its buildings stand still.
    if (!GameWorld::Instance || index < 0 || index >= GetMissionGoalCount() || IsMissionGoalReached(index)) {
        return {};
    }
    const EResourceType product = ProductOf(m_MissionTasks.GetTaskByIndex(index));
    return product == EResourceType::None ? QString()
                                          : BuildingTrouble::WhyStalled(*GameWorld::Instance, product);
}

float MissionGoals::GetProgressOverallAsFloat() const {
    // The plain average, each goal weighing the same: 1 and 0.5 give 0.75. The count is tested
    // before the division, and no goals give 0.
    const int count = GetMissionGoalCount();
    float sum = 0;
    for (int index = 0; index < count; ++index) {
        sum += GetProgressAsFloat(index);
    }
    return count > 0 ? sum / static_cast<float>(count) : 0;
}

bool MissionGoals::IsMissionGoalReached(int index) const {
    // Comparing with 1 works because GetProgressAsFloat cuts at exactly 1. Testing the range first
    // keeps its warning out of the log.
    return index >= 0 && index < GetMissionGoalCount() && GetProgressAsFloat(index) >= 1;
}

bool MissionGoals::AreAllMissionGoalsReached() const {
    // With no goals the loop does not run and the answer is true, so a caller that must tell an
    // empty mission apart asks for the count.
    for (int index = 0; index < GetMissionGoalCount(); ++index) {
        if (!IsMissionGoalReached(index)) {
            return false;
        }
    }
    return true;
}

const RewardData* MissionGoals::GetMissionRewardByIndex(int index) const {
    // The pointer leads into this object's rewards, so it must not outlive the object.
    return index >= 0 && index < GetMissionRewardsCount() ? &m_MissionRewards.GetRewardByIndex(index)
                                                          : nullptr;
}

EMissionRewardType MissionGoals::GetMissionRewardType(int index) const {
    const RewardData* reward = GetMissionRewardByIndex(index);
    return reward ? reward->m_RewardType : EMissionRewardType::None;
}

int MissionGoals::GetMissionRewardValue(int index) const {
    const RewardData* reward = GetMissionRewardByIndex(index);
    return reward ? reward->m_RewardValue : 0;
}

QString MissionGoals::GetMissionRewardDescription(int index, bool doubledAmount) const {
    const RewardData* reward = GetMissionRewardByIndex(index);
    // Unlike the type and value getters, which quietly fall back to None and 0, this one logs a
    // bad index.
    if (!reward) {
        WarnOfIndex(index, GetMissionRewardsCount(), "rewards");
        return {};
    }
    return reward->GetRewardDescription(doubledAmount);
}
