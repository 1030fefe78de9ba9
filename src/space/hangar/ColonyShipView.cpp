/*
 * Keeps one 3D hangar view, reached through Instance, whose static methods do nothing while there
 * is none. Gestures and the wheel feed SetZoom, SetTilt and RotateCameraPivot, each of which moves
 * its own part of the nested camera rig, so they don't overwrite one another. OnFrame carries on
 * what outlasts an input: the coasting after a swipe and the glide when a panel opens or closes.
 * Each of these runs on its own countdown timer and rests once that is used up.
 */
#include "space/hangar/ColonyShipView.h"

#include "platform/input/Gestures.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/Transform.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Widget.h"
#include "space/objects/SpaceStation.h"
#include "space/ship/ColonyShipPartHighlightHelper.h"
#include "space/ship/ColonyShipVisualization.h"
#include "ui/ScreenSystem.h"

namespace {

constexpr float PINCH_ZOOM_RATE = 0.1f;
constexpr float WHEEL_ZOOM_STEP = 0.15f;
// Applied before m_RotationScale: a 100 pixel swipe gives 50, which the default scale halves to
// 25.
constexpr float TURN_PER_PIXEL = 0.5f;
/// The tilt for a swipe across the screen's short side, at thirty frames a second.
constexpr float TILT_PER_SCREEN = -630 * 0.25f;
constexpr float REFERENCE_FRAME_TIME = 0.033f;
constexpr float MAX_DRAG = 20;
constexpr float PANEL_CAMERA_HEIGHT = -5;
constexpr float PANEL_MOVE_DURATION = 0.35f;

}  // namespace

void ColonyShipView::CreateColonyShipView() {
    if (!Instance) {
        Scene::Instantiate("SpaceMap/ColonyShipView");
    }
}

void ColonyShipView::DeleteColonyShipView() {
    // Instance is a QPointer and turns null once the view is deleted, after which
    // CreateColonyShipView can make a new one.
    if (Instance) {
        Instance->Object()->Destroy();
    }
}

void ColonyShipView::OnSelectedSpaceShipChanged() {
    if (Instance) {
        ColonyShipVisualization::SpawnSelected(Instance->m_ShipAttachPoint);
    }
}

void ColonyShipView::OnBottomMenuOpen(bool isOpen, bool instant) {
    if (!Instance) {
        return;
    }
    Instance->m_CameraYOffsetTarget = isOpen ? PANEL_CAMERA_HEIGHT : 0;
    Instance->m_CameraOffsetAnimTimer = instant ? 0 : PANEL_MOVE_DURATION;
    // With the timer at 0, UpdatePanelOffset returns early, so the position has to be set here.
    if (instant) {
        Transform(Instance->m_CameraTiltPivot).SetLocalPosition({0, Instance->m_CameraYOffsetTarget, 0});
    }
}

void ColonyShipView::AddHighlightHelpers(const QList<SceneObject*>& parts) const {
    for (const SceneObject* part : parts) {
        for (const MeshRenderer* renderer : part->GetComponentsInChildren<MeshRenderer>()) {
            renderer->Object()->AddComponent<ColonyShipPartHighlightHelper>()->Init(m_HighlightMaterial);
        }
    }
}

void ColonyShipView::HighlightUpgradeLevel(const QList<SceneObject*>& objects, int level, bool enable) {
    // QList::value gives null for a level outside the list, so such a level is ignored. Parts that
    // never went through AddHighlightHelpers have no helpers to find.
    if (const SceneObject* object = objects.value(level)) {
        for (ColonyShipPartHighlightHelper* helper :
             object->GetComponentsInChildren<ColonyShipPartHighlightHelper>()) {
            helper->Highlight(enable);
        }
    }
}

void ColonyShipView::EnablePivotRotation(bool enable, float angle) {
    if (!enable) {
        m_RotationDragTimer = 0;
        Transform(m_CameraPivot).SetRotation(Rotation::AngleAxis(angle, Vector::Up));
    }
}

void ColonyShipView::OnCreate() {
    // Set first, because OnSelectedSpaceShipChanged below works through Instance.
    Instance = this;
    Gestures::OnSwipe.Subscribe(this, &ColonyShipView::On_Swipe);
    Gestures::OnSwipeEnd.Subscribe(this, &ColonyShipView::On_SwipeEnd);
    Gestures::OnPinch.Subscribe(this, &ColonyShipView::OnPinchZoom);
    // Feeding the starting values through the setters puts the rig where the fields say it is.
    SetZoom(m_CurrentZoomLevel);
    SetTilt(m_RotationUpDownHelper);
    OnSelectedSpaceShipChanged();

    const SceneObject* station =
        Scene::Instantiate(SpaceStation::GetSpaceStationModelName(), m_SpaceStationRotationPivot);
    for (MeshRenderer* part : station->GetComponentsInChildren<MeshRenderer>()) {
        part->SetMaterial(m_SpaceStationMaterial);
    }
}

void ColonyShipView::OnFrame() {
    Coast();
    UpdatePanelOffset();
    // The wheel is ignored over a widget, so scrolling there doesn't zoom the scene. One unit of
    // wheel takes the level from 0.5 to 0.35, which is closer.
    if (Input::WheelDelta() != 0 && !Widget::At(Input::PointerPosition())) {
        SetZoom(m_CurrentZoomLevel - Input::WheelDelta() * WHEEL_ZOOM_STEP);
    }
}

// Zoom sets both the distance and a slight tilt. With the default fields, level 0.5 gives a
// distance of -16.5 and a tilt of 13.
void ColonyShipView::SetZoom(float level) {
    m_CurrentZoomLevel = Clamp01(level);
    Transform(m_CameraTilting)
        .SetLocalRotation(
            Rotation::Euler(Lerp(m_ZoomedInCameraTiltAngle, m_ZoomedOutCameraTiltAngle, level), 0, 0));
    Transform(m_CameraDistance)
        .SetLocalPosition({0, 0, Lerp(m_ZoomedInCameraDistance, m_ZoomedOutCameraDistance, level)});
}

void ColonyShipView::SetTilt(float degrees) {
    // The down limit must not exceed the up limit, as std::clamp requires. The clamped value is
    // stored, so a swipe past the limit builds up no excess to undo.
    m_RotationUpDownHelper = std::clamp(degrees, m_RotationDownAngleLimit, m_RotationUpAngleLimit);
    Transform(m_CameraTiltPivot).SetLocalRotation(Rotation::Euler(m_RotationUpDownHelper, 0, 0));
}

void ColonyShipView::RotateCameraPivot(float amount) {
    Transform(m_CameraPivot).Rotate(Vector::Up, amount * m_RotationScale);
}

void ColonyShipView::Coast() {
    m_RotationDragTimer -= FrameClock::Delta();
    if (m_RotationDragTimer > 0) {
        // The turn fades with the square of the time left: a drag of 20 is down to 5 at half the
        // duration. A duration of 0 never gets here, so there is no division by zero.
        const float left = m_RotationDragTimer / m_RotationDragDuration;
        RotateCameraPivot(m_RotationDrag * left * left);
    }
}

void ColonyShipView::UpdatePanelOffset() {
    if (m_CameraOffsetAnimTimer <= 0) {
        return;
    }
    const float step = FrameClock::Delta();
    m_CameraOffsetAnimTimer -= step;
    const float left = m_CameraOffsetAnimTimer;
    // Moves a growing share of the remaining way. With a step of 0.05, the first frame leaves 0.3
    // seconds and covers 0.05 / (0.05 + 0.09), about 36 percent; the last covers all, landing
    // exactly on the target.
    const float share = left > 0 ? step / (step + left * left) : 1;
    Transform pivot(m_CameraTiltPivot);
    pivot.SetLocalPosition({0, Lerp(pivot.LocalPosition().y(), m_CameraYOffsetTarget, share), 0});
}

void ColonyShipView::On_Swipe(const Gesture& gesture) {
    if (gesture.m_TouchCount != 1) {
        return;
    }
    // A new swipe takes over from any coasting.
    m_RotationDragTimer = 0;
    const auto* camera = m_CameraDistance->GetComponentInChildren<SceneCamera>();
    // Dividing by the short side makes the tilt independent of resolution: 108 pixels on a side of
    // 1080, in a frame of 0.033 seconds, tilt by -15.75 degrees.
    const float shortSide =
        ScreenSystem::IsInPortraitOrientation() ? camera->PixelWidth() : camera->PixelHeight();
    SetTilt(m_RotationUpDownHelper + gesture.m_DeltaPosition.y() / shortSide * TILT_PER_SCREEN *
                                         FrameClock::Delta() / REFERENCE_FRAME_TIME);
    RotateCameraPivot(gesture.m_DeltaPosition.x() * TURN_PER_PIXEL);
}

void ColonyShipView::On_SwipeEnd(const Gesture& gesture) {
    if (gesture.m_TouchCount == 1) {
        m_RotationDragTimer = m_RotationDragDuration;
        // A fast release is capped, so 35 coasts like 20; the sign keeps the direction.
        m_RotationDrag = std::clamp(gesture.m_DeltaPosition.x(), -MAX_DRAG, MAX_DRAG);
    }
}

void ColonyShipView::OnPinchZoom(const Gesture& gesture) {
    SetZoom(m_CurrentZoomLevel - PINCH_ZOOM_RATE * gesture.m_PinchDelta * FrameClock::Delta());
}
