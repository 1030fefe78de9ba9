#pragma once

#include "platform/scene/Component.h"

/// Stops its object's particle system from emitting after a while; the particles in the air live on.
class TimedEmitterDisable : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_FIELD(float, m_DisableTime, 1)
    SCENE_FIELD(bool, m_Running, true)

    void SetDisableTime(float seconds);
    /// Lets an effect run out and then destroys it. Does nothing for no object.
    static void DisableAndDestroy(SceneObject* object, float timeToDestroy);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    float m_Timer = 0;
};
