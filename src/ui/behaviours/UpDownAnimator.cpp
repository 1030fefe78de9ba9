/*
 * Alternates between trips and pauses, with one timer serving both and the waiting flag telling
 * which is running. PickTarget starts a trip, and OnFrame moves the model, snaps it to the target
 * when time is up, waits, and then picks again. While animation is off the timer stands still, so
 * a trip resumes where it stopped.
 */
#include "ui/behaviours/UpDownAnimator.h"

#include "platform/render/Transform.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Random.h"

namespace {

constexpr float WHOLE_TRIP_CHANCE = 0.33f;
constexpr float MAX_SHORTFALL = 0.75f;
constexpr float STOPS = 5;

float Varied(float value, float share) {
    return Random::Range(value * (1 - share), value * (1 + share));
}

}  // namespace

void UpDownAnimator::OnStart() {
    m_RandomizeSpeed = std::max(m_RandomizeSpeed, 0.0f);
    m_RandomizeWaitTime = std::max(m_RandomizeWaitTime, 0.0f);
    // The cap keeps a shortened trip to at least a quarter of the way before rounding down to a
    // stop.
    m_RandomizeTarget = std::clamp(m_RandomizeTarget, 0.0f, MAX_SHORTFALL);
    Transform(this).SetLocalPosition(m_StartPos);
    PickTarget();
}

void UpDownAnimator::PickTarget() {
    // About a third of trips go the whole way. The others round down to fifths: with a shortfall
    // of 0.4, a draw of 0.75 gives 3.75, cut to 3, so a share of 0.6.
    const float share = Random::Value() > WHOLE_TRIP_CHANCE
                            ? std::trunc(STOPS * Random::Range(1 - m_RandomizeTarget, 1.0f)) / STOPS
                            : 1;
    // The share is measured from the end point, not from where the model stands. After an upward
    // trip to 0.8, a downward share of 0.6 leads to 0.4.
    m_CurrentTarget =
        m_UpNext ? Vector::Lerp(m_StartPos, m_EndPos, share) : Vector::Lerp(m_EndPos, m_StartPos, share);
    m_UpNext = !m_UpNext;
    m_IsWaiting = false;
    m_CurrentMoveTimer =
        Transform(this).LocalPosition().distanceToPoint(m_CurrentTarget) / Varied(Speed(), m_RandomizeSpeed);
}

void UpDownAnimator::OnFrame() {
    if (!m_AnimEnabled) {
        return;
    }
    m_CurrentMoveTimer -= FrameClock::Delta();
    Transform transform(this);
    if (m_CurrentMoveTimer > 0) {
        if (!m_IsWaiting) {
            transform.SetLocalPosition(Vector::Lerp(transform.LocalPosition(), m_CurrentTarget,
                                                    FrameClock::Delta() / m_CurrentMoveTimer));
        }
    } else if (m_IsWaiting) {
        PickTarget();
    } else {
        transform.SetLocalPosition(m_CurrentTarget);
        m_IsWaiting = true;
        m_CurrentMoveTimer = Varied(m_WaitTime, m_RandomizeWaitTime);
    }
}
