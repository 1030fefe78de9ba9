/*
 * Takes one tutorial step from its start events through pages, task and highlights to its
 * completion events. ContinueWithTask is the hub: it chooses the next thing to show, and the
 * callbacks of closed pages and selected objects lead back to it. A matching game event or polled
 * values end the step through FinishStep, after which a delay may run in UpdateStep before
 * PerformStepCompletion hands over to the owner. The state moves from Playing to Finished to
 * Completed, and work that arrives late is dropped by checking it. The run must be owned by a
 * shared_ptr, since its operations call shared_from_this.
 */
#include "tutorials/timeline/StepRun.h"

#include "online/GameAnalytics.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialLog.h"
#include "tutorials/highlight/TutorialHighlightArrow.h"
#include "tutorials/highlight/TutorialUIBlocker.h"

namespace {

/// A stall changes with the production tick, so a second is soon enough.
constexpr float STALL_CHECK_INTERVAL = 1;

void Send(const QList<GamePlayEventInstance>& events) {
    std::ranges::for_each(events, Pellarin::SendTutorialEventToGameplay);
}

}  // namespace

// The callback holds the run only weakly, so a dialog or arrow that outlives the step does not
// keep it alive. Once called, the lock holds the run until the operation returns, and a step that
// is no longer playing ignores the call.
std::function<void()> StepRun::Callback(void (StepRun::*operation)()) {
    return [weak = weak_from_this(), operation] {
        if (const auto run = weak.lock(); run && run->m_State == State::Playing) {
            (run.get()->*operation)();
        }
    };
}

void StepRun::PlayStep() {
    const auto keepAlive = shared_from_this();
    TutorialUIBlocker::EndUIBlock();
    Send(m_Step.m_SendTutorialEventOnStart);
    if (m_SkipsPages && !m_Step.m_TextPages.isEmpty()) {
        // Counting all pages as shown makes HasDialogFinished true, so ContinueWithTask goes
        // straight on to the task.
        m_PagesShown = m_Step.m_TextPages.size();
        Send(m_Step.m_SendTutorialEventOnDialogComplete);
    }
    ContinueWithTask();
}

// Each call takes one move and then waits for a callback, an event or a poll. The state is tested
// first because events sent just before may already have ended the step.
void StepRun::ContinueWithTask() {
    if (m_State != State::Playing) {
        return;
    }
    if (!HasDialogFinished()) {
        PlayNextDialogPage();
        return;
    }
    // Stands after the page check and before the task: if the event came on page 1 of 3, pages 2
    // and 3 are still shown, but no task or highlight follows.
    if (m_WaitToFinish) {
        FinishStep();
        return;
    }
    // This method runs again after every highlight; the exchange lets the task be set only once.
    // The flag is raised for an empty text too, and UpdateStep reads it as the sign that the task
    // phase has begun.
    if (!std::exchange(m_TaskCheckboxSet, true) && !m_Step.m_TaskCheckboxText.isEmpty()) {
        Pellarin::SetNewCheckboxTask(m_Step.m_TaskCheckboxText);
    }
    if (!HasHighlightingFinished()) {
        ActivateNextHighlight();
    } else if (!m_Step.m_FullfillmentCondition.IsValid()) {
        FinishStep();
    }
}

// Needs at least one page left, as the loop takes one before it tests. With three pages and all
// shown at once, m_PagesShown goes from 0 to 3 and a single close leads on to the task; otherwise
// each page has its own close.
void StepRun::PlayNextDialogPage() {
    const bool allAtOnce = Pellarin::Instance && Pellarin::Instance->m_ShowAllDialogPagesAtOnce;
    QStringList pages;
    do {
        pages.append(m_Step.m_TextPages[m_PagesShown++].m_DialogText);
    } while (allAtOnce && !HasDialogFinished());
    TIMELINE_LOG.Info(
        QString("Showing dialog page %1 / %2").arg(m_PagesShown).arg(m_Step.m_TextPages.size()));
    m_DialogOpen = true;
    Pellarin::ShowTutorialDialogPages(pages, Callback(&StepRun::OnDialogPageClosed));
}

void StepRun::OnDialogPageClosed() {
    TIMELINE_LOG.Info("Dialog Page closed");
    m_DialogOpen = false;
    if (HasDialogFinished()) {
        // The owner hears of the read pages before the events go out. An answer to those events
        // may start another step, and a later call would then mark that step's pages as read.
        if (m_OnPagesRead) {
            m_OnPagesRead();
        }
        Send(m_Step.m_SendTutorialEventOnDialogComplete);
    }
    ContinueWithTask();
}

void StepRun::ActivateNextHighlight() {
    // The counter moves on before the entry is looked at, so an entry without a name is passed
    // over rather than met again by ContinueWithTask.
    const TutorialStep::HighlightChainEntry& entry = m_Step.m_HighlightChain[m_HighlightsStarted++];
    if (entry.m_ObjectName.isEmpty()) {
        TIMELINE_LOG.Warning("Next highlight object has no name. Entry invalid, skipping.");
        ContinueWithTask();
        return;
    }
    TIMELINE_LOG.Info("Highlight object: " + entry.m_ObjectName);
    if (entry.m_BlockUI) {
        TutorialUIBlocker::BlockUIExceptForObject(entry.m_ObjectName, m_Step.m_DarkenScreenDuringHighlight);
    } else {
        TutorialUIBlocker::EndUIBlock();
    }
    TutorialHighlightArrow::PointAtObject(entry.m_ObjectName, entry.m_ArrowDirection,
                                          Callback(&StepRun::OnHighlightObjectSelected));
}

void StepRun::OnHighlightObjectSelected() {
    TutorialUIBlocker::EndUIBlock();
    Pellarin::EndHighlighting();
    // The count already includes the object just selected, so this holds after the last one. The
    // full block then stays until the fulfilment arrives and StopGuiding lifts it; without a
    // fulfilment, ContinueWithTask finishes the step right away.
    if (HasHighlightingFinished() && m_Step.m_BlockUIAfterHighlightingDone) {
        TutorialUIBlocker::BlockUICompletely();
    }
    ContinueWithTask();
}

void StepRun::OnReceiveGamePlayEvent(const QString& name, const QVariantList& arguments) {
    const auto keepAlive = shared_from_this();
    if (m_State != State::Playing ||
        !m_Step.m_FullfillmentCondition.TriggerEvent.DoesEventMatch(name, arguments)) {
        return;
    }
    if (m_DialogOpen) {
        TIMELINE_LOG.Info("Tutorial step complete - but waiting for dialog to close.");
        m_WaitToFinish = true;
    } else {
        TIMELINE_LOG.Info("Event matches completion trigger. Tutorial step complete.");
        FinishStep();
    }
}

void StepRun::UpdateStep(float deltaTime) {
    const auto keepAlive = shared_from_this();
    const TriggerConditions& fulfilment = m_Step.m_FullfillmentCondition;
    // Only a fulfilment without an event name is polled. A step with no fulfilment at all is
    // finished by ContinueWithTask instead.
    const bool isPolled = fulfilment.IsValid() && !fulfilment.TriggerEvent.IsValid();
    if (m_State == State::Playing && isPolled && HasDialogFinished() && fulfilment.AreValueConditionsMet()) {
        FinishStep();
    } else if (m_State == State::Playing && isPolled && m_TaskCheckboxSet) {
        ShowStall(deltaTime);
    }
    // Tested after the polling above, so a delay starts to run in the same update that finished
    // the step: 1 second at 0.25 per update is over in the fourth. A step without delay is already
    // Completed here and does not complete twice.
    if (m_State == State::Finished && (m_DelayTimer -= deltaTime) <= 0) {
        PerformStepCompletion();
    }
}

// The timer starts at 0, so the first check comes at once and the later ones at the interval. With
// two conditions of which one is met, only the other's name is passed on.
void StepRun::ShowStall(float deltaTime) {
    if ((m_StallCheckTimer -= deltaTime) > 0) {
        return;
    }
    m_StallCheckTimer = STALL_CHECK_INTERVAL;
    QStringList waitingFor;
    for (const GamePlayValueInstance& condition : m_Step.m_FullfillmentCondition.GamePlayConditions) {
        if (!condition.IsConditionMet()) {
            waitingFor += condition.GamePlayValueName;
        }
    }
    Pellarin::ShowCheckboxTaskStall(waitingFor);
}

void StepRun::FinishStep() {
    StopGuiding();
    if (m_TaskCheckboxSet && !m_Step.m_TaskCheckboxText.isEmpty()) {
        Pellarin::CompleteCheckboxTask();
    }
    m_DelayTimer = m_Step.m_DelayAfterCompletion;
    if (m_DelayTimer <= 0) {
        PerformStepCompletion();
    }
}

void StepRun::StopGuiding() {
    TIMELINE_LOG.Info("Finishing step");
    // Set before the dialog and the highlight are closed, so that a callback they trigger finds
    // the step no longer playing and cannot lead it on.
    m_State = State::Finished;
    Pellarin::AbortDialog();
    if (m_HighlightsStarted > 0) {
        Pellarin::EndHighlighting();
    }
    TutorialUIBlocker::EndUIBlock();
    if (!m_Step.m_AnalyticsName.isEmpty()) {
        GameAnalytics::LogEvent(GameAnalytics::GameAnalyticsEvent::TutorialStep,
                                {"Name", m_Step.m_AnalyticsName});
    }
}

void StepRun::PerformStepCompletion() {
    m_State = State::Completed;
    Send(m_Step.m_SendTutorialEventOnComplete);
    // The callback is taken only after the events are sent: their answer may have ended the
    // tutorial through InstantFinishStep or AbortStep, which empty it, and then no next step
    // follows. Taking it out also keeps it from running twice.
    if (const auto onComplete = std::exchange(m_OnComplete, {})) {
        onComplete();
    }
}

// FinishStep may complete the step itself or leave it Finished with a delay to run; the second
// check cuts that delay short. A step that has already completed sends nothing again.
void StepRun::InstantFinishStep() {
    const auto keepAlive = shared_from_this();
    m_OnComplete = {};
    if (m_State == State::Playing) {
        // A task that was left undone is taken away, not ticked off.
        Pellarin::RemoveBoxTask();
        FinishStep();
    }
    // Also a step that was only waiting out its delay: its events may be unlocks.
    if (m_State == State::Finished) {
        PerformStepCompletion();
    }
}

// Takes no hold on the run itself, so the caller has to keep it alive. Ending in Completed also
// drops a delay that was still running.
void StepRun::AbortStep() {
    m_OnComplete = {};
    if (m_State == State::Playing) {
        Pellarin::RemoveBoxTask();
        StopGuiding();
    }
    m_State = State::Completed;
}
