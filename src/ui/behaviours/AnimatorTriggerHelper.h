#pragma once

#include "platform/render/Animator.h"

/// Lets an event of the interface start a clip of an Animator.
class AnimatorTriggerHelper : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(QString, m_TriggerName, {})
    SCENE_OPTIONAL_REF(Animator, m_Animator)

    Q_INVOKABLE void SendTriggerToAnimator() {
        if (m_Animator) {
            m_Animator->SetTrigger(m_TriggerName);
        }
    }
};
