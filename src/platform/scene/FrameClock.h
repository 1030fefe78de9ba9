#pragma once

#include <QtGlobal>
#include <algorithm>

/// The game's own time, in seconds. It moves only in the frame step, so a test can feed it at any pace.
class FrameClock {
public:
    static constexpr float FIXED_STEP = 0.02f;
    /// A longer frame counts as this long in game time, so that a stall does not jump animations.
    static constexpr float MAX_DELTA = 1.0f / 3;

    /// The length of this frame in game time.
    static float Delta() { return s_Delta; }
    static float UnscaledDelta() { return s_UnscaledDelta; }
    static double Now() { return s_Now; }
    static double UnscaledNow() { return s_UnscaledNow; }
    static qint64 FrameCount() { return s_FrameCount; }
    /// A key that comes between frames is a moment of its own, although the clock stands still until the next
    /// frame: what it starts does not start in the same instant as what came before it.
    static void MarkMoment() { ++s_Moment; }
    static qint64 Moment() { return s_Moment; }

    static float Scale() { return s_Scale; }
    static void SetScale(float scale) { s_Scale = scale; }

    /// Tolerates the rounding of summed frame times: thirty frames of 1/30 s reach one second.
    static bool HasReached(double time) { return s_Now >= time - 1e-5; }

    static void Advance(float seconds) {
        s_UnscaledDelta = seconds;
        s_Delta = std::min(seconds, MAX_DELTA) * s_Scale;
        s_UnscaledNow += s_UnscaledDelta;
        s_Now += s_Delta;
        ++s_FrameCount;
    }

private:
    static inline float s_Delta = 0;
    static inline float s_UnscaledDelta = 0;
    static inline float s_Scale = 1;
    static inline double s_Now = 0;
    static inline double s_UnscaledNow = 0;
    static inline qint64 s_FrameCount = 0;
    static inline qint64 s_Moment = 0;
};
