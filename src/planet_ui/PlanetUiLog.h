/*
 * Gives the planet screen's code one shared log for its messages.
 */
#pragma once

#include "platform/text/Log.h"

inline constexpr Log PLANET_UI_LOG("Planet Screen");
