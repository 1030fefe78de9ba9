#include "Effect.h"

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <random>

#include "Filter.h"
#include "Notes.h"

namespace {

constexpr double RATE = Clip::SAMPLE_RATE;
constexpr double TURN = 2 * std::numbers::pi;
constexpr double REVERB_TAIL_SECONDS = 1.0;
/// Takes away what no speaker plays, and with it any offset that a layer leaves.
constexpr double HIGH_PASS_HERTZ = 30;
/// A sound device may stop a stream as soon as it has been handed the last sample, and drop what it still
/// holds; the silence after an effect is what it drops then, rather than the effect's end.
constexpr double SILENCE_AFTER_SECONDS = 0.25;

/// One overtone of a timbre; those with a high `damping` (per second) die first, as in a struck bar.
struct Partial {
    double ratio;
    double gain;
    double damping;
};

/// "noise" has no partials.
const std::map<std::string, std::vector<Partial>> TIMBRES = {
    {"sine", {{1, 1, 0}}},
    {"soft", {{1, 1, 0}, {2, 0.25, 0}, {3, 0.12, 0}}},
    {"pluck", {{1, 1, 0}, {2, 0.4, 14}, {4, 0.25, 40}}},
    {"bell", {{1, 1, 0}, {2, 0.35, 3}, {3.01, 0.16, 7}, {5.4, 0.08, 16}}},
    {"metal", {{1, 1, 0}, {2.32, 0.6, 10}, {3.83, 0.45, 18}, {6.1, 0.3, 30}}},
    {"buzz", {{1, 1, 0}, {2, 0.5, 0}, {3, 0.33, 0}, {4, 0.25, 0}, {5, 0.2, 0}, {6, 0.16, 0}, {7, 0.14, 0}}},
    {"noise", {}},
};

/// A frequency that slides evenly in pitch over the length of a voice.
struct Sweep {
    double from = 0;
    double to = 0;

    double At(double progress) const { return from * std::pow(to / from, progress); }
};

Sweep ReadSweep(const nlohmann::json& value) {
    const Sweep sweep = value.is_array() ? Sweep{value.at(0), value.at(1)} : Sweep{value, value};
    if (sweep.from <= 0 || sweep.to <= 0)
        throw std::runtime_error("\"hertz\" must be above 0");
    return sweep;
}

/// A resonant low-pass that turns white noise into wind, rumble or hiss.
class NoiseSource {
public:
    double Next(double cutoff) {
        const double white = 2.0 * m_Random() / std::minstd_rand::max() - 1;
        const double step = 2 * std::sin(std::numbers::pi * std::min(cutoff, RATE / 6) / RATE);
        m_Low += step * m_Band;
        m_Band += step * (white - m_Low - 0.8 * m_Band);
        // A narrow band holds less energy; this keeps a sweep equally loud throughout.
        return m_Low * std::sqrt(4000 / cutoff);
    }

private:
    std::minstd_rand m_Random;
    double m_Low = 0;
    double m_Band = 0;
};

double Tone(const std::vector<Partial>& partials, double phase, double time) {
    double sum = 0;
    for (const Partial& partial : partials)
        sum += partial.gain * std::exp(-partial.damping * time) * std::sin(phase * partial.ratio);
    return sum;
}

void AddVoice(Clip& clip, const nlohmann::json& layer, double start, Sweep pitch) {
    const auto timbre = TIMBRES.find(layer.at("timbre"));
    if (timbre == TIMBRES.end())
        throw std::runtime_error("unknown \"timbre\" " + layer.at("timbre").dump());
    const double length = layer.at("length");
    const double attack = layer.value("attack", 0.004);
    const double release = layer.value("release", length / 4);
    const double decay = layer.value("decay", 0.0);
    const double tremolo = layer.value("tremolo", 0.0);
    const double gain = layer.value("gain", 1.0);
    if (start < 0 || length <= 0 || attack <= 0 || release <= 0)
        throw std::runtime_error("a layer's times must be above 0");

    const auto first = size_t(start * RATE);
    const auto count = size_t(length * RATE);
    clip.samples.resize(std::max(clip.samples.size(), first + count));
    NoiseSource noise;
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = i / RATE;
        const double frequency = pitch.At(time / length);
        phase += TURN * frequency / RATE;
        const double envelope = std::min({1.0, time / attack, (length - time) / release}) *
                                std::exp(-decay * time) * (0.7 + 0.3 * std::cos(TURN * tremolo * time));
        const double wave =
            timbre->second.empty() ? noise.Next(frequency) : Tone(timbre->second, phase, time);
        clip.samples[first + i] += float(gain * envelope * wave);
    }
}

/// A layer is a run of notes, or one sweep that may be repeated.
void AddLayer(Clip& clip, const nlohmann::json& layer) {
    std::vector<Sweep> pitches;
    if (layer.contains("notes")) {
        for (const auto& note : layer["notes"]) {
            const double frequency = FrequencyOfKey(KeyOfNote(note));
            pitches.push_back({frequency, frequency});
        }
    } else {
        pitches.assign(layer.value("repeat", 1u), ReadSweep(layer.at("hertz")));
    }
    double start = layer.value("start", 0.0);
    for (const Sweep& pitch : pitches) {
        AddVoice(clip, layer, start, pitch);
        start += layer.value("step", 0.0);
    }
}

/// The one small room that all effects share: a few damped echoes of unrelated lengths.
void AddReverb(Clip& clip, float amount) {
    constexpr std::array<size_t, 6> DELAYS = {1117, 1361, 1619, 1949, 2311, 2729};
    clip.samples.resize(clip.samples.size() + size_t(REVERB_TAIL_SECONDS * RATE));
    const std::vector<float> dry = clip.samples;
    for (const size_t delay : DELAYS) {
        const float feedback = std::pow(0.001f, float(delay / RATE / REVERB_TAIL_SECONDS));
        std::vector<float> line(delay);
        float damped = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            float& slot = line[i % delay];
            damped += 0.55f * (slot - damped);
            clip.samples[i] += amount * damped / DELAYS.size();
            slot = dry[i] + feedback * damped;
        }
    }
}

}  // namespace

Clip RenderEffect(const nlohmann::json& recipe) {
    Clip clip;
    for (const auto& layer : recipe.at("layers"))
        AddLayer(clip, layer);
    if (recipe.contains("reverb"))
        AddReverb(clip, recipe["reverb"]);
    if (recipe.contains("loop"))
        clip.CloseLoop(recipe["loop"]);
    Filter(clip, {Biquad::HighPass(HIGH_PASS_HERTZ, std::sqrt(0.5))}, recipe.contains("loop"));
    clip.Normalize(recipe.at("peak"));
    if (!recipe.contains("loop"))
        clip.samples.resize(clip.samples.size() + size_t(SILENCE_AFTER_SECONDS * RATE));
    return clip;
}
