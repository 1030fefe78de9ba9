#pragma once

#include <QVector3D>

/// The geometry of a link's arrow: a part of a circle that bulges upward between two points, the flatter the
/// farther they are apart. Its own space has the origin midway between them, z towards the supplier and y up.
class LinkArc {
public:
    explicit LinkArc(float distance);

    /// The number of spacings between the pieces from one end to the other.
    int PieceCount() const { return m_PieceCount; }
    float OpeningAngle() const { return m_OpeningAngle; }
    /// Degrees a second, so that long and short arrows seem to move alike.
    float Speed() const { return m_AnimSpeed; }

    /// These take the degrees travelled from the supplier; the receiver lies at the opening angle.
    QVector3D PositionAt(float travelled) const;
    QVector3D EulerAnglesAt(float travelled) const;

private:
    float AngleAt(float travelled) const;

    float m_OpeningAngle;
    float m_Radius;
    float m_AnimSpeed;
    int m_PieceCount;
};
