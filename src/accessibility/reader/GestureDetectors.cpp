/*
 * Turns the fingers of successive frames into swipes, counted taps, the scrub and exploring by
 * touch. Each detector is a small state machine that is fed one HandState at a time and keeps its
 * progress between calls, so a frame it is not given is one it knows nothing of. The detectors do
 * not know of each other: the same touch can advance several, and the caller settles which one
 * wins through WaitForLift and Reset.
 */
#include "accessibility/reader/GestureDetectors.h"

#include "platform/device/Display.h"

namespace {

constexpr float SWIPE_MIN_SCREEN_SHARE = 1.0f / 17;
constexpr float SWIPE_MIN_DURATION = 0.08f;
constexpr float SWIPE_MIN_SPEED = 600;

constexpr float SCRUB_PHASE_MAX_DURATION = 1;
constexpr float SCRUB_MIN_SCREEN_SHARE = 0.1f;
constexpr float SCRUB_JITTER = 5;

constexpr float EXPLORE_CHECK_DURATION = 0.15f;
constexpr float EXPLORE_MAX_INCHES_PER_SECOND = 3;

ESDirection DirectionOf(QVector2D stroke) {
    if (std::abs(stroke.x()) <= std::abs(stroke.y())) {
        return stroke.y() > 0 ? ESDirection::EUp : ESDirection::EDown;
    }
    return stroke.x() > 0 ? ESDirection::ERight : ESDirection::ELeft;
}

}  // namespace

std::optional<SwipeDetector::Swipe> SwipeDetector::Update(const HandState& hand) {
    if (m_WaitsForLift) {
        m_WaitsForLift = hand.m_TouchCount > 0;
        return std::nullopt;
    }
    // Without a touch this branch runs too, 0 being no less than 0, and keeps moving the start to
    // the hand. Fingers that join later raise the count but leave the start and the time as they
    // were.
    if (hand.m_TouchCount >= m_FingerCount) {
        if (m_FingerCount == 0) {
            m_SwipeStartPos = hand.m_Position;
            m_SwipeDeltaTime = 0;
        } else {
            m_SwipeDeltaTime += hand.m_DeltaTime;
        }
        m_SwipeCurrPos = hand.m_Position;
        m_FingerCount = hand.m_TouchCount;
        return std::nullopt;
    }
    // Measured to the last frame before a finger lifted, as the middle of the touches jumps when
    // one goes.
    const QVector2D stroke = m_SwipeCurrPos - m_SwipeStartPos;
    const Swipe swipe{DirectionOf(stroke), std::exchange(m_FingerCount, 0)};
    m_WaitsForLift = hand.m_TouchCount > 0;
    // On a screen 1700 pixels high a stroke needs about 100 pixels: 120 in 0.1 s is 1200 a second
    // and counts, 120 in 0.25 s is 480 and does not. The duration is tested first, which also
    // keeps the division from a zero time.
    const bool isValid = stroke.length() >= static_cast<float>(Display::Height()) * SWIPE_MIN_SCREEN_SHARE &&
                         m_SwipeDeltaTime >= SWIPE_MIN_DURATION &&
                         stroke.length() / m_SwipeDeltaTime >= SWIPE_MIN_SPEED;
    return isValid ? std::optional(swipe) : std::nullopt;
}

void SwipeDetector::WaitForLift() {
    m_FingerCount = 0;
    m_WaitsForLift = true;
}

int TapCounter::Update(const HandState& hand) {
    // A tap is timed from when its fingers land. With at most three taps, landings at 1.00 and
    // 1.15 are reported as 2 once 1.35 is reached.
    const int finished = hand.m_Time - m_LastTapTime >= MAX_GAP ? std::exchange(m_Count, 0) : 0;
    if (hand.m_TouchCount > m_FingerCount) {
        Reset();
    } else if (hand.m_TouchCount == m_FingerCount && hand.m_PreviousTouchCount < m_FingerCount) {
        m_LastTapTime = hand.m_Time;
        if (++m_Count == m_MostTaps) {
            return std::exchange(m_Count, 0);
        }
    }
    return finished;
}

bool ScrubDetector::Update(const HandState& hand) {
    if (m_WaitsForLift) {
        m_WaitsForLift = hand.m_TouchCount > 0;
    } else if (hand.m_TouchCount == 2) {
        Follow(hand);
    } else if (m_ScrubPhaseIndex > 0) {
        const bool isWhole = IsOnLastStroke() && IsStrokeLongEnough();
        Finish();
        return isWhole;
    }
    return false;
}

void ScrubDetector::Follow(const HandState& hand) {
    const float x = hand.m_Position.x();
    if (m_ScrubPhaseIndex == 0) {
        BeginPhase(1, x, x);
        return;
    }
    m_ScrubPhaseTimeoutTimer -= hand.m_DeltaTime;
    // Positive along the stroke that is due, which is leftward only in phase 2.
    const float progress = m_ScrubPhaseIndex == 2 ? m_LastX - x : x - m_LastX;
    const bool hasTurned = progress <= -SCRUB_JITTER;
    if (m_ScrubPhaseTimeoutTimer <= 0 || (hasTurned && (IsOnLastStroke() || !IsStrokeLongEnough()))) {
        Finish();
    } else if (hasTurned) {
        // The new stroke is measured from the furthest point of the old one, not from where the
        // turn was noticed.
        BeginPhase(m_ScrubPhaseIndex + 1, m_LastX, x);
    } else if (progress >= SCRUB_JITTER) {
        m_LastX = x;
    }
}

void ScrubDetector::BeginPhase(int phase, float startX, float x) {
    m_ScrubPhaseIndex = phase;
    m_ScrubPhaseTimeoutTimer = SCRUB_PHASE_MAX_DURATION;
    m_StartX = startX;
    m_LastX = x;
}

bool ScrubDetector::IsStrokeLongEnough() const {
    // On a screen of 1080 by 2400 pixels this asks for 108.
    return std::abs(m_LastX - m_StartX) >=
           SCRUB_MIN_SCREEN_SHARE * static_cast<float>(std::min(Display::Width(), Display::Height()));
}

void ScrubDetector::Finish() {
    m_ScrubPhaseIndex = 0;
    m_WaitsForLift = true;
}

bool TouchExplorer::Update(const HandState& hand) {
    const bool isDown = hand.m_TouchCount == 1;
    if (hand.m_TouchCount > 1 || (m_State == State::Exploring && !isDown) ||
        (m_State == State::AwaitingSecondTap && isDown)) {
        Reset();
        return false;
    }
    m_Age += hand.m_DeltaTime;
    switch (m_State) {
        case State::Idle:
            if (isDown && hand.m_PreviousTouchCount == 0) {
                m_State = State::Watching;
                m_StartPosition = hand.m_Position;
                m_Age = 0;
            }
            return false;
        case State::Watching: return Watch(hand);
        case State::AwaitingSecondTap:
            // The age runs on from the landing, so a tap is held back until a second one can no
            // longer make it a double tap.
            if (m_Age < TapCounter::MAX_GAP) {
                return false;
            }
            Reset();
            return true;
        case State::Exploring: return true;
    }
    return false;
}

bool TouchExplorer::Watch(const HandState& hand) {
    const bool isDown = hand.m_TouchCount == 1;
    if (isDown && m_Age < EXPLORE_CHECK_DURATION) {
        return false;
    }
    // At 160 dpi a finger may have moved 72 pixels after 0.15 s. One that went further is dropped
    // until the next touch, since Idle only starts from no fingers.
    if (hand.m_Position.distanceToPoint(m_StartPosition) >
        m_Age * EXPLORE_MAX_INCHES_PER_SECOND * Display::Dpi()) {
        Reset();
    } else {
        m_State = isDown ? State::Exploring : State::AwaitingSecondTap;
    }
    return m_State == State::Exploring;
}
