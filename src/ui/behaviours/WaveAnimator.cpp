/*
 * Swings the model to alternating sides of its starting rotation, with a random angle, duration
 * and pause each time. OnFrame eases towards the target, holds it for the pause, then calls
 * PickSwing for the other side.
 */
#include "ui/behaviours/WaveAnimator.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/Transform.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Random.h"

void WaveAnimator::EnableAnimation(bool enable) {
    if (auto* mesh = GetComponent<MeshRenderer>()) {
        mesh->SetEnabled(enable);
    }
}

void WaveAnimator::OnStart() {
    m_Rest = Transform(this).Rotation();
    PickSwing();
}

/// What a quick swing and its pause leave of their time goes to the next swing, so the rhythm holds.
void WaveAnimator::PickSwing() {
    const float angle = Random::Range(0.8f, 1.1f) * m_DegreeVariation * (m_LeftNext ? 1.0f : -1.0f);
    m_LeftNext = !m_LeftNext;
    m_SwingStart = Transform(this).Rotation();
    // Turning from the rest rotation, not the current one, keeps the sway from wandering off.
    m_SwingTarget = Rotation::AngleAxis(angle, Vector::Forward) * m_Rest;

    const float duration = Random::Range(0.4f, 1.0f) * m_PerDirectionDuration;
    // This must read the carry-over before it is replaced below. With 2.5 seconds a direction, a
    // swing of 1.5 leaves 1 spare; a pause of 0.5 then passes 0.5 on to the next swing.
    m_Timer = m_CurrentDuration = duration + m_CarryOverTimer;
    const float spare = m_PerDirectionDuration - duration;
    m_WaitTimer = spare * Random::Range(0.0f, 0.75f);
    m_CarryOverTimer = spare - m_WaitTimer;
}

void WaveAnimator::OnFrame() {
    const float delta = FrameClock::Delta() * m_SpeedScale;
    m_Timer -= delta;
    if (m_Timer > 0) {
        const float left = m_Timer / m_CurrentDuration;
        // The arguments run backwards because the share left falls from 1 to 0. At half time it
        // gives 0.375, so the swing is already 62.5% done and slows towards its end.
        Transform(this).SetRotation(Rotation::Slerp(m_SwingTarget, m_SwingStart, (left + left * left) / 2));
        return;
    }
    Transform(this).SetRotation(m_SwingTarget);
    m_WaitTimer -= delta;
    if (m_WaitTimer <= 0) {
        PickSwing();
    }
}
