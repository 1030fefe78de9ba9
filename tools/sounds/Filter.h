#pragma once

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "Clip.h"

/// A second-order filter section, in the usual direct form, with the state of one channel.
class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a1, double a2) : b0(b0), b1(b1), b2(b2), a1(a1), a2(a2) {}

    static Biquad LowPass(double hertz, double q) { return Rbj(hertz, q, +1); }
    static Biquad HighPass(double hertz, double q) { return Rbj(hertz, q, -1); }

    /// Lowers (or, with a positive gain, raises) everything below `hertz` by `decibels`.
    static Biquad LowShelf(double hertz, double decibels) {
        const double a = std::pow(10, decibels / 40);
        const double w = 2 * std::numbers::pi * hertz / Clip::SAMPLE_RATE;
        const double alpha = std::sin(w) / 2 * std::sqrt(2.0);
        const double c = std::cos(w), root = 2 * std::sqrt(a) * alpha;
        const double a0 = (a + 1) + (a - 1) * c + root;
        return {a * ((a + 1) - (a - 1) * c + root) / a0, 2 * a * ((a - 1) - (a + 1) * c) / a0,
                a * ((a + 1) - (a - 1) * c - root) / a0, -2 * ((a - 1) + (a + 1) * c) / a0,
                ((a + 1) + (a - 1) * c - root) / a0};
    }

    double Next(double x) {
        const double y = b0 * x + m_X1 * b1 + m_X2 * b2 - a1 * m_Y1 - a2 * m_Y2;
        m_X2 = std::exchange(m_X1, x);
        m_Y2 = std::exchange(m_Y1, y);
        return y;
    }

private:
    /// The low- and high-pass of the audio cookbook; `sign` is +1 for low, -1 for high.
    static Biquad Rbj(double hertz, double q, int sign) {
        const double w = 2 * std::numbers::pi * hertz / Clip::SAMPLE_RATE;
        const double c = std::cos(w), alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha, edge = (1 - sign * c) / 2;
        return {edge / a0, sign * 2 * edge / a0, edge / a0, -2 * c / a0, (1 - alpha) / a0};
    }

    double b0, b1, b2, a1, a2;
    double m_X1 = 0, m_X2 = 0, m_Y1 = 0, m_Y2 = 0;
};

/// Runs every channel of the clip through its own copy of the chain, in place. A loop goes through twice and
/// keeps the second pass, so that the filter has settled where the end joins the beginning.
inline void Filter(Clip& clip, const std::vector<Biquad>& chain, bool isLoop = false) {
    for (int channel = 0; channel < clip.channels; ++channel) {
        std::vector<Biquad> sections = chain;
        for (int pass = isLoop ? 0 : 1; pass < 2; ++pass) {
            for (size_t i = channel; i < clip.samples.size(); i += clip.channels) {
                double value = clip.samples[i];
                for (Biquad& section : sections)
                    value = section.Next(value);
                if (pass == 1)
                    clip.samples[i] = float(value);
            }
        }
    }
}
