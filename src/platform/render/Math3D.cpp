/*
 * Wraps Qt's vector and quaternion maths in the game's conventions and adds the cases that Qt
 * leaves open, such as vectors without a direction. Angles are degrees outside and radians only
 * within a calculation. The ray tests answer with nothing when there is no hit ahead of the
 * origin.
 */
#include "platform/render/Math3D.h"

#include <QMatrix3x3>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {
constexpr float SHORTEST_DIRECTION = 0.00001f;

// Moves an angle from atan2 into [0, 360): -90 becomes 270. A tiny negative from rounding, such as
// -0.00005, becomes 0 instead of jumping to almost 360.
float WrapDegrees(float radians) {
    const float degrees = qRadiansToDegrees(radians);
    return degrees < -0.0001f ? degrees + 360 : std::max(degrees, 0.0f);
}
}  // namespace

QVector3D Vector::Normalized(QVector3D v) {
    const float length = v.length();
    return length > SHORTEST_DIRECTION ? v / length : Zero;
}

QVector3D Vector::Lerp(QVector3D from, QVector3D to, float t) {
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

QVector3D Vector::MoveTowards(QVector3D from, QVector3D to, float maxDistance) {
    const float distance = from.distanceToPoint(to);
    // The test for 0 matters when `maxDistance` is negative: equal points would otherwise divide
    // by zero.
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

float Vector::Angle(QVector3D a, QVector3D b) {
    const float lengths = a.length() * b.length();
    if (lengths < 1e-15f) {
        return 0;
    }
    // Rounding can push the quotient just past 1, where acos would give NaN.
    return qRadiansToDegrees(std::acos(std::clamp(QVector3D::dotProduct(a, b) / lengths, -1.0f, 1.0f)));
}

QQuaternion Rotation::Euler(QVector3D degrees) {
    return QQuaternion::fromEulerAngles(degrees);
}

QQuaternion Rotation::Euler(float x, float y, float z) {
    return QQuaternion::fromEulerAngles(x, y, z);
}

QVector3D Rotation::ToEuler(const QQuaternion& rotation) {
    const QMatrix3x3 m = rotation.normalized().toRotationMatrix();
    // The cosine of the pitch, never negative, so the pitch comes out between -90 and 90 before
    // wrapping. Euler(100, 0, 0) therefore returns as (80, 180, 180), which is the same rotation.
    const float level = std::hypot(m(1, 0), m(1, 1));
    const float pitch = WrapDegrees(std::atan2(-m(1, 2), level));
    if (level < 0.0001f) {
        // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
        return {pitch, WrapDegrees(std::atan2(-m(2, 0), m(0, 0))), 0};
    }
    return {pitch, WrapDegrees(std::atan2(m(0, 2), m(2, 2))), WrapDegrees(std::atan2(m(1, 0), m(1, 1)))};
}

QQuaternion Rotation::AngleAxis(float degrees, QVector3D axis) {
    return QQuaternion::fromAxisAndAngle(axis, degrees);
}

QQuaternion Rotation::Look(QVector3D forward, QVector3D up) {
    const QVector3D direction = Vector::Normalized(forward);
    // Without a direction the result is the identity, not an invalid quaternion.
    return direction.isNull() ? QQuaternion() : QQuaternion::fromDirection(direction, up);
}

QQuaternion Rotation::FromTo(QVector3D from, QVector3D to) {
    return QQuaternion::rotationTo(from, to);
}

QQuaternion Rotation::Slerp(const QQuaternion& from, const QQuaternion& to, float t) {
    return QQuaternion::slerp(from, to, t);
}

QQuaternion Rotation::Lerp(const QQuaternion& from, const QQuaternion& to, float t) {
    return QQuaternion::nlerp(from, to, t);
}

std::optional<QVector3D> Ray::HitPlane(QVector3D normal, QVector3D point) const {
    const float approach = QVector3D::dotProduct(normal, direction);
    if (qFuzzyIsNull(approach)) {
        return std::nullopt;
    }
    // The length of `normal` cancels out here, and so does its sign, so a plane is hit from both
    // sides. From 10 above the ground with a direction of y = -0.5, the distance is -10 / -0.5 =
    // 20.
    const float distance = QVector3D::dotProduct(normal, point - origin) / approach;
    return distance >= 0 ? std::optional(PointAt(distance)) : std::nullopt;
}

std::optional<float> Ray::HitSphere(QVector3D center, float radius) const {
    const float nearest = QVector3D::dotProduct(center - origin, direction);
    // Pythagoras at the point of the ray nearest to the center, which relies on a direction of
    // length 1. With radius 5 and a center 13 ahead and 3 aside, this is 25 - 9 = 16, so the ray
    // enters at 13 - 4 = 9.
    const float halfChordSquared = radius * radius - (PointAt(nearest) - center).lengthSquared();
    if (halfChordSquared < 0) {
        return std::nullopt;
    }
    const float distance = nearest - std::sqrt(halfChordSquared);
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

float LargestScale(const QMatrix4x4& matrix) {
    // Each column is where the matrix takes one axis. Squares compare like lengths, so one root is
    // enough.
    const auto squared = [&](int axis) { return matrix.column(axis).toVector3D().lengthSquared(); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}
