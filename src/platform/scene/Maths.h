#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

/// Converts a whole-numbered float, saturating at the ends of the integer type; NaN gives 0.
template <class Integer = int>
Integer SaturateToInt(double whole) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(whole)) {
        return 0;
    }
    if (whole >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return whole <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(whole);
}

/// Rounds half to even, as every float-to-integer conversion of the game does unless a rule says otherwise.
template <class Integer = int>
Integer RoundToInt(double value) {
    return SaturateToInt<Integer>(std::nearbyint(value));
}

template <class Integer = int>
Integer FloorToInt(double value) {
    return SaturateToInt<Integer>(std::floor(value));
}

template <class Integer = int>
Integer CeilToInt(double value) {
    return SaturateToInt<Integer>(std::ceil(value));
}

template <class Integer = int>
Integer TruncateToInt(double value) {
    return SaturateToInt<Integer>(std::trunc(value));
}

/// NaN gives 0.
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// Blends numbers or vectors; the share is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * Clamp01(share);
}

inline float MoveTowards(float value, float target, float maxStep) {
    return value + std::clamp(target - value, -std::abs(maxStep), std::abs(maxStep));
}
