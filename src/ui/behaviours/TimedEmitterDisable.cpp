/*
 * Counts down on each frame and then stops the particle systems on its object, once, as the
 * running flag drops. The static helper adds this component to an effect and books the object's
 * destruction for shortly after.
 */
#include "ui/behaviours/TimedEmitterDisable.h"

#include "platform/render/ParticleSystem.h"
#include "platform/scene/FrameClock.h"

void TimedEmitterDisable::SetDisableTime(float seconds) {
    m_DisableTime = seconds;
    // Sets both fields, because OnStart reloads the timer from the disable time and would
    // otherwise bring back the default.
    m_Timer = seconds;
}

void TimedEmitterDisable::DisableAndDestroy(SceneObject* object, float timeToDestroy) {
    constexpr float GRACE_SECONDS = 0.1f;
    if (object) {
        object->AddComponent<TimedEmitterDisable>()->SetDisableTime(timeToDestroy);
        // The grace lets the countdown stop the emitters before the object goes.
        object->Destroy(timeToDestroy + GRACE_SECONDS);
    }
}

void TimedEmitterDisable::OnStart() {
    m_Timer = m_DisableTime;
}

void TimedEmitterDisable::OnFrame() {
    if (!m_Running) {
        return;
    }
    m_Timer -= FrameClock::Delta();
    if (m_Timer < 0) {
        m_Running = false;
        for (ParticleSystem* particles : Object()->GetComponents<ParticleSystem>()) {
            particles->Stop();
        }
    }
}
