/*
 * Gestures reach the planet through subscriptions made once at creation, and end as a camera move,
 * a selection, a link or a popup. Except for the long tap, the handlers first ask TakesInput
 * whether the world accepts input. The screen reader changes the routing: taps are ignored,
 * panning takes one finger more, and two ways back to the base open up. OnFrame keeps a latch on
 * the number of fingers, and the long tap keeps a flag; OnSwipe reads both before it pans.
 */
#include "world/view/PlanetInput.h"

#include <algorithm>

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "accessibility/Ormlyn_BaseElement.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/GameWorldScreen.h"
#include "platform/audio/Audio.h"
#include "platform/device/Display.h"
#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"
#include "world/regions/HexGrid.h"
#include "world/view/PlanetCamera.h"

namespace {

// Zoom change for a frame in which the wheel turned, whatever the size of the turn.
constexpr float WHEEL_ZOOM_STEP = 0.5f;

// The target must carry a building, since it is dereferenced here; OnTap asks
// IsValidConnectionTarget first. A refused link leaves both the selection and the menu as they
// were.
void ToggleLink(GameWorldScreen& hud, LandscapeTile& target) {
    if (hud.RefusesLinkTo(*target.GetBuilding())) {
        return;
    }
    hud.SelectConnectionTarget(&target);
    BottomMenu::UpdateConnectionContainer();
}

}  // namespace

void PlanetInput::OnCreate() {
    Gestures::OnTap.Subscribe(this, &PlanetInput::OnTap);
    Gestures::OnSwipe.Subscribe(this, &PlanetInput::OnSwipe);
    Gestures::OnPinch.Subscribe(this, &PlanetInput::OnPinch);
    Gestures::OnLongTapStart.Subscribe(this, &PlanetInput::OnLongTapStart);
    Gestures::OnLongTapEnd.Subscribe(this, &PlanetInput::OnLongTapEnd);
    Ormlyn_AccessibilityManager::m_OnThreeFingerSingleTapCallbacks.Subscribe(this,
                                                                             &PlanetInput::ReturnToBase);
    Ormlyn_AccessibilityManager::m_OnCentreKeyCallbacks.Subscribe(this, &PlanetInput::FocusBase);
}

int PlanetInput::GetRequiredPanTouchCount() {
    return Ormlyn_AccessibilityManager::IsEnabled() ? 2 : 1;
}

// Read afresh by the handlers, as its conditions can change between two gestures. The catch-up is
// asked about apart from the ticking, so that a world which ticks while it catches up still takes
// no input.
bool PlanetInput::TakesInput() const {
    return IsActiveAndEnabled() && GameWorld::sAllowUserInput && GameWorld::Instance->IsTicking() &&
           !GameWorld::IsCatchingUp();
}

void PlanetInput::OnFrame() {
    // The limit depends on the latch itself. Without the reader two fingers set it, as 2 > 1; from
    // then on the limit is 0, so one finger left over still holds it, as 1 > 0, and it drops in a
    // frame with no touch. With the reader it takes three fingers to set it.
    m_WaitForFingersOffScreen =
        Input::TouchCount() > (m_WaitForFingersOffScreen ? 0 : GetRequiredPanTouchCount());
    const bool isHomeClick =
        Input::WasPointerReleased() && Input::IsKeyHeld(Qt::Key_Alt) && Input::IsKeyHeld(Qt::Key_Control);
    if (isHomeClick && Ormlyn_AccessibilityManager::IsEnabled()) {
        ReturnToBase();
    }
    const float wheel = TakesInput() ? Input::WheelDelta() : 0;
    // Just the sign of the wheel counts: deltas of 120 and 3 both give 0.5, and -3 gives -0.5.
    // Zero is sorted out first, because copysign would turn it into a full step.
    m_Camera->ChangeZoom(wheel == 0 ? 0 : std::copysign(WHEEL_ZOOM_STEP, wheel));
}

// Null stands for a point that misses the ground, a cell without a region and a region on the
// map's border alike, so callers treat the three as empty space.
LandscapeTile* PlanetInput::GetLandscapeTileUnderMouse(QVector2D screen) const {
    const std::optional<QVector3D> ground = m_Camera->GroundUnder(screen);
    if (!ground) {
        return nullptr;
    }
    const QPoint cell = HexGrid::CellAt(*ground);
    LandscapeTile* region = GameWorld::Instance->GetTile(cell.x(), cell.y());
    return region && !region->IsOnMapBorder() ? region : nullptr;
}

void PlanetInput::OnTap(const Gesture& gesture) {
    if (!TakesInput() || Ormlyn_AccessibilityManager::IsEnabled()) {
        return;
    }
    GameWorldScreen* hud = GameWorldScreen::Instance;
    LandscapeTile* target = GetLandscapeTileUnderMouse(gesture.m_Position);
    // Comes before the check for connection mode, so a tap on empty space clears the selection in
    // that mode too.
    if (!target || !target->CanBeSelected()) {
        GameWorld::Instance->SelectTile(nullptr);
    } else if (hud && hud->GetConnectionModeStatus()) {
        // In connection mode an unsuitable region is passed over: it is neither linked nor
        // selected.
        if (hud->IsValidConnectionTarget(target)) {
            ToggleLink(*hud, *target);
        }
    } else {
        ScreenSystem::ShowBottomMenu(true);
        GameWorld::Instance->SelectTile(target);
        m_Camera->CenterOnTile(target->xPos, target->yPos, true);
    }
}

// With the screen reader, a three-finger tap or a click with Alt and Control leads home.
void PlanetInput::ReturnToBase() {
    // Not from under a window, a dialog or the guide's page, which keep the reader's focus.
    const bool isCovered = ScreenSystem::IsAnyWindowOpen() || ScreenSystem::IsConfimartionWindowOpen() ||
                           ScreenSystem::IsTutorialWindowOpen();
    // An open bottom menu stops this way home, whereas FocusBase closes the menu and goes on.
    if (TakesInput() && !BottomMenu::IsOpen() && !isCovered) {
        LandscapeTile* base = GameWorld::Instance->GetCenterTile();
        m_Camera->CenterOnTile(base->xPos, base->yPos, false);
        GameWorld::Instance->SelectTile(base);
    }
}

void PlanetInput::FocusBase() {
    const bool isCovered = ScreenSystem::IsAnyWindowOpen() || ScreenSystem::IsConfimartionWindowOpen();
    if (!TakesInput() || isCovered) {
        return;
    }
    if (BottomMenu::IsOpen()) {
        BottomMenu::Show(false);
    }
    LandscapeTile* base = GameWorld::Instance->GetCenterTile();
    m_Camera->CenterOnTile(base->xPos, base->yPos, false);
    const SceneObject* pivot = base->GetPivotAttachPoint();
    // The pivot or an element above it may be absent; then the camera still moves and the focus
    // stays where it was.
    if (auto* element = pivot ? pivot->GetComponentInParents<Ormlyn_BaseElement>() : nullptr) {
        element->SelectItem(true);
    }
}

void PlanetInput::OnSwipe(const Gesture& gesture) {
    const bool isPan =
        gesture.m_TouchCount == GetRequiredPanTouchCount() && !m_WaitForFingersOffScreen && !m_LongTapActive;
    // While the reader is active over an open menu, swipes leave the map alone.
    const bool isReadingMenu = Ormlyn_AccessibilityManager::IsActive() && BottomMenu::IsOpen();
    if (isPan && TakesInput() && !isReadingMenu && !gesture.m_DeltaPosition.isNull()) {
        m_Camera->Pan(gesture.m_DeltaPosition);
    }
}

void PlanetInput::OnPinch(const Gesture& gesture) {
    // The number of fingers and the reader play no part here. On a screen of 1080 by 1920, a pinch
    // delta of 108 changes the zoom by 0.1.
    if (TakesInput()) {
        // Fingers spread by the screen's short side zoom from farthest to closest, at any frame rate.
        m_Camera->ChangeZoom(gesture.m_PinchDelta /
                             static_cast<float>(std::min(Display::Width(), Display::Height())));
    }
}

void PlanetInput::OnLongTapStart(const Gesture& gesture) {
    if (!IsActiveAndEnabled() || gesture.m_TouchCount != GetRequiredPanTouchCount()) {
        return;
    }
    // Set before the region is looked up, so that a long press over empty land also keeps OnSwipe
    // from panning until it ends.
    m_LongTapActive = true;
    LandscapeTile* region = GetLandscapeTileUnderMouse(gesture.m_Position);
    if (region && region->GetBuilding() && !region->IsMainBase()) {
        GameWorldScreen::ShowBuildingDestructionPopUp(region);
    }
}

void PlanetInput::OnLongTapEnd(const Gesture&) {
    // The exchange clears the flag and tells whether the start was accepted. The end of a press
    // that was turned away, say for its number of fingers, thus removes no popup.
    if (std::exchange(m_LongTapActive, false)) {
        GameWorldScreen::RemoveBuildingDestructionPopup();
    }
}
