#pragma once

#include <QRectF>
#include <array>

#include "platform/render/Drawable.h"

/// A layer of cloud over the ground, at the height of its node, in which circles can be cleared.
/// Its material holds a FogMask, into which the openings are written. Only the parts of the layer that hold
/// some cloud are drawn, since the rest would cost a whole picture's worth of blending for nothing.
class FogOfWar : public Drawable {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The part of the ground (x and z) where the fog can be cleared; beyond it the cloud never ends.
    SCENE_FIELD(QRectF, area, QRectF(0, 0, 100, 100))

    /// The colour deep inside the cloud, for a stage to show where an opening has no ground below it.
    NOTIFYING_FIELD(QColor, depthColor, DepthColor, QColor(Qt::gray))

    FogOfWar();

    /// Covers everything again.
    void Reset();
    /// Thins the fog in a circle to `alpha` (0 is clear). Fog that is thinner already stays as it is.
    void SetAlpha(QVector3D worldPosition, float radius, float alpha);
    float AlphaAt(QVector3D worldPosition) const;
    /// Veils the whole view, openings included: 1 hides everything, 0 nothing.
    void SetCover(float alpha) { m_Cover = alpha; }
    float Cover() const { return m_Cover; }

protected:
    void Draw(DrawList& list) override;

private:
    /// The area is drawn in this many pieces each way.
    static constexpr int PIECES = 16;

    QPointF ToCell(QVector3D worldPosition) const;
    /// Where the boundary between pieces `index - 1` and `index` lies, along x or z.
    float PieceEdge(int index, bool alongZ) const;
    /// Finds the pieces with cloud in them, once the density has changed.
    void FindCloudyPieces();

    QByteArray m_Density;
    std::array<bool, PIECES * PIECES> m_IsPieceCloudy{};
    bool m_AreCloudyPiecesKnown = false;
    float m_Cover = 0;
};
