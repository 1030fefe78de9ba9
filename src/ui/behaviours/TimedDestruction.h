#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/FrameClock.h"

/// Destroys its object once that has been active for a while.
class TimedDestruction : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(float, m_DestructionTime, 1)

protected:
    void OnFrame() override {
        m_Age += FrameClock::Delta();
        if (m_Age > m_DestructionTime) {
            Object()->Destroy();
        }
    }

private:
    float m_Age = 0;
};
