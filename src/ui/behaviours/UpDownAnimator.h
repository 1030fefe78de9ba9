#pragma once

#include <QVector3D>

#include "platform/scene/Component.h"

/// Moves a model back and forth between two points like a lift: with pauses, and not always the whole way.
class UpDownAnimator : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(QVector3D, m_StartPos, {})
    SCENE_FIELD(QVector3D, m_EndPos, {})
    SCENE_FIELD(float, m_Speed, 0.75f)
    SCENE_FIELD(float, m_SpeedScale, 1)
    SCENE_FIELD(float, m_WaitTime, 1.5f)
    /// The shares by which the speed and the pause vary, and by which a trip may fall short.
    SCENE_FIELD(float, m_RandomizeSpeed, 0.1f)
    SCENE_FIELD(float, m_RandomizeWaitTime, 0.2f)
    SCENE_FIELD(float, m_RandomizeTarget, 0.4f)
    SCENE_FIELD(bool, m_AnimEnabled, true)

    float Speed() const { return m_Speed * m_SpeedScale; }
    void EnableAnimation(bool enable) { m_AnimEnabled = enable; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void PickTarget();

    QVector3D m_CurrentTarget;
    float m_CurrentMoveTimer = -1;
    bool m_UpNext = true;
    bool m_IsWaiting = false;
};
