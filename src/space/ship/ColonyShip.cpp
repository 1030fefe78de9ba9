/*
 * Moves the colony ship each frame, either along a list of waypoints or round the object it stands
 * at. TravelToPlanet turns a route from Pathfind into m_Target and m_CurrPath; OnFrame then flies
 * towards the target until ReachWaypoint takes the next one or ends the flight, reports the
 * arrival and starts the orbit. While m_Target is set, the ship counts as travelling. A timestamp
 * saved on disabling and on loss of focus lets CatchupOfflineTravel fly the missed time through
 * the same UpdateTravel. OnEnable must run first, since starting and ending a flight use the
 * m_VisualizationHelper it spawns.
 */
#include "space/ship/ColonyShip.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/GameManager.h"
#include "foundation/TimeCheatPrevention.h"
#include "online/GameAnalytics.h"
#include "platform/audio/Audio.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/Transform.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "progression/skills/SkillSystem.h"
#include "space/SpaceSupport.h"
#include "space/hud/ShipTravelTimer.h"
#include "space/hud/SpaceMapScreen.h"
#include "space/map/SpaceMap.h"
#include "space/objects/SpaceObject.h"
#include "space/ship/ColonyShipManager.h"
#include "space/ship/ColonyShipVisualization.h"
#include "space/ship/RouteSearch.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialHighlightObject.h"
#include "tutorials/TutorialSystem.h"

using namespace space;

namespace {

constexpr float FULL_THRUST = 1;
constexpr float IDLE_THRUST = 0.5f;
constexpr float ORBIT_DEGREES_PER_SECOND = 10 / 0.033f;
constexpr float CATCH_UP_STEP = 0.03f;
// An estimate flies the route in steps of about a frame, so that it turns as the ship does.
constexpr float ESTIMATE_STEP = 1 / 60.0f;
// In seconds, for a whole route. Without this bound, a pose that never came within m_OrbitDistance
// of a waypoint would keep FlightSeconds looping for ever.
constexpr float LONGEST_ESTIMATE = 3600;

constexpr int LONGEST_CATCH_UP = 86400;
constexpr float ENGINE_FADE = 0.5f;
constexpr const char* ENGINE_SOUND = "ship_engine_loop";
constexpr const char* TRAVEL_CUE = "accessibility_shiptravel";

// Drops z: flight, arrival distances and orbits are all reckoned in the x-y plane.
QVector2D PlaceOf(const SpaceObject* object) {
    return object->GetPosition().toVector2D();
}

// Node i describes objects[i], so neighbours go in as indices and the indices that FindRoute
// returns lead straight back to objects. The list must therefore stay the same from the first loop
// to the last.
QList<SpaceObject*> Pathfind(SpaceObject* start, SpaceObject* destination) {
    const QList<SpaceObject*> objects = SpaceMap::GetAllSpaceObjects();
    QList<RouteNode> nodes;
    for (const SpaceObject* object : objects) {
        RouteNode& node = nodes.emplace_back();
        node.hidden = object->IsHidden();
        node.discovered = object->CanBeTravelledThrough();
        // Only a planet that is neither completed nor active sets this; other kinds of object
        // leave it false.
        node.barsTheUnknown = object->GetSpaceObjectType() == ESpaceObjectTypes::Planet &&
                              !object->IsCompleted() && !object->IsActivePlanet();
        for (SpaceObject* neighbour : object->GetConnectedSpaceObjects()) {
            node.neighbours.append(objects.indexOf(neighbour));
        }
    }
    QList<SpaceObject*> route;
    for (const qsizetype index : FindRoute(nodes, objects.indexOf(start), objects.indexOf(destination))) {
        route.append(objects[index]);
    }
    return route;
}

void KeepPlaying(const char* sound) {
    // Called on every travelling frame, so a sound that is already running must not be started
    // again.
    if (!Audio::IsPlaying(sound)) {
        Audio::Play(sound);
    }
}

void StopEngineSound() {
    Audio::Stop(ENGINE_SOUND, ENGINE_FADE);
    Audio::Stop(TRAVEL_CUE);
}

void ReportStationVisit() {
    TutorialSystem::OnSpaceStation_Arrived();
    Pellarin::SendGamePlayEvent("Space Station Arrival");
    // The exchange sets the flag and returns its old value, so the first-visit event is logged on
    // the first arrival only.
    if (!std::exchange(MapRecord().m_HasVisitedSpaceStation, true)) {
        GameAnalytics::LogFirstSpaceStationEvent();
    }
    GameAnalytics::LogSectorEnergyCellCount();
}

}  // namespace

void ColonyShip::OnCreate() {
    Object()->AddComponent<TutorialHighlightObject3D>("SpaceMap Colony Ship")->m_CameraRenderingThisObject =
        SpaceMap::GetPlanetCamera();
}

void ColonyShip::OnEnable() {
    m_VisualizationHelper = ColonyShipVisualization::SpawnSelected(m_VisibleModelHolder);
    // Comes after the spawn, because catching up clears the trails and may end the flight, both
    // through the helper. The thrusters are set last, when it is known whether the ship is still
    // on its way.
    CatchupOfflineTravel();
    m_VisualizationHelper->SetThrusterTarget(IsTraveling() ? FULL_THRUST : IDLE_THRUST);
}

void ColonyShip::OnFrame() {
    if (IsTraveling()) {
        UpdateEngineSound();
        UpdateTravel(FrameClock::Delta());
    } else if (IsOrbiting()) {
        UpdateOrbiting(FrameClock::Delta());
    }
}

void ColonyShip::OnDisable() {
    StopEngineSound();
    SaveTimestampForOfflineTravel();
}

void ColonyShip::OnFocus(bool focused) {
    // A disabled ship already has its timestamp from OnDisable. If the map was hidden at 10:00 and
    // focus went at 10:10, saving again here would lose ten minutes of flight.
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (focused) {
        CatchupOfflineTravel();
    } else {
        SaveTimestampForOfflineTravel();
    }
}

// The one place that writes m_Pose, which keeps it in step with the transform on screen.
void ColonyShip::SetPose(const ShipPose& pose) {
    m_Pose = pose;
    Transform transform(this);
    transform.SetLocalPosition(QVector3D(pose.position));
    transform.SetLocalRotation(pose.Rotation());
}

void ColonyShip::PlaceAt(SpaceObject* location, QVector2D offset) {
    // EndFlight rather than StopTraveling, so that being placed does not count as an arrival.
    EndFlight();
    StopOrbiting();
    m_CurrLocation = location;
    SetPose({PlaceOf(location) + offset, m_Pose.heading});
    // Only after the move, so that the leap itself leaves no trail.
    m_VisualizationHelper->ClearTrails();
}

float ColonyShip::GetShipSpeed() const {
    return SkillSystem::GetSkillEffectValue(SkillSystem::ESkillID::ShipSpeed) *
           ColonyShipManager::GetSelectedColonyShipData().GetSpeedModifier() * GetShipBaseSpeed();
}

QList<SpaceObject*> ColonyShip::GetPath(SpaceObject* destination) {
    SpaceMapScreen::SelectColonyShip(false);
    // In flight the waypoint ahead becomes the location, and the place just left the previous one.
    // Flying from A to B with D wanted beyond C, the location becomes B, the previous one A, and
    // the route B, C, D. The second condition keeps a repeated call from overwriting
    // m_PrevLocation with B as well.
    if (m_Target && m_Target != m_CurrLocation) {
        m_PrevLocation = std::exchange(m_CurrLocation, m_Target);
    }
    QList<SpaceObject*> route = Pathfind(m_CurrLocation, destination);
    // The route found starts after m_CurrLocation, so the waypoint ahead has to be put back in
    // front. When nothing leads to a destination other than that waypoint, the list stays empty,
    // which callers take as no route.
    if (m_Target && (!route.isEmpty() || destination == m_Target)) {
        route.prepend(m_Target);
    }
    return route;
}

qsizetype ColonyShip::CountLanesTo(SpaceObject* destination) const {
    // Unlike GetPath this leaves the location and the ship's selection as they are.
    return m_CurrLocation ? Pathfind(m_CurrLocation.get(), destination).size() : 0;
}

bool ColonyShip::TravelToPlanet(SpaceObject* destination) {
    // The ship is already heading there: dropping the later waypoints makes this one the last.
    if (m_Target == destination) {
        m_CurrPath.clear();
        return true;
    }
    m_CurrPath = GetPath(destination);
    if (m_CurrPath.isEmpty()) {
        StopTraveling();
        return false;
    }
    // A route that leads back the way the ship came need not touch the waypoint ahead first.
    if (IsTraveling() && m_CurrPath.value(1) == m_PrevLocation) {
        m_CurrPath.removeFirst();
    }
    m_Target = m_CurrPath.takeFirst();
    // Forces new estimates at the next stop. Otherwise a ship coming back to the same object could
    // offer times reckoned from its former place on the orbit.
    m_EstimatesFrom.clear();
    StopOrbiting();
    Audio::Play("ship_engine_up");
    SpaceMapScreen::ShowTravelTimer(true);
    ReportRemainingTime();
    ActivateThrusters();
    return true;
}

float ColonyShip::GetEstimatedTravelTimeToSpaceObject(SpaceObject* destination) {
    // In flight nothing is cached, as the pose changes with each frame. GetPath makes the waypoint
    // ahead the location here too, even though the player has only asked for a time.
    if (IsTraveling()) {
        return FlightSeconds(GetPath(destination), m_Pose);
    }
    // While the ship circles, each destination is estimated once, from where the ship is when it is first
    // asked for: the offer then says the same time however often it is heard.
    if (m_EstimatesFrom != m_CurrLocation || m_EstimatesAtSpeed != GetShipSpeed()) {
        m_EstimatesFrom = m_CurrLocation;
        m_EstimatesAtSpeed = GetShipSpeed();
        m_Estimates.clear();
    }
    const auto known = m_Estimates.find(destination);
    return known != m_Estimates.end()
               ? known->second
               : m_Estimates[destination] = FlightSeconds(GetPath(destination), m_Pose);
}

// Flies a copy of the pose, so the ship itself stays put. An empty route gives 0, and so does a
// waypoint already within the orbit distance. Time is counted in whole steps: 120 steps make 2
// seconds. The limit covers the route as a whole, so once it is reached the remaining waypoints
// add nothing.
float ColonyShip::FlightSeconds(const QList<SpaceObject*>& route, ShipPose pose) const {
    const float speed = GetShipSpeed();
    float seconds = 0;
    for (const SpaceObject* waypoint : route) {
        const QVector2D place = PlaceOf(waypoint);
        while (pose.position.distanceToPoint(place) > m_OrbitDistance && seconds < LONGEST_ESTIMATE) {
            pose.FlyTowards(place, speed, ESTIMATE_STEP);
            seconds += ESTIMATE_STEP;
        }
    }
    return seconds;
}

void ColonyShip::ReportRemainingTime() const {
    // m_CurrPath holds only what follows the target, so the target is put in front. It must be
    // set, since FlightSeconds reads its position.
    ShipTravelTimer::SetRemainingTime(FlightSeconds(QList<SpaceObject*>{m_Target} + m_CurrPath, m_Pose));
}

void ColonyShip::UpdateTravel(float seconds) {
    const float speed = GetShipSpeed();
    ShipPose pose = m_Pose;
    pose.FlyTowards(PlaceOf(m_Target), speed, seconds);
    SetPose(pose);
    // The same distance ends a leg in FlightSeconds, so estimate and flight turn towards the next
    // waypoint at the same point. ReachWaypoint may clear m_Target, so a caller that loops has to
    // check IsTraveling before each further step.
    if (pose.position.distanceToPoint(PlaceOf(m_Target)) <= m_OrbitDistance) {
        ReachWaypoint();
    }
}

void ColonyShip::ReachWaypoint() {
    // Must precede StopTraveling, which reports m_CurrLocation as the place of arrival. Waypoints
    // on the way change the location too, but raise no arrival.
    m_PrevLocation = std::exchange(m_CurrLocation, m_Target);
    if (m_CurrPath.isEmpty()) {
        StopTraveling();
        StartOrbiting();
    } else {
        m_Target = m_CurrPath.takeFirst();
    }
}

// Ends the flight without telling anyone; StopTraveling adds the discovery and the arrival.
void ColonyShip::EndFlight() {
    m_Target = nullptr;
    m_CurrPath.clear();
    StopEngineSound();
    SpaceMapScreen::ShowTravelTimer(false);
    SpaceMapScreen::SetDestinationSelectionMode(false);
    DeactivateThrusters();
}

void ColonyShip::StopTraveling() {
    EndFlight();
    SpaceObject* location = m_CurrLocation;
    // An undiscovered object is revealed by the visit only if at least one neighbour can be
    // travelled through.
    if (!location->IsDiscovered() &&
        std::ranges::any_of(location->GetConnectedSpaceObjects(), &SpaceObject::CanBeTravelledThrough)) {
        SpaceMap::CancelSelection();
        location->SetDiscovered(true);
    }
    TriggerEventDestinationArrival(location);
}

void ColonyShip::TriggerEventDestinationArrival(SpaceObject* object) {
    EventDestinationArrival.Raise(object);
    StartTask(TellArrival(object));
    if (!object->m_ForceTutorialOnArrival.isEmpty()) {
        Pellarin::ForceSetTutorial(object->m_ForceTutorialOnArrival, true, true, true);
    }
    TutorialSystem::OnSpaceObject_Arrived(object->m_UniqueID);
    Pellarin::SendGamePlayEvent("Space Object Arrival", object->m_UniqueID);
    switch (object->GetSpaceObjectType()) {
        case ESpaceObjectTypes::AsteroidField: TutorialSystem::OnAsteroidField_Arrived(); break;
        case ESpaceObjectTypes::SpaceStation: ReportStationVisit(); break;
        default: SpaceMapScreen::TriggerResearchReminders();
    }
    // Saved last, after the listeners and the tutorials have had their turn at the arrival.
    SpaceMap::Instance->SavePlayerData();
}

Task ColonyShip::TellArrival(QPointer<SpaceObject> object) {
    // A screen that has just opened, or a reader that has just been resumed, places its focus within a few
    // frames; the reading of that focus may say the arrival itself.
    constexpr int MOST_FRAMES = 30;
    for (int frame = 0; frame < MOST_FRAMES && !Ormlyn_AccessibilityManager::GetCurrentFocusObject();
         ++frame) {
        co_await NextFrame();
    }
    // The pointer turns null if the object was destroyed during the frames waited. The focus is
    // then read afresh, as it may have changed meanwhile.
    if (!object) {
        co_return;
    }
    // With the focus on the object, its own reading says that the ship is there, unless it has just said so.
    SceneObject* focus = Ormlyn_AccessibilityManager::GetCurrentFocusObject();
    if (focus && focus->GetComponentInParents<SpaceObject>() == object) {
        Ormlyn_AccessibilityManager::SelectElement(focus, true);
    } else {
        Ormlyn_AccessibilityManager::SayInTurn(object->GetSpaceObjectName() + ", " +
                                               space::Text("@A_YourColonyShipIsHere"));
    }
}

void ColonyShip::StartOrbiting() {
    if (m_CurrLocation) {
        const QVector2D centre = PlaceOf(m_CurrLocation);
        // The bearing runs from the centre to the ship, so the orbit begins on the side where the
        // ship came in. The update of 0 seconds puts it on the circle at once, with the turn still
        // to come.
        m_OrbitHelper = Orbit{centre, ShipPose::HeadingOf(m_Pose.position - centre)};
        UpdateOrbiting(0);
    }
}

void ColonyShip::UpdateOrbiting(float seconds) {
    // Needs a running orbit: the optional is read without a check.
    Orbit& orbit = *m_OrbitHelper;
    // Reaches 1 after one second of orbiting.
    orbit.blend = Clamp01(orbit.blend + seconds);
    // At the default rate of 0.08 this is about 24 degrees a second, a full round in about 15
    // seconds. The remainder keeps the bearing between -360 and 360, so that it does not lose
    // precision as the rounds add up.
    orbit.bearing =
        std::fmod(orbit.bearing - m_RadianRotationRate * ORBIT_DEGREES_PER_SECOND * seconds, 360.0f);
    ShipPose pose = ShipPose::OnOrbit(orbit.centre, m_OrbitDistance, orbit.bearing);
    // Only the heading is blended, starting from that of the frame before; the position stays
    // exactly on the circle.
    pose.heading = m_Pose.Blended(pose, orbit.blend).heading;
    SetPose(pose);
}

void ColonyShip::SaveTimestampForOfflineTravel() {
    // The save is gone before the ship when the whole scene is taken down.
    if (SaveGame::saveGame) {
        MapRecord().m_ShipTravelTimestamp = TimeCheatPrevention::GetTimeStamp();
        MapRecord().Save();
        GameManager::SavePreferencesSoon();
    }
}

void ColonyShip::CatchupOfflineTravel() {
    if (IsTraveling() && !MapRecord().m_ShipTravelTimestamp.isEmpty()) {
        const double missed = TimeCheatPrevention::GetSecondsSinceTimeStamp(MapRecord().m_ShipTravelTimestamp,
                                                                            LONGEST_CATCH_UP);
        // One missed second makes 34 steps, as 33.3 is rounded up. Small steps are needed because
        // UpdateTravel looks for the waypoint only after moving: one long step could fly past it.
        // Arrival ends the loop early.
        for (int steps = CeilToInt(missed / CATCH_UP_STEP); steps > 0 && IsTraveling(); --steps) {
            UpdateTravel(CATCH_UP_STEP);
        }
        m_VisualizationHelper->ClearTrails();
        if (IsTraveling()) {
            ReportRemainingTime();
        }
    }
    // Renewed even when nothing was flown, so that the next catch-up does not count the same
    // stretch twice.
    SaveTimestampForOfflineTravel();
}

void ColonyShip::UpdateEngineSound() const {
    KeepPlaying(ENGINE_SOUND);
    if (Ormlyn_AccessibilityManager::IsEnabled()) {
        KeepPlaying(TRAVEL_CUE);
    }
}

void ColonyShip::ActivateThrusters() {
    m_VisualizationHelper->SetThrusterTarget(FULL_THRUST);
}

void ColonyShip::DeactivateThrusters() {
    m_VisualizationHelper->SetThrusterTarget(IDLE_THRUST);
}

void ColonyShip::ShowShipSelector(bool show) {
    m_VisualizationHelper->ShowShipSelector(show);
}
