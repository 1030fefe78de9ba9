#pragma once

#include <array>
#include <cstddef>

/// How much of the mix the sound device holds ahead, which is the most that a press waits to be heard. A
/// thread held up for longer than that lets the device run dry: it then holds the next of these lengths.
/// Once it has gone a while without running dry, it is tried one length shorter again, so that a moment of
/// load does not keep every press late for the rest of the game; where the shorter one soon runs dry again,
/// the next try waits twice as long, so that a machine that cannot keep up with it runs dry ever more
/// seldom.
class HeldAhead {
public:
    static constexpr std::array SECONDS{0.015f, 0.025f, 0.04f};
    /// How long a length must hold without running dry before a shorter one is tried, at first and at most.
    static constexpr double CALM_SECONDS = 10;
    static constexpr double CALMEST_SECONDS = 160;

    float Seconds() const { return SECONDS.at(m_Step); }
    size_t Step() const { return m_Step; }

    /// The device ran dry at `now`, in seconds, while it held this step: whether it is to hold longer.
    bool RanDry(size_t step, double now);
    /// Whether the device has held its length long enough by `now` to be tried one shorter; if so, that is
    /// the length from now on.
    bool Shortens(double now);

private:
    size_t m_Step = 0;
    double m_Since = 0;
    double m_Calm = CALM_SECONDS;
    bool m_WasShortened = false;
};
