/*
 * Places the ring and works out the seconds left: a sum of 1.1 wraps to 0.1, so the ring starts
 * the next unit.
 */
#include "planet_ui/menu/ProductionTurn.h"

#include <algorithm>

ProductionTurn::ProductionTurn(float fraction, float rate, float tickProgress, float tickSeconds)
    : progress(rate < 1 ? fraction + tickProgress * std::max(rate, 0.0f) : tickProgress) {
    while (progress > 1) {
        progress -= 1;
    }
    if (rate > 0) {
        secondsLeft = (1 - progress) * tickSeconds / std::min(rate, 1.0f);
    }
}
