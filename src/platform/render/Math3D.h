#pragma once

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>
#include <optional>

/// Directions and helpers of the game's left-handed space: x right, y up, z away from the viewer.
namespace Vector {
inline constexpr QVector3D Zero{0, 0, 0};
inline constexpr QVector3D One{1, 1, 1};
inline constexpr QVector3D Right{1, 0, 0};
inline constexpr QVector3D Up{0, 1, 0};
inline constexpr QVector3D Forward{0, 0, 1};

/// The direction of `v`, or zero when it is too short to have one.
QVector3D Normalized(QVector3D v);
/// The point at the share `t` of the way; `t` is clamped to 0..1.
QVector3D Lerp(QVector3D from, QVector3D to, float t);
/// A step of at most `maxDistance` that never passes `to`.
QVector3D MoveTowards(QVector3D from, QVector3D to, float maxDistance);
/// The unsigned angle in degrees; 0 when either vector has no length.
float Angle(QVector3D a, QVector3D b);
}  // namespace Vector

/// Rotations in degrees. Euler angles turn about z first, then x, then y, as a Node's do.
namespace Rotation {
QQuaternion Euler(QVector3D degrees);
QQuaternion Euler(float x, float y, float z);
/// The inverse of `Euler`, each angle in [0, 360).
QVector3D ToEuler(const QQuaternion& rotation);
QQuaternion AngleAxis(float degrees, QVector3D axis);
/// Turns the forward axis onto `forward`, with the up axis as near to `up` as it can be.
QQuaternion Look(QVector3D forward, QVector3D up = Vector::Up);
QQuaternion FromTo(QVector3D from, QVector3D to);
/// Both take the short way round and clamp `t` to 0..1.
QQuaternion Slerp(const QQuaternion& from, const QQuaternion& to, float t);
QQuaternion Lerp(const QQuaternion& from, const QQuaternion& to, float t);
}  // namespace Rotation

/// The most that a matrix stretches any of the three axes.
float LargestScale(const QMatrix4x4& matrix);

/// A half line. `direction` has length 1.
struct Ray {
    QVector3D origin;
    QVector3D direction;

    QVector3D PointAt(float distance) const { return origin + direction * distance; }
    /// Where the ray meets a plane; by default the ground.
    std::optional<QVector3D> HitPlane(QVector3D normal = Vector::Up, QVector3D point = Vector::Zero) const;
    /// The distance at which the ray enters a sphere. A ray that starts inside misses it.
    std::optional<float> HitSphere(QVector3D center, float radius) const;
};
