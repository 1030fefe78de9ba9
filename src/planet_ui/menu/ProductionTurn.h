#pragma once

#include <optional>

/// Where the production ring stands. It turns once for each unit of a slow building, and once for each tick
/// of a building that makes a unit or more in a tick.
struct ProductionTurn {
    /// `rate` is in units a tick; `fraction` is how far the unit had come when the running tick began.
    ProductionTurn(float fraction, float rate, float tickProgress, float tickSeconds);

    float progress;
    /// None while the building makes no headway.
    std::optional<float> secondsLeft;
};
