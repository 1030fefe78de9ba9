#pragma once

#include <QVector3D>

#include "platform/scene/Component.h"

/// Keeps its node at a distance and tilt from a target that it glides after.
class StrategyCamera : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_OPTIONAL_REF(SceneObject, followTarget)
    /// From the target to the point in the middle of the view.
    SCENE_FIELD(QVector3D, lookOffset, QVector3D())
    /// The heading in degrees; 0 looks along +z.
    SCENE_FIELD(float, yaw, 0)
    /// World units for each unit of `distance`, so that a long lens can stand further back.
    SCENE_FIELD(float, distanceScale, 1)

    SCENE_FIELD(float, distance, 60)
    SCENE_FIELD(float, minDistance, 0)
    SCENE_FIELD(float, maxDistance, 1000)
    /// Degrees below the horizon.
    SCENE_FIELD(float, tilt, 0)
    SCENE_FIELD(float, minTilt, 0)
    SCENE_FIELD(float, maxTilt, 89)
    /// The higher, the closer the view stays to a moving target.
    SCENE_FIELD(float, moveDampening, 7)
    SCENE_FIELD(float, zoomDampening, 8)
    SCENE_FIELD(bool, smoothing, true)

    /// Ends any glide: the view is at once where it is heading.
    void Snap() { Approach(1, 1); }
    /// The point in the middle of the view now, which trails the target while it glides.
    QVector3D Focus() const { return m_Focus; }

protected:
    void OnStart() override { Snap(); }
    void OnLateFrame() override;

private:
    void Approach(float moveShare, float zoomShare);

    QVector3D m_Focus;
    float m_Distance = 0;
    float m_Tilt = 0;
};
