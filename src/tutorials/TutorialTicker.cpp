#include "tutorials/TutorialTicker.h"

#include <QQuickItem>
#include <optional>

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
constexpr qreal GAP = 8;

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

// Below its home the line takes the first place that leaves the screen's buttons, the arrows and what they
// point at in view. Where there is none in the upper half of the screen it stays at home.
void TutorialTicker::StepAside() {
    QQuickItem* line = m_MainContainer->Item();
    const QQuickItem* space = line ? line->parentItem() : nullptr;
    if (!space) {
        return;
    }
    const qreal shift = line->property("shift").toReal();
    const QRectF home(line->position() - QPointF(0, shift), line->size());
    const std::vector<QRectF> keepClear = PlacesToKeepClear(*space, WORLD_OBJECT_LINES * home.height());
    const auto lowestInTheWay = [&](qreal by) {
        const QRectF place = home.translated(0, by);
        std::optional<qreal> lowest;
        for (const QRectF& area : keepClear) {
            if (area.intersects(place)) {
                lowest = std::max(lowest.value_or(area.bottom()), area.bottom());
            }
        }
        return lowest;
    };
    qreal wanted = 0;
    while (const std::optional<qreal> bottom = lowestInTheWay(wanted)) {
        wanted = *bottom + GAP - home.top();
        if (home.bottom() + wanted > space->height() / 2) {
            wanted = 0;
            break;
        }
    }
    const bool isSteady = !lowestInTheWay(shift) && std::abs(shift - wanted) < STEADY_LINES * home.height();
    if (!isSteady && shift != wanted) {
        line->setProperty("shift", wanted);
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
