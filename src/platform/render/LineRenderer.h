#pragma once

#include "platform/render/Drawable.h"

/// A band through points in the world that always faces the camera.
class LineRenderer : public Drawable {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(float, width, 0.3f)
    /// The material's pattern repeats this often along the line, starting at the offset.
    SCENE_FIELD(float, textureScale, 1)
    SCENE_FIELD(float, textureOffset, 0)

    LineRenderer() { material = "Materials/Line"; }

    const std::vector<QVector3D>& Points() const { return m_Points; }
    void SetPoints(std::vector<QVector3D> points) { m_Points = std::move(points); }

protected:
    void Draw(DrawList& list) override;

private:
    std::vector<QVector3D> m_Points;
};
