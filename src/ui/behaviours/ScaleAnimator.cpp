/*
 * Remembers the model's resting scale and position at creation, then works from those on each
 * frame, so neither the pulse nor the sinking builds up error. The pulse follows unscaled time,
 * while the sinking follows scaled time.
 */
#include "ui/behaviours/ScaleAnimator.h"

#include "platform/render/Transform.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Random.h"

namespace {

constexpr float SUNK = -0.9f;
constexpr float SINK_SPEED = 0.5f;

}  // namespace

void ScaleAnimator::OnCreate() {
    m_RestScale = Transform(this).LocalScale();
    m_RestPosition = Transform(this).LocalPosition();
}

void ScaleAnimator::OnEnable() {
    // Enabling jumps straight to the raised or sunk place; only a later change of the flag slides,
    // taking 1.8 seconds for 0.9 at 0.5 a second.
    SetOffset(animEnabled ? 0 : SUNK);
    // A random phase keeps models that are enabled together from pulsing in step.
    m_AnimOffset = Random::Range(-3.14f, 3.14f);
    m_Speed = Random::Range(m_Speed - m_SpeedModulation, m_Speed + m_SpeedModulation);
}

void ScaleAnimator::OnFrame() {
    if (animEnabled) {
        const auto pulse = static_cast<float>(std::sin(m_AnimOffset + FrameClock::UnscaledNow() * m_Speed));
        Transform(this).SetLocalScale(m_RestScale * (1 + m_ScaleModulation * pulse));
    }
    if (const float rest = animEnabled ? 0 : SUNK; zOffset != rest) {
        SetOffset(MoveTowards(zOffset, rest, SINK_SPEED * FrameClock::Delta()));
    }
}

void ScaleAnimator::SetOffset(float offset) {
    zOffset = offset;
    Transform(this).SetLocalPosition(m_RestPosition + Vector::Up * zOffset);
}
