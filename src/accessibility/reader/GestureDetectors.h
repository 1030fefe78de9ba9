#pragma once

#include <QVector2D>
#include <optional>

#include "accessibility/AccessibleUIGroupRoot.h"

/// The fingers in one frame. Distances are in pixels with y upward, times in real seconds.
struct HandState {
    int m_TouchCount = 0;
    int m_PreviousTouchCount = 0;
    /// The middle of the touches, or where they last were.
    QVector2D m_Position;
    float m_DeltaTime = 0;
    double m_Time = 0;
};

/// A quick stroke of one or more fingers, reported when the first of them lifts.
class SwipeDetector {
public:
    struct Swipe {
        ESDirection m_Direction;
        int m_FingerCount;
    };

    std::optional<Swipe> Update(const HandState& hand);
    /// Ignores the rest of this touch.
    void WaitForLift();

private:
    int m_FingerCount = 0;
    QVector2D m_SwipeStartPos;
    QVector2D m_SwipeCurrPos;
    float m_SwipeDeltaTime = 0;
    bool m_WaitsForLift = false;
};

/// Counts taps of a given number of fingers that follow each other closely.
class TapCounter {
public:
    static constexpr float MAX_GAP = 0.2f;

    TapCounter(int fingerCount, int mostTaps) : m_FingerCount(fingerCount), m_MostTaps(mostTaps) {}

    /// The number of taps once the series is over or has reached the most; otherwise 0.
    int Update(const HandState& hand);
    void Reset() { m_Count = 0; }

private:
    int m_FingerCount;
    int m_MostTaps;
    int m_Count = 0;
    double m_LastTapTime = 0;
};

/// The back gesture: two fingers right, left and right again.
class ScrubDetector {
public:
    /// True when the fingers lift from a whole scrub.
    bool Update(const HandState& hand);
    /// From here on the touch is no swipe.
    bool IsOnLastStroke() const { return m_ScrubPhaseIndex == LAST_PHASE; }

private:
    static constexpr int LAST_PHASE = 3;

    void Follow(const HandState& hand);
    void BeginPhase(int phase, float startX, float x);
    bool IsStrokeLongEnough() const;
    void Finish();

    int m_ScrubPhaseIndex = 0;
    float m_ScrubPhaseTimeoutTimer = 0;
    float m_StartX = 0;
    float m_LastX = 0;
    bool m_WaitsForLift = false;
};

/// Tells a finger that rests or taps, and so asks what is under it, from one that swipes or double-taps.
class TouchExplorer {
public:
    /// True in each frame in which the element at the hand's position is to be selected.
    bool Update(const HandState& hand);
    void Reset() { m_State = State::Idle; }

private:
    enum class State { Idle, Watching, AwaitingSecondTap, Exploring };

    bool Watch(const HandState& hand);

    State m_State = State::Idle;
    QVector2D m_StartPosition;
    float m_Age = 0;
};
