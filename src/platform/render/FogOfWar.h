#pragma once

#include <QRectF>

#include "platform/render/Drawable.h"

/// A layer of cloud over the ground, at the height of its node, in which circles can be cleared.
/// Its material holds a FogMask, into which the openings are written.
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
    QPointF ToCell(QVector3D worldPosition) const;

    QByteArray m_Density;
    float m_Cover = 0;
};
