/*
 * Gives the including files one shared log for scene messages.
 */
#pragma once

#include "platform/text/Log.h"

inline const Log SCENE_LOG("Scene");
