/*
 * Runs the research screen around one selected button and the active task ID in the save record.
 * Open picks a tab and brings the most relevant task into view; OnFrame then keeps the running
 * task's overlay and, if that task is selected, the bottom panel up to date. Starting a task ends
 * in StartNewResearchTask, whereas ClaimReward only opens the unlock window, which reports back
 * through OnClaimTaskFinished. Changing the tab clears the selection, so code that wants both must
 * change the tab first.
 */
#include "progression/research/ResearchTreeScreen.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "online/GameAnalytics.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/Tween.h"
#include "progression/ProgressionSupport.h"
#include "progression/SparkBurst.h"
#include "progression/inventory/Inventory.h"
#include "progression/research/QuestButton.h"
#include "progression/research/ResearchLineConnector.h"
#include "progression/research/ResearchTaskButtonViz.h"
#include "progression/research/ResearchTreeBackground.h"
#include "progression/research/ResearchTreeConnectionManager.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialHighlightObject.h"
#include "tutorials/TutorialSystem.h"
#include "ui/LoadingWindow.h"

using namespace progression;

namespace {

using State = ResearchManager::ETaskState;
using WindowId = GameWindow::WindowId;

const Log LOG("Research Tree");
const QString OVERLAY_TEMPLATE = "UIElements/Windows/ResearchTree/ResearchButton_Default";

// The order must match the indexes that TabOf returns, and so also that of m_TabToggles and
// m_ScrollViews.
constexpr std::array TAB_NAMES{"@B_Category_Residential", "@B_Category_Commercial", "@B_Category_Industrial"};
constexpr int RESIDENTIAL_TAB = 0;
constexpr int INDUSTRIAL_TAB = 2;

/// From the record, which knows the running task even before the clock can be trusted.
QString ActiveTaskID() {
    return SaveGame::saveGame->researchData->m_ActiveResearchID;
}

// Expects to run once per claim, as each call raises the saved count. The raised number is saved
// first and then sent as the user property.
void CountClaim(const ResearchTaskData& task) {
    const int count = ++SaveGame::saveGame->playerData->m_ResearchTasksCompleted;
    GameManager::SavePlayerData();
    GameAnalytics::SetUserProperty(GameAnalytics::GameAnalyticsUserProperty::ResearchTasksCompleted,
                                   QString::number(count));
    GameAnalytics::LogEvent(GameAnalytics::GameAnalyticsEvent::ResearchTaskCompleted,
                            {"Name", task.m_TaskName_LocaKey});
}

}  // namespace

// Minutes are shown even when zero, hours and seconds only when they are above zero or asked for.
// With both flags off, 3600 gives "01h 00m" and 90 gives "01m 30s". Hours do not roll over into
// days, so 90000 gives "25h 00m", and a negative time counts as zero.
QString ResearchTreeScreen::FormatResearchTimerAsString(int secondsRemaining, bool alwaysShowHours,
                                                        bool alwaysShowSeconds) {
    const int total = std::max(secondsRemaining, 0);
    if (IsScreenReaderOn()) {
        return Database::FormatTimeString_Accessibility(static_cast<float>(total), true);
    }
    const int hours = total / 3600;
    const int seconds = total % 60;
    QStringList parts;
    if (hours > 0 || alwaysShowHours) {
        parts << NumberFormat::Format(hours, "00") + "h";
    }
    parts << NumberFormat::Format(total / 60 % 60, "00") + "m";
    if (seconds > 0 || alwaysShowSeconds) {
        parts << NumberFormat::Format(seconds, "00") + "s";
    }
    return parts.join(' ');
}

void ResearchTreeScreen::OnCreate() {
    if (!Instance) {
        Instance = this;
    }
    UpdateCompletionLabel();
}

void ResearchTreeScreen::OnDestroy() {
    if (Instance == this) {
        Instance.clear();
    }
}

void ResearchTreeScreen::OnEnable() {
    Pellarin::TutorialEventsListeners.Subscribe(
        this, [this](const QString& eventName, const QList<GamePlayEventParameter>&) {
            OnTutorialEvent(eventName);
        });
    // Emptying the field while reading it makes the celebration happen once and not at each later
    // showing. The delayed call keeps the ID and looks the button up when it runs; PlayEffectOn
    // accepts a null result.
    if (const QString claimed = std::exchange(m_FinishedResearchTask, {}); !claimed.isEmpty()) {
        CallAfter(0.5f, [this, claimed] { PlayEffectOn(m_Tree->GetResearchTaskButton(claimed)); });
        TutorialSystem::OnResearchTaskClaimed_ReturnToResearchTree();
        GameManager::CreateCloudBackupSoon();
    }
}

// Paired with the subscription in OnEnable, so a disabled screen does not react to tutorial
// events.
void ResearchTreeScreen::OnDisable() {
    Pellarin::TutorialEventsListeners.Unsubscribe(this);
}

void ResearchTreeScreen::Open() {
    GameScreen::Open();
    ScreenSystem::DisplayForNotch(true);
    ScreenSystem::EnableAllUserInput(true);

    // The overlay has to exist before ShowWhereResearchStands, since SetRunningTaskOverlay does
    // nothing without it.
    m_RunningTaskOverlay = Scene::Instantiate<ResearchTaskButtonViz>(OVERLAY_TEMPLATE, Object(),
                                                                     {{"glows", true}, {"visible", false}});
    UpdateLines();
    // Sector 0 opens the industrial tab and any other sector the residential one. This is a first
    // choice: ShowWhereResearchStands replaces it with the tab of an active task.
    OnGoToTabPage(SaveGame::saveGame->spaceMapData->m_CurrentSectorIndex == 0 ? INDUSTRIAL_TAB
                                                                              : RESIDENTIAL_TAB);
    LoadingWindow::UpdateProgressManually(1);
    ScreenSystem::ShowLoadingWindow(false);
    ShowWhereResearchStands();
    // Comes after the tab is settled, because the reader's starting point is sought on
    // m_CurrentPage alone.
    OrderTasksForTheReader(true);

    TutorialSystem::OnResearchTree_Opened();
    Pellarin::SendGamePlayEvent("Enter Research Lab");
}

void ResearchTreeScreen::ShowWhereResearchStands() {
    QuestButton* running = m_Tree->GetResearchTaskButton(ActiveTaskID());
    // The test is for claimed, not for finished, so a finished task that still waits for its claim
    // is also selected and centred here.
    if (running && !ResearchManager::IsResearchTaskCompletedAndClaimed(ActiveTaskID())) {
        // The tab goes first, because OnGoToTabPage drops the selection that the next line makes.
        OnGoToTabPage(ResearchTreeConnectionManager::TabOf(*running->m_ResearchTask));
        TaskSelected(running);
        CenterOnceLaidOut(*running);
        SetRunningTaskOverlay(true);
        // The reader opens the lab on it, as on the first task that can be done.
    } else if (const QuestButton* next = m_Tree->GetRandomButtonReadyForResearch()) {
        CenterOnceLaidOut(*next);
    }
}

void ResearchTreeScreen::OrderTasksForTheReader(bool isOpening) {
    if (!IsScreenReaderOn()) {
        return;
    }
    const auto rankOf = [](State state) {
        switch (state) {
            case State::Running:
            case State::ReadyToClaim: return 0;
            case State::ReadyToResearch: return 1;
            case State::Locked: return 2;
            default: return 3;
        }
    };
    // Rank outweighs the place in the layout. A startable task at index 12 gets 1 * 1000 + 12 =
    // 1012 and a locked one at index 3 gets 2 * 1000 + 3 = 2003, so the startable one comes first.
    // The ranks stay apart as long as the tree has no more than 1000 buttons.
    constexpr int RANK_SPAN = 1000;
    std::vector<int> startable(m_TabToggles.size(), 0);
    Ormlyn_BaseElement* opening = nullptr;
    int openingOrder = 0;
    const QList<QuestButton*>& buttons = m_Tree->GetAllResearchTaskButtons();
    for (int index = 0; index < std::ssize(buttons); ++index) {
        QuestButton& button = *buttons[index];
        const int rank = rankOf(ResearchManager::GetTaskState(button.m_ResearchTask));
        const int tab = ResearchTreeConnectionManager::TabOf(*button.m_ResearchTask);
        Ormlyn_BaseElement& element = ReaderOf(&button);
        element.m_ManualPositionParent = button.Object()->Parent();
        element.m_ManualPositionOrder = rank * RANK_SPAN + index;
        element.m_IsReadWhenReached = rank > 1;
        startable[tab] += rank == 1 ? 1 : 0;
        // The lowest order on the open tab wins, so a running or claimable task goes before one
        // that can merely be started. Without either, no starting point is set.
        if (rank <= 1 && tab == m_CurrentPage && (!opening || element.m_ManualPositionOrder < openingOrder)) {
            opening = &element;
            openingOrder = element.m_ManualPositionOrder;
        }
    }
    // A tab says how much can be started on it.
    for (int tab = 0; tab < std::min(std::ssize(m_TabToggles), std::ssize(TAB_NAMES)); ++tab) {
        QString words = Localization::Get(TAB_NAMES[tab]);
        if (startable[tab] > 0) {
            words +=
                ", " +
                Localization::Get("@A_TasksCanBeResearched").replace("XX", QString::number(startable[tab]));
        }
        ReaderOf(m_TabToggles[tab]).SetCustomText(words);
    }
    if (isOpening && opening) {
        opening->SetAsStartItem();
    }
    // Has to follow the loops above, which write the positions and texts that the order is to
    // reflect.
    Ormlyn_AccessibilityManager::RecalculateUIElementsOrder(Object());
}

// The delayed call keeps only the ID and looks the button up when it runs, so it holds no
// reference to the button in the meantime.
void ResearchTreeScreen::CenterOnceLaidOut(const QuestButton& button) {
    CallAfter(0.1f, [this, id = button.GetResearchTaskID()] { m_Tree->CenterOnTaskButton(id, false); });
}

void ResearchTreeScreen::OnFrame() {
    m_BackgroundObject->UpdateScrolling(m_ScrollViews[m_CurrentPage]->Offset());
    // Without an active task that counts as running, the overlay keeps what it last showed.
    if (m_RunningTaskOverlay && ResearchManager::HasActiveResearchTask()) {
        const bool isSelected = SelectedTask() == ResearchManager::instance->GetActiveResearchTaskData();
        m_RunningTaskOverlay->SetSelected(isSelected);
        m_RunningTaskOverlay->ShowTimeRemaining(ResearchManager::GetActiveTaskProgress());
        // The panel shows the same task as the overlay, so its countdown and its choice of buttons
        // are renewed every frame as well.
        if (isSelected) {
            UpdateSelectedTaskState();
        }
    }
}

void ResearchTreeScreen::ShowUI(bool show) {
    if (Instance) {
        Instance->Object()->SetActive(show);
    }
}

void ResearchTreeScreen::UpdateCompletionLabel() {
    const QString completed = QString::number(ResearchManager::GetNumberOfCompletedTasks());
    const int total = ResearchManager::GetNumberOfAllResearchTaskData();
    m_OverallCompletionLabel->SetText(completed + "/" + QString::number(total));
    // "6 of 84 research projects": the noun follows the total.
    const QString share = completed + " " + Localization::Get("@A_Of") + " " + QString::number(total);
    ReaderOf(m_OverallCompletionLabel)
        .SetCustomText(Localization::Plural("@R_OverallCompleted", total).replace("XX", share));
}

void ResearchTreeScreen::UpdateLines() {
    for (ResearchLineConnector* line : m_Tree->GetAllTaskConnectionLines()) {
        line->RefreshArrowState();
    }
}

// The page must be a valid index into m_ScrollViews, as OnFrame reads the list at m_CurrentPage.
// Both lists are walked together and need the same order. The selection is cleared at the end, so
// the panel never describes a task left behind on another tab.
void ResearchTreeScreen::OnGoToTabPage(int page) {
    m_CurrentPage = page;
    for (int tab = 0; tab < std::ssize(m_ScrollViews); ++tab) {
        m_TabToggles[tab]->SetCheckedSilently(tab == page);
        m_ScrollViews[tab]->SetActive(tab == page);
    }
    ClickedOnBackground();
}

void ResearchTreeScreen::ClickedOnBackground() {
    TaskSelected(nullptr);
    // TaskSelected does not hide the panel when it is given none, and returns early if nothing was
    // selected, so the panel is hidden here.
    ShowActiveTaskOnBottom(false);
}

const ResearchTaskData* ResearchTreeScreen::SelectedTask() const {
    return m_SelectedButton ? m_SelectedButton->m_ResearchTask : nullptr;
}

// Keeps at most one button marked. Selecting the same button again is ignored, so it neither
// repeats the click sound nor refills the panel. The old mark is removed before the new one is
// set.
void ResearchTreeScreen::TaskSelected(QuestButton* researchButton) {
    if (!Instance || Instance->m_SelectedButton == researchButton) {
        return;
    }
    if (const QuestButton* previous = std::exchange(Instance->m_SelectedButton, researchButton)) {
        previous->m_ButtonVisuals->SetSelected(false);
    }
    if (researchButton) {
        researchButton->m_ButtonVisuals->SetSelected(true);
        Audio::Play("button_click_01");
        Instance->FillBottomPanel();
    }
    TutorialSystem::OnSomethingOnScreenChanged();
}

// Needs a selected task. TaskSelected and StartNewResearchTask both make sure of one before they
// call this.
void ResearchTreeScreen::FillBottomPanel() {
    const ResearchTaskData& task = *SelectedTask();
    m_ActiveTaskSprite->SetSpriteName(task.m_MainSpriteName);
    m_ActiveTaskName->SetText(task.GetTaskDisplayName());
    m_ActiveTaskReward->SetText(task.GetRewardDescription());
    UpdateSelectedTaskState();
    ShowActiveTaskOnBottom(true);
}

void ResearchTreeScreen::UpdateSelectedTaskState() {
    const ResearchTaskData& task = *SelectedTask();
    const State state = ResearchManager::GetTaskState(&task);
    const bool isDone = state == State::CompletedAndClaimed;
    m_CompletedSprite->SetActive(isDone);
    m_IncompleteSprite->SetActive(!isDone);
    m_IncompleteSprite->SetSpriteName(state == State::Locked ? "locked_task" : "missionobjective");
    // At most one of these three is visible. A locked or already claimed task shows none of them,
    // so it offers nothing to press.
    m_StartResearchContainer->SetActive(state == State::ReadyToResearch);
    m_BoostContainer->SetActive(state == State::Running);
    m_ClaimContainer->SetActive(state == State::ReadyToClaim);

    // Progress belongs to the active task alone; another task shows its full duration. An active
    // task of 3600 seconds with 600 done has 3600 - 600 = 3000 left, written "00h 50m 00s".
    const int progress = task.m_TaskID == ActiveTaskID() ? ResearchManager::GetActiveTaskProgress() : 0;
    m_ActiveTaskTimer->SetText(
        isDone ? Localization::Get("@G_Completed")
               : FormatResearchTimerAsString(task.GetTaskDurationInSec() - progress, true, true));
}

void ResearchTreeScreen::ShowActiveTaskOnBottom(bool bShow) {
    if (Instance) {
        const int boosters = Inventory::GetItemCountOfTypeInInventory(EITemType::ResearchBoost_Medium);
        Instance->m_BoosterCount->SetText(Grouped(boosters));
        // A request to show the panel without a selection leaves it hidden. The booster count
        // above is renewed either way.
        Instance->m_ActiveTaskContainer->SetActive(bShow && Instance->SelectedTask());
    }
}

// A single overlay is moved onto the button of the active task. Enabling it when no button belongs
// to the active ID hides it, just as disabling does.
void ResearchTreeScreen::SetRunningTaskOverlay(bool enable) {
    if (!m_RunningTaskOverlay) {
        return;
    }
    const QuestButton* running = enable ? m_Tree->GetResearchTaskButton(ActiveTaskID()) : nullptr;
    m_RunningTaskOverlay->Object()->SetActive(running != nullptr);
    if (running) {
        Placement::Fill(m_RunningTaskOverlay->Object()->Item(), running->Object()->Item());
        m_RunningTaskOverlay->SetResearchTaskData(running->m_ResearchTask);
    }
}

void ResearchTreeScreen::OnStartSelectedResearchPressed() {
    if (!SelectedTask()) {
        return;
    }
    const QString id = SelectedTask()->m_TaskID;
    // In debug mode, holding Shift claims the task at once. The unlock window is skipped, so the
    // follow-up it would trigger is called here.
    if (GameManager::ResearchDebugMode && Input::IsKeyHeld(Qt::Key_Shift)) {
        ResearchManager::instance->ClaimCompletedReseachTask(id);
        OnClaimTaskFinished(id);
    } else if (ActiveTaskID().isEmpty()) {
        StartNewResearchTask();
    } else if (ActiveTaskID() == id) {
        LOG.Error("This research is already active");
    } else {
        // Another task is already active, so the change waits for the player's consent.
        ScreenSystem::OpenConfirmationWindow(
            ConfirmationWindow::ConfirmationId::None,
            Guarded(this, &ResearchTreeScreen::StartNewResearchTask), [] {},
            Localization::Get("@G_CancelResearchHeader"), Localization::Get("@G_CancelResearch"), -1, true);
    }
}

void ResearchTreeScreen::StartNewResearchTask() {
    // The selection is read anew, because this may run later, from the confirmation window, when
    // the selection is no longer what it was.
    QuestButton* chosen = m_SelectedButton;
    if (!chosen) {
        return;
    }
    // Read before PickActiveResearch makes the chosen task the active one. Afterwards the ID would
    // lead to the chosen button, and the one it replaces would not be refreshed.
    QuestButton* previous = m_Tree->GetResearchTaskButton(ActiveTaskID());
    ResearchManager::instance->PickActiveResearch(chosen->GetResearchTaskID());

    Audio::Play("research_Task_selected");
    PlayEffectOn(chosen);
    ScreenSystem::ShowResearchStartedPopupText();
    Announce(Localization::Get("@R_ResearchStarted"));
    if (previous) {
        previous->UpdateTaskDetails();
    }
    chosen->UpdateTaskDetails();
    // The selection has not changed, so TaskSelected would return early; the panel is refilled
    // directly to swap the start button for the boost button.
    FillBottomPanel();
    SetRunningTaskOverlay(true);
    OrderTasksForTheReader(false);
    // By ear the task is heard again as it now stands, running, after the news that it started.
    if (IsScreenReaderOn()) {
        Ormlyn_AccessibilityManager::SelectElement(chosen->Object(), true);
    }
    GameManager::CreateCloudBackupSoon();
}

// The one effect is shared by all buttons, so it is laid over the given button before it plays.
void ResearchTreeScreen::PlayEffectOn(const QuestButton* button) {
    if (button) {
        Placement::Fill(m_TaskCompleteFX, button->Object()->Item());
        m_TaskCompleteFX->Play();
    }
}

void ResearchTreeScreen::OnBoosterButtonPressed() {
    // Until the clock is trusted the task does not run, and a booster would be spent for nothing.
    if (ResearchManager::HasActiveResearchTask()) {
        ScreenSystem::ShowWindow(WindowId::ResearchBoosterConfirmation, true, true);
    } else {
        ShowConnectionError();
    }
}

// Claims nothing yet: it opens the unlock window, whose OnBackButton makes the claim and calls
// OnClaimTaskFinished. The selected button is used before ClickedOnBackground clears the
// selection.
void ResearchTreeScreen::ClaimReward() {
    if (ResearchManager::GetTaskState(SelectedTask()) != State::ReadyToClaim) {
        return;
    }
    m_SelectedButton->UpdateTaskDetails();
    SetRunningTaskOverlay(false);
    ScreenSystem::ShowWindow(WindowId::ResearchUnlock, true, false);
    TutorialSystem::OnResearchTask_TurnedIn();
    ClickedOnBackground();
}

// The claim must be recorded before this is called, because the button, the lines, the completion
// label and the reader's order are all renewed from the current state.
void ResearchTreeScreen::OnClaimTaskFinished(const QString& claimedTask) {
    if (QuestButton* button = m_Tree->GetResearchTaskButton(claimedTask)) {
        CountClaim(*button->m_ResearchTask);
        button->UpdateTaskDetails();
    }
    ClickedOnBackground();
    SetRunningTaskOverlay(false);
    UpdateLines();
    UpdateCompletionLabel();
    OrderTasksForTheReader(false);
    m_FinishedResearchTask = claimedTask;
}

void ResearchTreeScreen::OnTutorialEvent(const QString& eventName) {
    const QuestButton* next =
        eventName == "CreateRandomResearchHelper" ? m_Tree->GetRandomButtonReadyForResearch() : nullptr;
    // Other events end here too, as does the expected one when no task can be started.
    if (!next) {
        return;
    }
    // The lesson blocks everything but its target, which must therefore be on the open tab.
    if (const int tab = ResearchTreeConnectionManager::TabOf(*next->m_ResearchTask); tab != m_CurrentPage) {
        OnGoToTabPage(tab);
    }
    m_Tree->CenterOnTaskButton(next->GetResearchTaskID(), true);
    SetRunningTaskOverlay(false);
    // Only one highlight is kept: the one from an earlier event is removed before the next is
    // added.
    if (m_HighlightHelper) {
        m_HighlightHelper->m_UniqueObjectName.clear();
        m_HighlightHelper->RemoveComponent();
    }
    m_HighlightHelper = next->Object()->AddComponent<TutorialHighlightObject2D>("Next Research Task");
}

void ResearchTreeScreen::HandleSystemKey(const QString& key) {
    if (key == "back") {
        GoBackToSpace();
    }
}

// m_NextScreen doubles as a guard: once it is set, a second press does not restart the fade. The
// switch itself waits for the end of the tween.
void ResearchTreeScreen::GoBackToSpace() {
    if (m_NextScreen == ScreenSystem::ScreenId::None) {
        m_NextScreen = ScreenSystem::ScreenId::SpaceMap;
        ScreenSystem::EnableAllUserInput(false);
        m_FadeOutTween->Restart();
    }
}

void ResearchTreeScreen::GoToNextScreen() {
    ScreenSystem::SwitchToScreen(m_NextScreen);
}

void ResearchTreeScreen::Close() {
    GameScreen::Close();
    // The booster confirmation is opened from this screen, so it is dismissed along with it.
    ScreenSystem::ShowWindow(WindowId::ResearchBoosterConfirmation, false);
    Pellarin::SendGamePlayEvent("Research Tree Closed");
}
