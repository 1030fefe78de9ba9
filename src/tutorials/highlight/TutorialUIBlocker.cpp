/*
 * Decides each late frame whether the touch panels are shown and where their opening lies. The
 * static calls only record the mode, target name, darkening and pause in the single instance; the
 * frame step then reads them and looks the target up by name. A pause or a dialog hides the panels
 * without forgetting the block, which returns afterwards.
 */
#include "tutorials/highlight/TutorialUIBlocker.h"

#include "platform/widgets/Button.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialHighlightObject.h"
#include "tutorials/TutorialLog.h"
#include "tutorials/highlight/TutorialHighlightingManager.h"
#include "ui/ScreenSystem.h"

namespace {

/// The opening round a world object, as a share of the screen's shorter side.
constexpr double WORLD_OPENING = 0.25;

}  // namespace

void TutorialUIBlocker::OnCreate() {
    Instance = this;
}

void TutorialUIBlocker::BlockUIExceptForObject(const QString& targetObjectName, bool darkenScreen) {
    if (targetObjectName.isEmpty()) {
        TIMELINE_LOG.Error(
            "Cannot process call to block UI, because the target object name provided is empty. Ignoring "
            "call.");
    } else if (Instance) {
        TIMELINE_LOG.Info("Blocking all UI except " + targetObjectName);
        Instance->Begin(Mode::Framing, targetObjectName,
                        darkenScreen || !Pellarin::Instance || Pellarin::Instance->m_AlwaysDarkenScreen);
    }
}

void TutorialUIBlocker::BlockUICompletely() {
    if (Instance) {
        TIMELINE_LOG.Info("Blocking all UI");
        Instance->Begin(Mode::Full, {}, false);
        // Full mode never reaches UpdateBlockedArea, so the opening left by an earlier framing has
        // to be cleared here.
        Instance->SetOpening({});
    }
}

void TutorialUIBlocker::EndUIBlock() {
    if (Instance) {
        Instance->m_Mode = Mode::Off;
    }
}

void TutorialUIBlocker::PauseBlocking(bool pause) {
    // Only a real change clears the lift: a repeated resume leaves a lifted block lifted.
    if (Instance && std::exchange(Instance->m_Paused, pause) != pause) {
        Instance->m_IsLifted = false;
    }
}

bool TutorialUIBlocker::IsDialogInTheWay() {
    return ScreenSystem::IsConfimartionWindowOpen() || ScreenSystem::IsLoadingWindowOpen() ||
           ScreenSystem::IsTutorialWindowOpen();
}

void TutorialUIBlocker::Begin(Mode mode, const QString& targetObjectName, bool darkenScreen) {
    m_Mode = mode;
    m_TargetObjectName = targetObjectName;
    // Forgetting the target makes the next UpdateBlockedArea treat it as new even under the same
    // name, which drops an old lift and sets the opening again.
    m_TargetObject.clear();
    SetDarkened(darkenScreen);
}

void TutorialUIBlocker::OnLateFrame() {
    const bool mayBlock = m_Mode != Mode::Off && !m_Paused && !IsDialogInTheWay();
    m_UITouchBlocker->setVisible(mayBlock && (m_Mode == Mode::Full || UpdateBlockedArea()));
}

/// Answers whether there is a usable target to frame.
bool TutorialUIBlocker::UpdateBlockedArea() {
    TutorialHighlightObject_Base* target =
        TutorialHighlightingManager::GetHighlightTarget(m_TargetObjectName);
    const bool isNewTarget = std::exchange(m_TargetObject, target) != target;
    if (!target) {
        return false;
    }
    const std::optional<QRectF> area = target->PlaceIn(m_UITouchBlocker);
    const Button* button = target->GetComponent<Button>();
    // A lift lasts until the target counts as new, so a button that is enabled again does not
    // bring the panels back by itself.
    m_IsLifted = (m_IsLifted && !isNewTarget) || !area || (button && !button->IsInteractable());
    if (m_IsLifted) {
        return false;
    }
    if (isNewTarget || !Pellarin::Instance || Pellarin::Instance->m_UpdateBlockingEachFrame) {
        // A world object has an empty area and gets a square round its point: on 1000 by 600, half
        // is 600 * 0.25 / 2 = 75, so the opening is 150 across.
        const double half =
            std::min(m_UITouchBlocker->width(), m_UITouchBlocker->height()) * WORLD_OPENING / 2;
        SetOpening(area->isEmpty() ? area->adjusted(-half, -half, half, half) : *area);
    }
    // A target that has left the screen can only be reached by panning.
    return m_UITouchBlocker->contains(area->center());
}
