#pragma once

#include <QVector3D>

#include "platform/scene/Component.h"

class SceneCamera;
class SpaceObject;
class StrategyCamera;
struct Gesture;

/// The view of the space map. A rig glides after a helper object, which the player pans, and which follows
/// the ship or drifts to the selection of its own accord.
class SpaceMapCamera : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(StrategyCamera, m_RTSCamera)
    /// It sits on the rig, and zooms by moving along its z.
    SCENE_REF(SceneCamera, m_PlanetCamera)
    SCENE_REF(SceneObject, m_FollowHelper)
    /// The camera's z in the closest and in the widest view.
    SCENE_FIELD(float, m_PlanetCamMaxDist_Portrait, 10)
    SCENE_FIELD(float, m_PlanetCamMinDist_Portrait, -5)
    SCENE_FIELD(float, m_PlanetCamMaxDist_Landscape, 15)
    SCENE_FIELD(float, m_PlanetCamMinDist_Landscape, 5)
    /// The half height of an orthographic camera's view in the closest and in the widest view.
    SCENE_FIELD(float, m_PlanetCamMaxZoom_Portrait, 14)
    SCENE_FIELD(float, m_PlanetCamMinZoom_Portrait, 8)
    SCENE_FIELD(float, m_PlanetCamMaxZoom_Landscape, 8)
    SCENE_FIELD(float, m_PlanetCamMinZoom_Landscape, 4)
    /// Where the helper stands from the ship, and from an object, when the view is centred on it.
    SCENE_FIELD(QVector3D, m_CenterOffset, QVector3D(2, 7, 0))
    SCENE_FIELD(QVector3D, m_SpaceObjectOffset, QVector3D(0, 10, 0))

    /// From 0, the closest view, to 1. With the screen reader on it is always the widest.
    void SetZoomLevel(float level);
    float ZoomLevel() const { return m_ZoomLevel; }

    /// Puts the helper on the point at once. While the ship jumps in the camera is held on it, and only a
    /// call that ignores this override moves it.
    void CenterOn(QVector3D point, bool ignoreOverride);
    /// `instant` also skips the rig's glide.
    void CenterOnShip(bool ignoreOverride, bool instant);
    void PanTo(SpaceObject* object);
    void SetCameraFollowColonyShip(bool follow) { m_FollowingColonyShip = follow; }

private:
    void OnCreate() override;
    void OnFrame() override;

    /// One smooth step; true once the helper is there.
    bool StepTowards(QVector3D point);
    void LimitFollowHelperToBounds();
    bool TakesInput() const;
    /// In pixels.
    float ShortScreenSide() const;
    void OnSwipeStart(const Gesture& gesture);
    void OnSwipe(const Gesture& gesture);
    void OnPinch(const Gesture& gesture);
    void ZoomByWheel();

    SceneRef<SpaceObject> m_PanToTarget;
    float m_ZoomLevel = 0;
    bool m_OverrideActive = false;
    bool m_SwipeValid = false;
    bool m_FollowingColonyShip = false;
};
