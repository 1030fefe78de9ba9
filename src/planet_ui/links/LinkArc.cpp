#include "planet_ui/links/LinkArc.h"

#include <QtMath>

#include "platform/scene/Maths.h"

namespace {

/// Buildings this far apart get a half circle.
constexpr float HALF_CIRCLE_DISTANCE = 20;
constexpr float DEGREES_LOST_PER_UNIT = 3;
constexpr float MIN_OPENING_ANGLE = 100;
constexpr float PIECE_SPACING = 2.5f;
constexpr int MIN_PIECE_COUNT = 3;
/// 15 degrees a second over a distance of 30.
constexpr float SPEED_TIMES_DISTANCE = 15 * 30;

}  // namespace

LinkArc::LinkArc(float distance)
    : m_OpeningAngle(
          std::max(180 - DEGREES_LOST_PER_UNIT * (distance - HALF_CIRCLE_DISTANCE), MIN_OPENING_ANGLE)),
      m_Radius(distance / 2 / std::sin(qDegreesToRadians(m_OpeningAngle / 2))),
      m_AnimSpeed(SPEED_TIMES_DISTANCE / distance),
      m_PieceCount(std::max(RoundToInt(m_Radius * qDegreesToRadians(m_OpeningAngle) / PIECE_SPACING),
                            MIN_PIECE_COUNT)) {}

float LinkArc::AngleAt(float travelled) const {
    return (180 - m_OpeningAngle) / 2 + travelled;
}

QVector3D LinkArc::PositionAt(float travelled) const {
    // The circle's centre lies below the two ends, or above them for an arc of more than 180 degrees.
    const float centreDepth = m_Radius * std::cos(qDegreesToRadians(m_OpeningAngle / 2));
    const float angle = qDegreesToRadians(AngleAt(travelled));
    return {0, m_Radius * std::sin(angle) - centreDepth, m_Radius * std::cos(angle)};
}

QVector3D LinkArc::EulerAnglesAt(float travelled) const {
    return {180, 90, AngleAt(travelled) + 90};
}
