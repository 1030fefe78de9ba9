#pragma once

#include <deque>

#include "platform/render/Drawable.h"

/// A band that narrows and fades along the way that its node has come.
class TrailRenderer : public Drawable {
    Q_OBJECT
    QML_ELEMENT

public:
    /// How many seconds of the way are shown.
    SCENE_FIELD(float, time, 1)
    SCENE_FIELD(float, width, 0.5f)

    TrailRenderer() { material = "Materials/Line"; }

    void Clear() { m_Marks.clear(); }

protected:
    void OnDisable() override;
    void OnLateFrame() override;
    void Draw(DrawList& list) override;

private:
    struct Mark {
        QVector3D position;
        double time = 0;
    };

    /// The newest first.
    std::deque<Mark> m_Marks;
};
