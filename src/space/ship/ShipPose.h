#pragma once

#include <QQuaternion>
#include <QVector2D>

/// Where the colony ship is in the map plane and where its nose points, with the rules by which it
/// steers and orbits.
struct ShipPose {
    static constexpr float BASE_SPEED = 2.664f;

    QVector2D position;
    /// Degrees, anticlockwise from the map's x axis.
    float heading = 0;

    static float HeadingOf(QVector2D direction);

    /// The pose on a clockwise orbit, at a bearing (degrees) from its centre.
    static ShipPose OnOrbit(QVector2D centre, float radius, float bearing);

    /// Moves ahead and turns towards the target. The ship keeps to its base speed while it is far
    /// off course and reaches `speed` when it points straight at the target.
    void FlyTowards(QVector2D target, float speed, float seconds);

    /// This pose moved a fraction of the way to another, turning the shorter way round.
    ShipPose Blended(const ShipPose& other, float fraction) const;

    /// Nose (z) along the heading and the steering axis (x) towards the camera.
    QQuaternion Rotation() const;
};
