#pragma once

#include <QVector2D>
#include <QVector3D>

#include "platform/scene/Component.h"
#include "world/GameWorld.h"

class CameraShake;
class SceneCamera;
class StrategyCamera;

/// Moves the planet's camera: zooming, panning within reach of explored land, centring on a region, and
/// shaking. The rig glides after a follow point on the ground, and this class only ever moves that point.
class PlanetCamera : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_REF(SceneCamera, m_GameCamera)
    SCENE_REF(StrategyCamera, m_RTSCamera)
    SCENE_REF(CameraShake, m_CameraShake)
    SCENE_REF(SceneObject, m_FollowHelper)
    SCENE_FIELD(float, m_CameraPanSpeed, 0.25f)
    SCENE_FIELD(float, m_CameraPanMoveDampening, 12)
    /// How far the middle of the view may stray from the nearest explored region.
    SCENE_FIELD(float, maxCameraBoundingDistance, 60)
    /// From the follow point to the middle of the view.
    SCENE_FIELD(QVector3D, cameraHelperOffset, QVector3D(30, 0, 30))

    /// The whole range is 1, and positive is closer.
    void ChangeZoom(float amount);
    /// Sets distance and tilt from the zoom level and the screen's orientation.
    void ApplyZoomChanges();
    /// Drags the map by a finger's movement in pixels.
    void Pan(QVector2D movement);
    void CenterOnTile(int x, int y, bool menuOffset);
    /// Ends any glide.
    void Snap();
    void Shake(GameWorld::EShake kind);
    /// The point of the ground under a point of the screen.
    std::optional<QVector3D> GroundUnder(QVector2D screen) const;

private:
    QVector3D FollowPoint() const;
    void MoveFollowPoint(const QVector3D& position);
    QVector3D LimitToVisibleArea(const QVector3D& target) const;
    QVector2D ClearOfMenu(QVector2D screen) const;

    /// 1 is the closest.
    float m_ZoomLevel = 1;
};
