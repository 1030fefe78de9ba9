// The colony ship's way into a sector and out of it.

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "platform/audio/Audio.h"
#include "platform/render/Animator.h"
#include "platform/render/StrategyCamera.h"
#include "platform/scene/FrameClock.h"
#include "space/SpaceSupport.h"
#include "space/hud/SpaceMapScreen.h"
#include "space/map/SpaceMap.h"
#include "space/map/SpaceMapCamera.h"
#include "space/objects/Wormhole.h"
#include "space/sector/Sector.h"
#include "space/ship/ColonyShip.h"

namespace {

constexpr float WARP_SOUND_DELAY = 1;
constexpr float WARP_IN_BUILD_UP = 2.25f;
constexpr float WARP_IN_DURATION = 1.35f;
constexpr float APPROACH_DURATION = 2.5f;
constexpr float LINE_UP_DURATION = 0.35f;
constexpr float WARP_OUT_BUILD_UP = 0.5f;
constexpr float WARP_OUT_DURATION = 1.25f;
constexpr float WHITE_OUT_DURATION = 1;

constexpr QVector3D FRAMING_OFFSET{0, -4, 0};
constexpr float FRAMING_DURATION = 2.5f;
constexpr float FRAMING_DAMPENING = 1;
constexpr float USUAL_DAMPENING = 5;

/// From a wormhole to its in-out point; nothing for any other object.
QVector2D InOutSide(const SpaceObject* location) {
    const auto* wormhole = qobject_cast<const Wormhole*>(location);
    return wormhole ? (wormhole->GetInOutPoint() - wormhole->GetPosition()).toVector2D() : QVector2D();
}

}  // namespace

void ColonyShip::HideColonyShip() {
    m_ColonyShipAnimator->SetTrigger("Hide");
}

QVector3D ColonyShip::GetCameraFocusPoint() const {
    // Outside the jump in, a wormhole's position plus its side gives the x and y of the in-out
    // point, with the z of the wormhole. Other objects are looked at directly.
    if (m_IsJumpingIn || !m_CurrLocation) {
        return GetPosition();
    }
    return m_CurrLocation->GetPosition() + QVector3D(InOutSide(m_CurrLocation));
}

TaskHandle ColonyShip::StartIncomingJumpEffect() {
    // A second call during the jump gets the handle of the one already running, so both callers
    // wait for the same arrival.
    if (!m_IsJumpingIn && m_CurrLocation) {
        m_IncomingJumpEffectCoroutineHandle = StartTask(JumpIn());
    }
    return m_IncomingJumpEffectCoroutineHandle;
}

TaskHandle ColonyShip::StartOutgoingJumpEffect() {
    return StartTask(JumpOut());
}

// Both jumps use the top of the orbit: an object at (20, 30) with the default distance of 6 gives
// (20, 36). With the in-out point to the right of the wormhole, a leaving ship faces right and an
// arriving one left. Without a side there is no direction to take, and the heading is 0.
// m_CurrLocation must be set.
ShipPose ColonyShip::WarpPose(bool isLeaving) const {
    const QVector2D side = InOutSide(m_CurrLocation);
    const QVector2D top = m_CurrLocation->GetPosition().toVector2D() + QVector2D(0, m_OrbitDistance);
    return {top, side.isNull() ? 0 : ShipPose::HeadingOf(isLeaving ? side : -side)};
}

Task ColonyShip::Glide(ShipPose end, float seconds) {
    // Every frame blends from this fixed start, so the progress follows the clock and not the
    // number of frames.
    const ShipPose start = m_Pose;
    const double startTime = FrameClock::Now();
    while (!FrameClock::HasReached(startTime + seconds)) {
        SetPose(start.Blended(end, static_cast<float>(FrameClock::Now() - startTime) / seconds));
        co_await NextFrame();
    }
    // The last blended frame falls short of the end, so the exact pose is set here.
    SetPose(end);
}

// Takes 1 + 2.25 + 1.35 + 2.5 = 7.1 seconds up to the orbit. Input and the reader stay off for all
// of that and come back just before the arrival is reported.
Task ColonyShip::JumpIn() {
    m_IsJumpingIn = true;
    Ormlyn_AccessibilityManager::PauseAccessibility(true);
    ScreenSystem::EnableAllUserInput(false);
    SpaceMapScreen::ShowIAPButtonConditionally();
    StopOrbiting();
    HideColonyShip();
    DeactivateThrusters();
    const ShipPose arrival = WarpPose(false);
    // The ship starts out shifted by the in-out side, already facing inwards, so the glide to the
    // arrival pose runs straight ahead. At an object that is no wormhole the shift is zero and the
    // glide stays on the spot.
    SetPose({arrival.position + InOutSide(m_CurrLocation), arrival.heading});
    m_JumpInEffet->SetActive(true);

    co_await Seconds(WARP_SOUND_DELAY);
    Audio::Play("warp_jump_01");
    co_await Seconds(WARP_IN_BUILD_UP);
    m_ColonyShipAnimator->SetTrigger("WarpIn");
    co_await Seconds(WARP_IN_DURATION);
    ActivateThrusters();
    co_await Glide(arrival, APPROACH_DURATION);

    // Only after the glide, since the orbit takes its bearing from the pose the ship has by then.
    StartOrbiting();
    DeactivateThrusters();
    m_JumpInEffet->SetActive(false);
    FrameSector();
    m_IsJumpingIn = false;
    SpaceMapScreen::ShowIAPButtonConditionally();
    ScreenSystem::EnableAllUserInput(true);
    Ormlyn_AccessibilityManager::PauseAccessibility(false, true);
    // Last, because TellArrival looks for the reader's focus and speaks, which needs the reader
    // resumed.
    TriggerEventDestinationArrival(m_CurrLocation);
}

/// Drifts to the view that the sector's author has marked, if any.
void ColonyShip::FrameSector() {
    const Sector& sector = *m_CurrLocation->GetParentSector();
    if (!sector.HasSpaceObjectWithID(SectorData::CAMERA_HELPER)) {
        return;
    }
    SpaceMapCamera* camera = SpaceMap::Instance->m_Camera;
    // The view is centred 4 below the helper object: a helper at y 10 puts it at y 6.
    camera->CenterOn(sector.GetSpaceObjectByID(SectorData::CAMERA_HELPER)->GetPosition() + FRAMING_OFFSET,
                     true);
    camera->m_RTSCamera->moveDampening = FRAMING_DAMPENING;
    // The lower dampening lasts for the 2.5 seconds of the drift. Afterwards the usual constant is
    // set, not whatever value was there before.
    camera->CallAfter(FRAMING_DURATION, [camera] { camera->m_RTSCamera->moveDampening = USUAL_DAMPENING; });
}

// Lasts 0.35 + 1 + 0.5 + 1.25 + 1 = 4.1 seconds and leaves the screen white. The caller has to
// bring in the next sector and start the jump in, which is what switches input on again.
Task ColonyShip::JumpOut() {
    m_IsJumpingOut = true;
    Ormlyn_AccessibilityManager::PauseAccessibility(true);
    // The jump and the fade take seconds in which the reader takes no input: the listener hears what happens.
    Ormlyn_AccessibilityManager::Say(space::Text("@A_HyperjumpStarted"), false);
    ScreenSystem::EnableAllUserInput(false);
    SpaceMapScreen::ShowIAPButton(false);
    Audio::PlayMusic("07_Planet_Completed");
    StopOrbiting();
    // Turns the ship towards the in-out point before the warp animation carries it off.
    co_await Glide(WarpPose(true), LINE_UP_DURATION);

    m_JumpOutEffet->SetActive(true);
    co_await Seconds(WARP_SOUND_DELAY);
    Audio::Play("warp_jump_01");
    co_await Seconds(WARP_OUT_BUILD_UP);
    m_ColonyShipAnimator->SetTrigger("WarpOut");
    co_await Seconds(WARP_OUT_DURATION);
    ScreenSystem::FadeToWhite();
    co_await Seconds(WHITE_OUT_DURATION);

    // Input stays off until the ship has jumped in on the other side.
    m_IsJumpingOut = false;
    Ormlyn_AccessibilityManager::PauseAccessibility(false);
    m_JumpOutEffet->SetActive(false);
}
