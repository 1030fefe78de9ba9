#include "tutorials/TutorialTicker.h"

#include <QQuickItem>

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/audio/Audio.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Tween.h"
#include "tutorials/Pellarin.h"
#include "tutorials/highlight/TargetPlace.h"
#include "tutorials/highlight/TutorialUIBlocker.h"

namespace {

/// The reader takes a container up only some frames after it has appeared.
constexpr int FRAMES_UNTIL_READABLE = 3;
/// How wide an object of the world is taken to be, in heights of the line.
constexpr qreal WORLD_OBJECT_LINES = 1.5;
/// The line keeps its place while that is clear and this near to the best one, so that it does not follow
/// every bob of an arrow.
constexpr qreal STEADY_LINES = 0.5;

/// The new task is news: it is read after whatever the player is hearing, and the focus stays where the
/// player has it. A reader that is paused while a screen comes up is waited for.
Task ReadAloud(Label* task) {
    for (int frame = 0; frame < FRAMES_UNTIL_READABLE; ++frame) {
        co_await NextFrame();
    }
    while (Ormlyn_AccessibilityManager::IsEnabled() && !Ormlyn_AccessibilityManager::IsActive()) {
        co_await NextFrame();
    }
    if (Ormlyn_AccessibilityManager::IsActive() && task->Object()->IsActiveInHierarchy()) {
        Ormlyn_AccessibilityManager::SayInTurn(task->Text());
    }
}

}  // namespace

void TutorialTicker::OnCreate() {
    Instance = this;
    Localization::onLocalizeListeners.Subscribe(this, &TutorialTicker::ShowTexts);
}

void TutorialTicker::OnLateFrame() {
    // The dialogs first: while one is open, as the loading picture is behind a catch-up, no scan is needed.
    const bool isCovered = TutorialUIBlocker::IsDialogInTheWay() || IsScreenCovered();
    if (m_Shelter->IsActiveSelf() == isCovered) {
        m_Shelter->SetActive(!isCovered);
    }
    if (!isCovered && m_MainContainer->IsActiveInHierarchy()) {
        StepAside();
    }
}

void TutorialTicker::StepAside() {
    if (QQuickItem* line = m_MainContainer->Item()) {
        ::StepAside(*line, WORLD_OBJECT_LINES * line->height(), STEADY_LINES * line->height());
    }
}

void TutorialTicker::ShowTexts() {
    m_TaskTextLabel->SetText(Pellarin::LocalizeText(m_TaskText));
    m_ReasonLabel->SetText(m_Reason);
    m_ReasonLabel->SetActive(!m_Reason.isEmpty() && !m_IsCompleting);
}

void TutorialTicker::SetReason(const QString& reason) {
    if (!Instance || Instance->m_Reason == reason) {
        return;
    }
    Instance->m_Reason = reason;
    Instance->ShowTexts();
    if (!reason.isEmpty() && Instance->m_MainContainer->IsActiveSelf()) {
        Ormlyn_AccessibilityManager::SayInTurn(reason);
    }
}

void TutorialTicker::SetTask(const QString& sTask) {
    if (!Instance) {
        return;
    }
    Instance->m_TaskText = sTask;
    Instance->m_Reason.clear();
    Instance->m_HasActiveTask = !sTask.isEmpty();
    if (!Instance->m_IsCompleting) {
        Instance->SetTaskInternal();
    }
}

void TutorialTicker::SetTaskInternal() {
    if (!m_HasActiveTask || m_IsHidden) {
        return;
    }
    ShowTexts();
    m_Checkbox->SetActive(false);
    m_MainContainer->SetActive(true);
    m_MainContainerFadeOutTween->Stop();
    m_MainContainerFadeInTween->Restart();
    if (std::exchange(m_TaskHeard, m_TaskText) != m_TaskText) {
        StartTask(ReadAloud(m_TaskTextLabel));
    }
}

void TutorialTicker::CompleteTask() {
    if (!Instance) {
        return;
    }
    Instance->m_HasActiveTask = false;
    if (Instance->m_MainContainer->IsActiveSelf() && !Instance->m_IsCompleting) {
        Instance->StartTask(Instance->PlayCompletion());
    }
}

Task TutorialTicker::PlayCompletion() {
    m_IsCompleting = true;
    m_Reason.clear();
    ShowTexts();
    m_Checkbox->SetActive(true);
    m_CheckboxTween->Restart();
    m_LabelTween->Restart();
    Audio::Play("tutorial_done");
    co_await Seconds(1);
    m_MainContainerFadeOutTween->Restart();
    co_await Seconds(1);
    m_MainContainer->SetActive(false);
    m_IsCompleting = false;
    SetTaskInternal();
}

void TutorialTicker::HideTask(bool hide) {
    if (!Instance || std::exchange(Instance->m_IsHidden, hide) == hide) {
        return;
    }
    if (hide) {
        Instance->m_MainContainer->SetActive(false);
    } else if (!Instance->m_IsCompleting) {
        Instance->SetTaskInternal();
    }
}

void TutorialTicker::RemoveAndClearTask() {
    if (!Instance) {
        return;
    }
    Instance->m_HasActiveTask = false;
    if (!Instance->m_IsCompleting) {
        Instance->m_TaskText.clear();
        Instance->m_Reason.clear();
        Instance->ShowTexts();
        Instance->m_MainContainer->SetActive(false);
    }
}
