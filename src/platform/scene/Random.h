#pragma once

#include <QtGlobal>

/// The one random source of the game. A seed gives the same sequence on every machine.
class Random {
public:
    using State = quint64;

    /// Uniform in [min, max); min when the range is empty.
    static int Range(int min, int max);
    /// Uniform in [min, max].
    static float Range(float min, float max);
    /// Uniform in [0, 1].
    static float Value();

    static void Seed(quint32 seed);
    static State GetState();
    static void SetState(State state);
};
