#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Clip.h"

/// Has FluidSynth play a score (see docs/sound.md) on a General MIDI sound font, and closes the
/// result into a loop. Throws on a faulty score or when FluidSynth fails.
Clip RenderMusic(const nlohmann::json& score, const QString& soundFont);
