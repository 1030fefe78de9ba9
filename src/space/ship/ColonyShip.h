#pragma once

#include <QVector3D>
#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "space/objects/SpaceObject.h"
#include "space/ship/ShipPose.h"

class Animator;
class ColonyShipVisualization;

/// The player's ship on the space map. It flies along the sector's lanes, orbits the object it stands at,
/// goes on travelling while the map is not shown, and warps in and out at wormholes.
class ColonyShip : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr QVector2D BESIDE_WORMHOLE{-1, -1};

    static inline Event<SpaceObject*> EventDestinationArrival;

    SCENE_REF(SceneObject, m_VisibleModelHolder)
    SCENE_REF(Animator, m_ColonyShipAnimator)
    SCENE_REF(SceneObject, m_JumpInEffet)
    SCENE_REF(SceneObject, m_JumpOutEffet)
    SCENE_FIELD(float, m_RadianRotationRate, 0.08f)
    /// The radius of an orbit, and the distance at which the ship has arrived.
    SCENE_FIELD(float, m_OrbitDistance, 6)

    /// Puts the ship beside an object, which becomes its location.
    void PlaceAt(SpaceObject* location, QVector2D offset);
    QVector3D GetPosition() const { return QVector3D(m_Pose.position); }
    /// What the camera holds on until the ship has jumped in.
    QVector3D GetCameraFocusPoint() const;

    /// False, and the ship stops, when there is no route.
    bool TravelToPlanet(SpaceObject* destination);
    /// The objects to fly through, the destination last. A ship on its way plans from the waypoint ahead,
    /// which from then on counts as its location.
    QList<SpaceObject*> GetPath(SpaceObject* destination);
    /// The lanes that a flight from the ship's location to the destination takes; 0 where none leads there.
    qsizetype CountLanesTo(SpaceObject* destination) const;
    /// Seconds to the destination; while the ship circles, the same for as long as it circles there.
    float GetEstimatedTravelTimeToSpaceObject(SpaceObject* destination);
    float GetShipSpeed() const;
    static float GetShipBaseSpeed() { return ShipPose::BASE_SPEED; }
    SpaceObject* GetTarget() const { return m_Target; }
    bool IsTraveling() const { return GetTarget() != nullptr; }
    /// Counts as an arrival at the current location.
    void StopTraveling();

    void StartOrbiting();
    void StopOrbiting() { m_OrbitHelper.reset(); }
    bool IsOrbiting() const { return m_OrbitHelper.has_value(); }

    TaskHandle StartIncomingJumpEffect();
    TaskHandle StartOutgoingJumpEffect();
    bool IsJumpingIn() const { return m_IsJumpingIn; }
    bool IsJumpingOut() const { return m_IsJumpingOut; }
    bool IsJumping() const { return m_IsJumpingIn || m_IsJumpingOut; }

    void HideColonyShip();
    void ActivateThrusters();
    void DeactivateThrusters();
    void ShowShipSelector(bool show);

    /// The object that the ship is at, or has last left.
    /// The estimates while the ship circles its location, by destination.
    QPointer<SpaceObject> m_EstimatesFrom;
    float m_EstimatesAtSpeed = 0;
    std::map<const SpaceObject*, float> m_Estimates;
    SceneRef<SpaceObject> m_CurrLocation;

private:
    struct Orbit {
        QVector2D centre;
        float bearing = 0;
        /// Grows to 1 while the ship turns from its old heading into the orbit.
        float blend = 0;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;

    void SetPose(const ShipPose& pose);
    void UpdateTravel(float seconds);
    void ReachWaypoint();
    void EndFlight();
    void UpdateOrbiting(float seconds);
    void UpdateEngineSound() const;
    /// The way from the ship through these objects, up to the orbit of the last.
    /// How long the ship takes along the route from where it is, turning as it flies.
    /// How long the ship takes along the route from the pose.
    float FlightSeconds(const QList<SpaceObject*>& route, ShipPose pose) const;
    void ReportRemainingTime() const;
    void TriggerEventDestinationArrival(SpaceObject* object);
    void SaveTimestampForOfflineTravel();
    void CatchupOfflineTravel();

    /// On the orbit's top, from the side of a wormhole or towards it.
    ShipPose WarpPose(bool isLeaving) const;
    void FrameSector();
    Task JumpIn();
    /// Says where the ship has arrived, once the screen that shows it has placed the reader's focus.
    Task TellArrival(QPointer<SpaceObject> object);
    Task JumpOut();
    Task Glide(ShipPose end, float seconds);

    ShipPose m_Pose;
    std::optional<Orbit> m_OrbitHelper;
    SceneRef<SpaceObject> m_Target;
    SceneRef<SpaceObject> m_PrevLocation;
    /// The waypoints after the target.
    QList<SpaceObject*> m_CurrPath;
    SceneRef<ColonyShipVisualization> m_VisualizationHelper;
    TaskHandle m_IncomingJumpEffectCoroutineHandle;
    bool m_IsJumpingIn = false;
    bool m_IsJumpingOut = false;
};
