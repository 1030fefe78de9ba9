/*
 * Runs the one active research task, from picking it through its timer to the claim, and keeps it
 * going between sessions. In memory, progress is a timer that grows each frame; in the save it is
 * a number of seconds with the time stamp at which they were true. Loading adds the time since the
 * stamp to those seconds, so the two are written together. A task's state is not stored but worked
 * out from the claimed list, the active ID and the timer.
 */
#include "progression/research/ResearchManager.h"

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "foundation/TimeCheatPrevention.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/text/Content.h"
#include "platform/text/Log.h"
#include "progression/ProgressionSupport.h"
#include "progression/inventory/Inventory.h"
#include "progression/research/ResearchTaskCheck.h"
#include "progression/research/ResearchTreeConnectionManager.h"
#include "tutorials/TutorialSystem.h"

namespace {

const Log LOG("Research");
const Log TIME_LOG("Time Debug");
const QString TASKS_FILE = "data/ResearchTree/ResearchTasks.json";

constexpr int SECONDS_PER_HOUR = 3600;
constexpr int SECONDS_PER_ENERGY_CELL = 360;

// Needs a loaded save. The static queries that may run before there is one test SaveGame::saveGame
// first.
SaveGame::ResearchData& Record() {
    return *SaveGame::saveGame->researchData;
}

void SaveAndFlush() {
    Record().Save();
    KeyValueStore::Flush();
}

}  // namespace

void ResearchManager::OnCreate() {
    instance = this;
    // The active task is a pointer into this vector, so the vector must not grow or be reloaded
    // while a task is active.
    m_AllResearchTaskData = Content::Load<std::vector<ResearchTaskData>>(TASKS_FILE);
    for (const QString& fault : ResearchTaskCheck::Faults(m_AllResearchTaskData)) {
        Content::ReportFault(TASKS_FILE, fault);
    }
}

void ResearchManager::OnStart() {
    // Subscribed before anything is loaded, because a correction may come first and must then move
    // the saved stamp.
    TimeCheatPrevention::OnClockCorrected.Subscribe(this, &ResearchManager::OnClockCorrected);
    // On device time, loading waits until cheat-free time is available; until then no task is
    // active and the timer stands still.
    if (TimeCheatPrevention::IsUsingLocalDeviceTime()) {
        TimeCheatPrevention::OnCheatFreeTimeAvailable.Subscribe(this, &ResearchManager::LoadResearchTasks);
    } else {
        LoadResearchTasks();
    }
}

void ResearchManager::OnFrame() {
    // Nothing is saved per frame: the last saved seconds and stamp are enough to work out the
    // progress again.
    if (m_ActiveResearchTaskData) {
        SetProgress(m_ActiveResearchTaskTimer + FrameClock::Delta());
    }
}

void ResearchManager::LoadResearchTasks() {
    // Keeps a later raise of the event from loading everything a second time.
    TimeCheatPrevention::OnCheatFreeTimeAvailable.Unsubscribe(this);
    for (const ResearchTaskData& task : m_AllResearchTaskData) {
        if (IsResearchTaskCompletedAndClaimed(task.m_TaskID)) {
            ApplyRewardsOnce(task);
        }
    }
    const QString& activeID = Record().m_ActiveResearchID;
    m_ActiveResearchTaskData = activeID.isEmpty() ? nullptr : GetResearchTaskDataForID(activeID);
    QuickLoadActiveResearchTaskProgress();
}

// Both loading and claiming come here; the set of IDs keeps a reward from being applied twice in
// one session.
void ResearchManager::ApplyRewardsOnce(const ResearchTaskData& task) {
    if (!m_RewardsInForce.contains(task.m_TaskID)) {
        m_RewardsInForce.insert(task.m_TaskID);
        task.ApplyRewards();
    }
}

const ResearchTaskData* ResearchManager::GetResearchTaskDataForID(const QString& taskID,
                                                                  bool errorMessage) const {
    if (m_AllResearchTaskData.empty()) {
        LOG.Warning("There are NO research tasks loaded yet. Did the time estimate not return?");
    }
    const auto task = std::ranges::find(m_AllResearchTaskData, taskID, &ResearchTaskData::m_TaskID);
    if (task != m_AllResearchTaskData.end()) {
        return &*task;
    }
    if (errorMessage) {
        LOG.Warning("Couldn't find research task data for task with name '" + taskID + "'");
    }
    return nullptr;
}

// Makes the given task the active one; an empty ID just cancels the current research. Picking the
// task that is already active changes nothing, so its progress is kept, while switching to another
// discards the progress of the old one.
void ResearchManager::PickActiveResearch(const QString& researchID) {
    if (!researchID.isEmpty() && researchID == Record().m_ActiveResearchID) {
        return;
    }
    RemoveActiveResearchTask();
    if (!researchID.isEmpty()) {
        m_ActiveResearchTaskData = GetResearchTaskDataForID(researchID);
        Record().m_ActiveResearchID = researchID;
        // The timer was just set to 0, so this records a start from zero at the present time.
        GenerateTimestamForActiveResearch();
    }
    SaveAndFlush();
    if (!researchID.isEmpty()) {
        TutorialSystem::OnResearchProject_Activated(researchID);
    }
}

bool ResearchManager::CheckCanBoost() const {
    if (!m_ActiveResearchTaskData) {
        LOG.Error(
            "Trying to apply a research booster when there is no active research! Fix this, or the player "
            "will "
            "lose an item!");
    }
    return m_ActiveResearchTaskData != nullptr;
}

void ResearchManager::ApplyResearchBoost(EITemType researchBoostItemType) {
    if (!CheckCanBoost()) {
        return;
    }
    if (!Inventory::IsResearchBooster(researchBoostItemType)) {
        LOG.Error("The supplied item type is not a research booster, aborting");
        return;
    }
    // Item values are in hours. For a one-hour task with 1800 seconds done, a booster worth 2
    // gives 1800 + 7200 = 9000, which SetProgress cuts to 3600; the surplus is lost.
    SetProgress(m_ActiveResearchTaskTimer +
                Inventory::GetItemValue(researchBoostItemType) * SECONDS_PER_HOUR);
    GenerateTimestamForActiveResearch();
    SaveAndFlush();
}

// Fills the timer but does not claim: the task becomes ready to claim, and the rewards come with
// ClaimCompletedReseachTask. False means that there was no active task and nothing changed.
bool ResearchManager::InstantCompleteActiveResearch() {
    if (!CheckCanBoost()) {
        return false;
    }
    SetProgress(m_ActiveResearchTaskData->GetTaskDurationInSec());
    GenerateTimestamForActiveResearch();
    SaveAndFlush();
    return true;
}

// Needs an active task, whose duration is the upper limit. Callers may therefore add any amount
// without checking for overshoot.
void ResearchManager::SetProgress(double seconds) {
    m_ActiveResearchTaskTimer =
        std::clamp<double>(seconds, 0, m_ActiveResearchTaskData->GetTaskDurationInSec());
}

// Seconds and stamp must change together. If 600 seconds were saved ten minutes ago and the timer
// now reads 1200, saving 1200 with the old stamp would count those ten minutes again and load as
// 1800.
void ResearchManager::GenerateTimestamForActiveResearch() {
    Record().m_TimeStamp = TimeCheatPrevention::GetTimeStamp();
    Record().m_ActiveResearchProgress = RoundToInt(m_ActiveResearchTaskTimer);
    if (GameManager::TimeDebugOutput) {
        TIME_LOG.Info("Saving timestamp of " + Record().m_TimeStamp);
    }
}

// Sets the timer from the save: 600 saved seconds and a stamp 300 seconds old give 900, up to the
// task's duration.
void ResearchManager::QuickLoadActiveResearchTaskProgress() {
    if (!m_ActiveResearchTaskData) {
        return;
    }
    const double elapsed = TimeCheatPrevention::GetSecondsSinceTimeStamp(Record().m_TimeStamp, -1);
    // Once set, the mark stays until a clock correction uses it or the active task is removed.
    m_CaughtUpAcrossUnvouchedStart |= TimeCheatPrevention::PredatesUnvouchedRun(Record().m_TimeStamp);
    // A stamp from the future, left by a clock that was wrong, must not undo progress that was paid for.
    SetProgress(Record().m_ActiveResearchProgress + std::max(elapsed, 0.0));
    if (GameManager::TimeDebugOutput) {
        TIME_LOG.Info("Loading timestamp: " + Record().m_TimeStamp +
                      " and it is now: " + TimeCheatPrevention::GetTimeStamp() + ". " +
                      progression::Grouped(elapsed) + " seconds have passed.");
    }
}

// A task stamped while the clock was off now takes its stamp from the true clock, so that it neither stands
// still nor leaps ahead; one that was brought up to date across the clock's start gets what it lacked.
void ResearchManager::OnClockCorrected(const ClockCorrection& correction) {
    if (!m_ActiveResearchTaskData) {
        // Not loaded yet, when network time comes at the start: it is brought up to date from the moved
        // stamp.
        Record().m_TimeStamp = correction.Corrected(Record().m_TimeStamp);
        SaveAndFlush();
        return;
    }
    // Reading the mark also clears it, so a second correction does not add its seconds again. A
    // timer at 600 with a correction of 120 goes to 720.
    if (std::exchange(m_CaughtUpAcrossUnvouchedStart, false)) {
        SetProgress(m_ActiveResearchTaskTimer + correction.m_Seconds);
    }
    GenerateTimestamForActiveResearch();
    SaveAndFlush();
}

// Clears the timer and the saved record together, so that no old stamp or progress passes to the
// next task. It does not write the save itself; picking and claiming do that afterwards.
void ResearchManager::RemoveActiveResearchTask() {
    m_CaughtUpAcrossUnvouchedStart = false;
    m_ActiveResearchTaskData = nullptr;
    m_ActiveResearchTaskTimer = 0;
    Record().m_ActiveResearchID.clear();
    Record().m_ActiveResearchProgress = 0;
    Record().m_TimeStamp.clear();
}

void ResearchManager::ClaimCompletedReseachTask(const QString& taskID) {
    if (IsResearchTaskCompletedAndClaimed(taskID)) {
        LOG.Error("Error completing research: Reward for research task " + taskID + " already claimed!");
        return;
    }
    // Added before the button is updated, because GetTaskState looks in this list first and then
    // reports the task as claimed.
    Record().m_CompletedResearchTasks.append(taskID);
    if (const ResearchTaskData* task = GetResearchTaskDataForID(taskID)) {
        ApplyRewardsOnce(*task);
    }
    if (ResearchTreeConnectionManager::m_Instance) {
        ResearchTreeConnectionManager::m_Instance->UpdateResearchTaskButtonByID(taskID);
    }
    RemoveActiveResearchTask();
    SaveAndFlush();
}

bool ResearchManager::HasActiveResearchTask() {
    return instance && instance->m_ActiveResearchTaskData;
}

int ResearchManager::GetActiveTaskProgress() {
    return instance ? RoundToInt(instance->m_ActiveResearchTaskTimer) : 0;
}

// Cannot fall below 0, since the timer is held at the task's duration.
int ResearchManager::GetActiveTaskRemainingTime() {
    return HasActiveResearchTask()
               ? instance->m_ActiveResearchTaskData->GetTaskDurationInSec() - GetActiveTaskProgress()
               : 0;
}

bool ResearchManager::IsActiveTaskReadyToClaim() {
    // Without an active task the pointer is null, for which GetTaskState gives None, so the answer
    // is false.
    return instance && GetTaskState(instance->m_ActiveResearchTaskData) == ETaskState::ReadyToClaim;
}

bool ResearchManager::IsResearchTaskCompletedAndClaimed(const QString& taskID) {
    return SaveGame::saveGame && Record().m_CompletedResearchTasks.contains(taskID);
}

int ResearchManager::GetNumberOfCompletedTasks() {
    return SaveGame::saveGame ? static_cast<int>(Record().m_CompletedResearchTasks.size()) : 0;
}

// Needs a loaded save. From tutorial version 2 on, two completed planets are required. Under
// earlier versions any one of three things is enough: the stored unlock, a level above 1, or one
// completed planet.
bool ResearchManager::IsResearchTreeOpen() {
    const int completed = SaveGame::saveGame->playerData->m_CompletedPlanets;
    if (SaveGame::saveGame->generalData->m_TutorialVersion >= 2) {
        return completed > 1;
    }
    return SaveGame::saveGame->unlockData->IsUIElementUnlocked(
               SaveGame::UnlockData::EUIUnlocks::ResearchTree) ||
           GameManager::GetPlayerLevelInfo().m_Level > 1 || completed > 0;
}

int ResearchManager::GetNumberOfAllResearchTaskData() {
    return instance ? static_cast<int>(instance->m_AllResearchTaskData.size()) : 0;
}

// The order of the tests decides: a claimed task stays claimed whatever else holds, and the timer
// is consulted only for the active one.
ResearchManager::ETaskState ResearchManager::GetTaskState(const ResearchTaskData* researchTask) {
    if (!researchTask) {
        return ETaskState::None;
    }
    const QString& id = researchTask->m_TaskID;
    if (IsResearchTaskCompletedAndClaimed(id)) {
        return ETaskState::CompletedAndClaimed;
    }
    if (!SaveGame::saveGame || id != Record().m_ActiveResearchID) {
        const ResearchTreeConnectionManager* tree = ResearchTreeConnectionManager::m_Instance;
        // Requirements are known to the tree alone, so while no tree exists an inactive, unclaimed
        // task counts as locked.
        return tree && tree->AreRequirementsMet(id) ? ETaskState::ReadyToResearch : ETaskState::Locked;
    }
    // Progress is rounded, so a task of 3600 seconds can be claimed from about 3599.5.
    return GetActiveTaskProgress() < researchTask->GetTaskDurationInSec() ? ETaskState::Running
                                                                          : ETaskState::ReadyToClaim;
}

// An unknown ID gives None, as does a call before the manager exists.
ResearchManager::ETaskState ResearchManager::GetTaskState(const QString& researchTaskID, bool errorMessage) {
    return instance ? GetTaskState(instance->GetResearchTaskDataForID(researchTaskID, errorMessage))
                    : ETaskState::None;
}

// Rounds up to whole cells: 1 to 360 seconds cost 1, 361 cost 360 / 360 + 1 = 2, and a full hour
// costs 10. Zero or less costs nothing.
int ResearchManager::CalculateBuyoutCost(int secondsRemaining) {
    return secondsRemaining > 0 ? (secondsRemaining - 1) / SECONDS_PER_ENERGY_CELL + 1 : 0;
}

void ResearchManager::EnableDebugMode(bool bEnable) {
    GameManager::ResearchDebugMode = bEnable;
}

void ResearchManager::DEBUG_ResetAllResearch() {
    // Both are needed: Record reads the save, and the active task belongs to the instance.
    if (SaveGame::saveGame && instance) {
        Record().m_CompletedResearchTasks.clear();
        instance->RemoveActiveResearchTask();
        LOG.Info("All Research Reset");
    }
}
