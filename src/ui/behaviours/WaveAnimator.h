#pragma once

#include <QQuaternion>

#include "platform/scene/Component.h"

/// Sways a model about the scene's forward axis, a little differently each time, as a plant does in the wind.
class WaveAnimator : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(float, m_DegreeVariation, 12.5f)
    SCENE_FIELD(float, m_PerDirectionDuration, 2.5f)
    SCENE_FIELD(float, m_SpeedScale, 1)

    /// Shows or hides the mesh; the swaying goes on.
    void EnableAnimation(bool enable);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void PickSwing();

    QQuaternion m_Rest;
    QQuaternion m_SwingStart;
    QQuaternion m_SwingTarget;
    float m_Timer = -1;
    float m_CurrentDuration = -1;
    float m_CarryOverTimer = 0;
    float m_WaitTimer = 0;
    bool m_LeftNext = true;
};
