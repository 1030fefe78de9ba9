/*
 * Steers the space map's view by moving a helper object that the camera rig glides after. Each
 * frame one rule places the helper: held on the ship during the jump-in, stepping after the
 * travelling ship, kept within the roaming area, or gliding to a chosen object. Gestures and
 * outside calls move the helper directly or change the flags and the target that this choice
 * reads. Zoom is separate from all that and ends in the camera's orthographic size or its local z.
 */
#include "space/map/SpaceMapCamera.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/StrategyCamera.h"
#include "platform/render/Transform.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/widgets/Widget.h"
#include "space/SpaceSupport.h"
#include "space/map/SpaceMap.h"
#include "space/objects/SpaceObject.h"
#include "space/ship/ColonyShip.h"
#include "ui/ScreenSystem.h"

namespace {

constexpr QVector3D FOLLOW_OFFSET{1, 7, 0};
constexpr float CENTERING_RATE = 1.5f;
constexpr float CENTERED_WITHIN = 0.001f;
constexpr float SMOOTHING_PAUSE = 0.5f;
constexpr float ROAMING_MARGIN = 25;
/// A swipe across the screen's short side pans by this many steps, and a step grows with the zoom level.
constexpr float PAN_STEPS_PER_SCREEN = 630;
constexpr float PAN_STEP = 0.08f;
// At zoom 0 a step is 0.08 and at zoom 1 it is 0.13, so a swipe over the whole short side moves
// the helper by about 50 or 82 units.
constexpr float PAN_STEP_PER_ZOOM = 0.05f;
constexpr float WHEEL_STEP_PORTRAIT = 0.5f;
constexpr float WHEEL_STEP_LANDSCAPE = 0.75f;

/// One finger belongs to the screen reader.
int GetRequiredPanTouchCount() {
    return Ormlyn_AccessibilityManager::IsEnabled() ? 2 : 1;
}

}  // namespace

void SpaceMapCamera::OnCreate() {
    SetZoomLevel(space::HasShipEverJumpedIn() ? 0.5f : 0);
    Gestures::OnSwipeStart.Subscribe(this, &SpaceMapCamera::OnSwipeStart);
    Gestures::OnSwipe.Subscribe(this, &SpaceMapCamera::OnSwipe);
    Gestures::OnPinch.Subscribe(this, &SpaceMapCamera::OnPinch);
    // Arrival only stops the following; the next frame falls through to the later rules in
    // OnFrame.
    ColonyShip::EventDestinationArrival.Subscribe(this,
                                                  [this](SpaceObject*) { m_FollowingColonyShip = false; });
}

void SpaceMapCamera::OnFrame() {
    const ColonyShip& ship = *SpaceMap::GetColonyShip();
    // Set before any rule runs, because CenterOn and CenterOnShip refuse ordinary calls for as
    // long as it holds.
    m_OverrideActive = ship.IsJumpingIn() || !space::HasShipEverJumpedIn();
    if (m_OverrideActive) {
        // Passing true gets past the override set just above. The call also clears the pan target,
        // so no glide left from before resumes after the jump-in.
        CenterOn(ship.GetCameraFocusPoint(), true);
    } else if (m_FollowingColonyShip) {
        // Following outranks a pan target, which waits until the following ends.
        StepTowards(ship.GetPosition() + FOLLOW_OFFSET);
    } else if (!m_PanToTarget) {
        LimitFollowHelperToBounds();
    } else if (Input::IsPointerHeld() && Widget::At(Input::PointerPosition())) {
        // A finger held on a control, such as the card of the object that the map glides to, holds the view
        // still under it; the glide goes on once it is lifted.
        Transform(m_FollowHelper).SetPosition(m_RTSCamera->Focus() - m_RTSCamera->lookOffset);
    } else if (StepTowards(m_PanToTarget->GetPosition() + m_SpaceObjectOffset)) {
        // From the next frame on the bounds apply again. The default object offset of 10 is less
        // than the roaming margin of 25, so they do not pull the view back.
        m_PanToTarget = nullptr;
    }
    ZoomByWheel();
}

void SpaceMapCamera::SetZoomLevel(float level) {
    // The screen reader overrides whatever level is asked for, so pinches and the wheel change
    // nothing while it is on.
    m_ZoomLevel = Ormlyn_AccessibilityManager::IsEnabled() ? 1 : Clamp01(level);
    const bool isPortrait = ScreenSystem::IsInPortraitOrientation();
    if (m_PlanetCamera->orthographic) {
        m_PlanetCamera->orthographicSize =
            isPortrait ? Lerp(m_PlanetCamMinZoom_Portrait, m_PlanetCamMaxZoom_Portrait, m_ZoomLevel)
                       : Lerp(m_PlanetCamMinZoom_Landscape, m_PlanetCamMaxZoom_Landscape, m_ZoomLevel);
        return;
    }
    // The ends are swapped against the orthographic case, since a smaller z is the wider view:
    // with the portrait defaults, level 0 gives 10, level 0.5 gives 2.5 and level 1 gives -5.
    const float z = isPortrait
                        ? Lerp(m_PlanetCamMaxDist_Portrait, m_PlanetCamMinDist_Portrait, m_ZoomLevel)
                        : Lerp(m_PlanetCamMaxDist_Landscape, m_PlanetCamMinDist_Landscape, m_ZoomLevel);
    Transform camera(m_PlanetCamera);
    const QVector3D place = camera.LocalPosition();
    camera.SetLocalPosition({place.x(), place.y(), z});
}

void SpaceMapCamera::CenterOn(QVector3D point, bool ignoreOverride) {
    if (ignoreOverride || !m_OverrideActive) {
        // Without this a glide in progress would carry the helper off again on the next frame.
        m_PanToTarget = nullptr;
        Transform(m_FollowHelper).SetPosition(point);
    }
}

void SpaceMapCamera::CenterOnShip(bool ignoreOverride, bool instant) {
    if (m_OverrideActive && !ignoreOverride) {
        return;
    }
    if (instant) {
        m_RTSCamera->smoothing = false;
        // The rig needs a while without smoothing to reach the new place, and then glides as
        // before.
        CallAfter(SMOOTHING_PAUSE, [this] { m_RTSCamera->smoothing = true; });
    }
    CenterOn(SpaceMap::GetColonyShip()->GetPosition() + m_CenterOffset, true);
}

void SpaceMapCamera::PanTo(SpaceObject* object) {
    m_PanToTarget = object;
}

bool SpaceMapCamera::StepTowards(QVector3D point) {
    Transform helper(m_FollowHelper);
    // Each step covers a share of the distance left, 0.025 at 60 frames a second, so the helper
    // slows as it nears the point. That is why arrival is judged by a small distance and not by
    // equality.
    helper.SetPosition(Lerp(helper.Position(), point, FrameClock::Delta() * CENTERING_RATE));
    return helper.Position().distanceToPoint(point) <= CENTERED_WITHIN;
}

void SpaceMapCamera::LimitFollowHelperToBounds() {
    QPolygonF visible;
    for (const SpaceObject* object : SpaceMap::GetAllSpaceObjects()) {
        if (!object->IsHidden()) {
            visible.append(object->GetPosition().toPointF());
        }
    }
    // With objects from x = 0 to x = 40 the helper may roam from -25 to 65. If nothing is visible
    // the rectangle is empty at the origin, which leaves 25 units each way round it.
    const QRectF bounds =
        visible.boundingRect().adjusted(-ROAMING_MARGIN, -ROAMING_MARGIN, ROAMING_MARGIN, ROAMING_MARGIN);
    Transform helper(m_FollowHelper);
    const QPointF at = helper.Position().toPointF();
    // Going through QPointF drops the z, so the helper ends in the plane z = 0.
    helper.SetPosition(QVector3D(QPointF(std::clamp(at.x(), bounds.left(), bounds.right()),
                                         std::clamp(at.y(), bounds.top(), bounds.bottom()))));
}

bool SpaceMapCamera::TakesInput() const {
    return IsActiveAndEnabled() && SpaceMap::sAllowUserInput;
}

float SpaceMapCamera::ShortScreenSide() const {
    return ScreenSystem::IsInPortraitOrientation() ? m_PlanetCamera->PixelWidth()
                                                   : m_PlanetCamera->PixelHeight();
}

void SpaceMapCamera::OnSwipeStart(const Gesture& gesture) {
    m_SwipeValid = gesture.m_TouchCount == GetRequiredPanTouchCount();
    // The player's swipe takes over from the automatic movement, whatever the finger count.
    m_FollowingColonyShip = false;
    m_PanToTarget = nullptr;
}

void SpaceMapCamera::OnSwipe(const Gesture& gesture) {
    if (!TakesInput()) {
        return;
    }
    // Once the finger count has been wrong the swipe stays invalid until a new one starts, so
    // adding or lifting a finger midway cannot resume the pan.
    m_SwipeValid = m_SwipeValid && gesture.m_TouchCount == GetRequiredPanTouchCount();
    if (m_SwipeValid) {
        const float step =
            PAN_STEPS_PER_SCREEN / ShortScreenSide() * (PAN_STEP + PAN_STEP_PER_ZOOM * m_ZoomLevel);
        Transform helper(m_FollowHelper);
        // The helper moves against the finger, which makes the map seem to go along with it.
        helper.SetPosition(helper.Position() - QVector3D(gesture.m_DeltaPosition * step));
    }
}

void SpaceMapCamera::OnPinch(const Gesture& gesture) {
    if (TakesInput()) {
        // The rest of a swipe that turned into a pinch must not pan as well.
        m_SwipeValid = false;
        SetZoomLevel(m_ZoomLevel - gesture.m_PinchDelta / ShortScreenSide());
    }
}

void SpaceMapCamera::ZoomByWheel() {
    if (Input::WheelDelta() != 0 && TakesInput() && !Widget::At(Input::PointerPosition())) {
        const float step =
            ScreenSystem::IsInPortraitOrientation() ? WHEEL_STEP_PORTRAIT : WHEEL_STEP_LANDSCAPE;
        // Only the sign of the wheel counts. From 0, landscape goes to 0.75 and then, clamped, to
        // 1.
        SetZoomLevel(m_ZoomLevel - std::copysign(step, Input::WheelDelta()));
    }
}
