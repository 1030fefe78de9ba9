#pragma once

#include <QVector2D>

#include "platform/scene/Event.h"

/// Positions and distances are in pixels, y upward.
struct Gesture {
    QVector2D m_Position;
    QVector2D m_StartPosition;
    /// The movement since the last frame; at a swipe's end, the last movement.
    QVector2D m_DeltaPosition;
    float m_DeltaTime = 0;
    int m_TouchCount = 1;
    /// How much farther apart two fingers are than in the last frame.
    float m_PinchDelta = 0;
};

/// The gestures made on the world. A touch that begins on the interface makes none.
class Gestures {
public:
    static inline Event<const Gesture&> OnTap;
    static inline Event<const Gesture&> OnLongTapStart;
    static inline Event<const Gesture&> OnLongTapEnd;
    /// A swipe ends, and a new one starts, when the number of fingers changes.
    static inline Event<const Gesture&> OnSwipeStart;
    static inline Event<const Gesture&> OnSwipe;
    static inline Event<const Gesture&> OnSwipeEnd;
    static inline Event<const Gesture&> OnPinch;

    /// Notes what a first finger lands on, before the interface has reacted to it.
    static void NotePress(QVector2D position);
    static void BeginFrame();
};
