#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Clip.h"

/// Synthesises a sound effect from its recipe (see docs/sound.md). Throws on a faulty recipe.
Clip RenderEffect(const nlohmann::json& recipe);
