#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

#include "Clip.h"

/// Has FluidSynth play a score (see docs/sound.md) on a General MIDI sound font, and closes the
/// result into a loop. Throws on a faulty score or when FluidSynth fails.
Clip RenderMusic(const nlohmann::json& score, const QString& soundFont);

/// One note of a score, in beats from its beginning.
struct ScoreNote {
    double beat = 0;
    int channel = 0;
    int key = 0;
    double beats = 0;

    auto operator<=>(const ScoreNote&) const = default;
};

/// Every note that a score plays, in order.
std::vector<ScoreNote> Notes(const nlohmann::json& score);

/// The length of a score in seconds, as it loops.
double ScoreSeconds(const nlohmann::json& score);

/// The first moment, in seconds, from which as many seconds as given sound again later in the score, note for
/// note; none when nothing that long comes twice.
std::optional<std::pair<double, double>> FirstRepeat(const nlohmann::json& score, double seconds);
