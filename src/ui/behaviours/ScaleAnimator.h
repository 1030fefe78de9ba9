#pragma once

#include <QVector3D>

#include "platform/scene/Component.h"

/// Lets a model pulse while it is animated, and sink into the ground while it is not.
class ScaleAnimator : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Radians a second; each enabling draws a new one within the modulation.
    SCENE_FIELD(float, m_Speed, 5)
    SCENE_FIELD(float, m_SpeedModulation, 0.5f)
    SCENE_FIELD(float, m_ScaleModulation, 0.05f)
    SCENE_FIELD(bool, animEnabled, true)

    void EnableAnimation(bool enable) { animEnabled = enable; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void SetOffset(float offset);

    QVector3D m_RestScale;
    QVector3D m_RestPosition;
    float m_AnimOffset = 0;
    float zOffset = 0;
};
