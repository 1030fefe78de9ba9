/*
 * Draws its numbers from one 64-bit state that moves on with each draw, so the order of calls
 * decides who gets which number.
 */
#include "platform/scene/Random.h"

namespace {

Random::State s_State = 0;

/// SplitMix64. The standard distributions differ between libraries, so they cannot serve here.
quint32 Next() {
    quint64 bits = s_State += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<quint32>((bits ^ (bits >> 31)) >> 32);
}

}  // namespace

// Scales a 32-bit draw instead of taking a remainder: for 2 to 5 the span is 3, and a draw of 2^31
// gives 2 + 1 = 3. An empty range uses up no draw.
int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, as max - min can exceed an int.
    const auto span = static_cast<quint64>(qint64{max} - min);
    return static_cast<int>(min + static_cast<qint64>((Next() * span) >> 32));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest draw gives exactly 1.
    constexpr float LARGEST_DRAW = (1 << 24) - 1;
    return static_cast<float>(Next() >> 8) / LARGEST_DRAW;
}

void Random::Seed(quint32 seed) {
    s_State = seed;
}

Random::State Random::GetState() {
    return s_State;
}

void Random::SetState(State state) {
    s_State = state;
}
