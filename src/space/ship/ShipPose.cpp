/*
 * Moves and turns a pose in the map plane, with angles in degrees. FlyTowards goes ahead along the
 * old heading and turns afterwards, so repeated calls bend the path into a curve.
 */
#include "space/ship/ShipPose.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

constexpr float TURN_DEGREES_PER_SECOND = 119.880005f;
constexpr float ON_COURSE_DEGREES = 15;
constexpr float LONGEST_STEP = 1.5f;

QVector2D DirectionOf(float degrees) {
    const float radians = qDegreesToRadians(degrees);
    return {std::cos(radians), std::sin(radians)};
}

float ShortestTurn(float from, float to) {
    // The result lies between -180 and 180: from 350 to 10 the difference is -340, which becomes a
    // turn of 20.
    return std::remainder(to - from, 360.0f);
}

}  // namespace

float ShipPose::HeadingOf(QVector2D direction) {
    return qRadiansToDegrees(std::atan2(direction.y(), direction.x()));
}

ShipPose ShipPose::OnOrbit(QVector2D centre, float radius, float bearing) {
    // At bearing 0, to the right of the centre, the nose points straight down at -90, which is
    // clockwise.
    return {centre + DirectionOf(bearing) * radius, bearing - 90};
}

void ShipPose::FlyTowards(QVector2D target, float speed, float seconds) {
    const float offCourse = ShortestTurn(heading, HeadingOf(target - position));
    // Is 1 when dead on course and 0 from 15 degrees off; at 7.5 degrees the ship flies halfway
    // between base speed and full speed.
    const float alignment = std::max(0.0f, 1 - std::abs(offCourse) / ON_COURSE_DEGREES);
    const float step = (BASE_SPEED + (speed - BASE_SPEED) * alignment) * seconds;
    position += DirectionOf(heading) * std::min(step, LONGEST_STEP);

    const float maxTurn = TURN_DEGREES_PER_SECOND * seconds;
    // The clamp stops the turn at the target's direction instead of swinging past it.
    heading += std::clamp(offCourse, -maxTurn, maxTurn);
}

ShipPose ShipPose::Blended(const ShipPose& other, float fraction) const {
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    return {position + (other.position - position) * fraction,
            heading + ShortestTurn(heading, other.heading) * fraction};
}

QQuaternion ShipPose::Rotation() const {
    return QQuaternion::fromAxisAndAngle(0, 0, 1, heading) * QQuaternion::fromAxisAndAngle(0, 1, 0, 90);
}
