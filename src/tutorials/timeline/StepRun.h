#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "tutorials/timeline/TutorialStep.h"

/// One playing of a tutorial step. The game answers a step's events at once, and its answer may end the step
/// or the whole tutorial; so every operation keeps the run alive, and looks again after calling out.
class StepRun : public std::enable_shared_from_this<StepRun> {
public:
    StepRun(TutorialStep step, std::function<void()> onComplete)
        : m_Step(std::move(step)), m_OnComplete(std::move(onComplete)) {}

    /// Leaves out the pages, which the player closed before the game last stopped. Their completion events
    /// are still sent.
    void SkipPages() { m_SkipsPages = true; }
    /// Called once the last page is closed.
    void OnPagesRead(std::function<void()> onPagesRead) { m_OnPagesRead = std::move(onPagesRead); }
    void PlayStep();
    void UpdateStep(float deltaTime);
    void OnReceiveGamePlayEvent(const QString& name, const QVariantList& arguments);
    /// Ends the step now with its completion events, without going on to the next.
    void InstantFinishStep();
    /// Ends the step now without them.
    void AbortStep();

private:
    enum class State { Playing, Finished, Completed };

    bool HasDialogFinished() const { return m_PagesShown >= m_Step.m_TextPages.size(); }
    bool HasHighlightingFinished() const { return m_HighlightsStarted >= m_Step.m_HighlightChain.size(); }

    void PlayNextDialogPage();
    void OnDialogPageClosed();
    void ContinueWithTask();
    void ActivateNextHighlight();
    void OnHighlightObjectSelected();
    void FinishStep();
    void StopGuiding();
    void PerformStepCompletion();
    /// While the task waits for values, says under it what keeps them from growing.
    void ShowStall(float deltaTime);
    std::function<void()> Callback(void (StepRun::*operation)());

    const TutorialStep m_Step;
    std::function<void()> m_OnComplete;
    std::function<void()> m_OnPagesRead;
    bool m_SkipsPages = false;
    State m_State = State::Playing;
    qsizetype m_PagesShown = 0;
    qsizetype m_HighlightsStarted = 0;
    bool m_DialogOpen = false;
    bool m_TaskCheckboxSet = false;
    /// The fulfilling event came while a page was open.
    bool m_WaitToFinish = false;
    float m_DelayTimer = 0;
    /// Until the task line's reason is looked at again.
    float m_StallCheckTimer = 0;
};
