#include "Follow.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "Filter.h"
#include "Measure.h"

namespace {

constexpr double RATE = Clip::SAMPLE_RATE;
/// The music's gain is read over windows this long, where the track sounds at all.
constexpr double GAIN_WINDOW_SECONDS = 0.005;
constexpr double AUDIBLE_TRACK_RMS = 1e-4;
/// A text begins where the voice sounds after this long without a sample.
constexpr double TEXT_GAP_SECONDS = 0.05;
/// How long a pause the music must stay down through, and how far above its low level it counts as risen.
constexpr double HELD_PAUSE_SECONDS = 2;
constexpr double RISE_DECIBELS = 1;
/// A start from silence: so long without the track, and then its first moment against a later one.
constexpr double START_SILENCE_SECONDS = 0.05;
constexpr double START_SECONDS = 0.01;
constexpr double LATER_SECONDS = 0.5;
/// The marks that a recording of keys carries stand above this pitch, which no sound of the game reaches,
/// and a press begins where the rest rises this far above what came just before it.
constexpr double MARK_HERTZ = 15000;
constexpr double MARK_RMS = 0.02;
constexpr double PRESS_WINDOW_SECONDS = 0.001;
/// A press is found by its first moment, against the rendered files that a key may play.
constexpr double FITTED_SECONDS = 0.02;
constexpr double GOOD_FIT = 0.5;
constexpr double LONGEST_WAIT_SECONDS = 0.4;
constexpr double LATE_SECONDS = 0.025;
/// An effect begins where it rises this many times above the loudest of a moment before, which ends a
/// moment earlier still, before its own first samples.
constexpr float RISE = 2;
constexpr auto RISE_FRAMES = size_t(RATE / 200);
constexpr auto RISING_FRAMES = size_t(RATE / 1000);

double Rms(const Clip& clip, size_t firstFrame, size_t frames) {
    const size_t end = std::min(clip.samples.size(), (firstFrame + frames) * clip.channels);
    double sum = 0;
    size_t count = 0;
    for (size_t i = firstFrame * clip.channels; i < end; ++i, ++count)
        sum += double(clip.samples[i]) * clip.samples[i];
    return count ? std::sqrt(sum / double(count)) : 0;
}

/// The loudest sample of these frames, in any channel.
float Peak(const Clip& clip, size_t firstFrame, size_t frames) {
    const size_t end = std::min(clip.samples.size(), (firstFrame + frames) * clip.channels);
    float peak = 0;
    for (size_t i = firstFrame * clip.channels; i < end; ++i)
        peak = std::max(peak, std::abs(clip.samples[i]));
    return peak;
}

bool Sounds(const Clip& clip, size_t frame) {
    for (int channel = 0; channel < clip.channels; ++channel)
        if (clip.samples[frame * clip.channels + channel] != 0)
            return true;
    return false;
}

/// The music as heard against the track before it gave way, in decibels, over the window from there on.
double Gain(const Clip& music, const Clip& track, size_t frame) {
    const auto window = size_t(GAIN_WINDOW_SECONDS * RATE);
    const double dry = Rms(track, frame, window);
    return dry > AUDIBLE_TRACK_RMS ? Decibels(Rms(music, frame, window) / dry) : NAN;
}

struct Text {
    size_t first = 0;
    size_t last = 0;
};

std::vector<Text> Texts(const Clip& voice) {
    std::vector<Text> texts;
    const size_t frames = voice.samples.size() / voice.channels;
    const auto gap = size_t(TEXT_GAP_SECONDS * RATE);
    for (size_t frame = 0; frame < frames; ++frame) {
        if (!Sounds(voice, frame))
            continue;
        if (texts.empty() || frame > texts.back().last + gap)
            texts.push_back({frame, frame});
        texts.back().last = frame;
    }
    return texts;
}

/// The recording's key marks, high above everything the game plays, and the rest of it without them.
std::pair<Clip, Clip> SplitMarks(const Clip& heard) {
    Clip marks = heard;
    Filter(marks,
           {Biquad::HighPass(MARK_HERTZ, std::sqrt(0.5)), Biquad::HighPass(MARK_HERTZ, std::sqrt(0.5))});
    Clip rest = heard;
    Filter(rest, {Biquad::LowPass(MARK_HERTZ / 2, std::sqrt(0.5)),
                  Biquad::LowPass(MARK_HERTZ / 2, std::sqrt(0.5))});
    return {std::move(marks), std::move(rest)};
}

/// Lists each key with its press, and sums up how long after their keys the presses were heard.
void PrintPressList(const std::vector<Press>& presses) {
    std::vector<double> delays;
    for (const Press& press : presses) {
        if (!press.delay) {
            std::printf("  a key at %.3f s: no press heard\n", press.key);
            continue;
        }
        delays.push_back(*press.delay);
        std::printf("  a key at %.3f s: %s heard %.0f ms after\n", press.key, press.how.toUtf8().constData(),
                    1000 * *press.delay);
    }
    const size_t unheard = presses.size() - delays.size();
    std::ranges::sort(delays);
    if (delays.empty()) {
        std::printf("no press was heard after any of %zu marks\n", unheard);
        return;
    }
    const auto late = std::ranges::count_if(delays, [](double delay) { return delay > LATE_SECONDS; });
    std::printf(
        "%zu keys: heard after %.0f ms at the median, %.0f ms at the most, %td later than %.0f ms, %zu "
        "not heard\n",
        presses.size(), 1000 * delays[delays.size() / 2], 1000 * delays.back(), late, 1000 * LATE_SECONDS,
        unheard);
}
}  // namespace

void PrintFollowing(const QString& folder) {
    const QDir dir(folder);
    const Clip mix = ReadWav(dir.filePath("mix.wav"));
    const Clip music = ReadWav(dir.filePath("music.wav"));
    const Clip track = ReadWav(dir.filePath("track.wav"));
    const Clip voice = ReadWav(dir.filePath("voice.wav"));

    const Measurement whole = Measure(mix);
    std::printf("the mix: %.1f s, peak %.1f dBFS, %zu samples at full scale\n", whole.seconds,
                Decibels(whole.peak), whole.clipped);

    const std::vector<Text> texts = Texts(voice);
    double highest = -INFINITY;
    size_t withMusic = 0;
    for (const Text& text : texts) {
        const double gain = Gain(music, track, text.first);
        if (!std::isnan(gain)) {
            ++withMusic;
            highest = std::max(highest, gain);
        }
    }
    std::printf(
        "the voice: %zu texts, %zu over music; the music at each one's first sample: at most %.1f dB\n",
        texts.size(), withMusic, highest);

    const auto step = size_t(GAIN_WINDOW_SECONDS * RATE);
    size_t pauses = 0, pumps = 0;
    for (size_t i = 1; i < texts.size(); ++i) {
        const size_t from = texts[i - 1].last, to = texts[i].first;
        if (double(to - from) / RATE > HELD_PAUSE_SECONDS)
            continue;
        const double low = Gain(music, track, from);
        if (std::isnan(low))
            continue;
        ++pauses;
        for (size_t frame = from + step; frame <= to; frame += step) {
            const double gain = Gain(music, track, frame);
            if (!std::isnan(gain) && gain > low + RISE_DECIBELS) {
                std::printf("  the music rose to %.1f dB in the pause at %.2f s\n", gain,
                            double(from) / RATE);
                ++pumps;
                break;
            }
        }
    }
    std::printf("pauses of %.0f s at most with music under them: %zu, the music rose in %zu\n",
                HELD_PAUSE_SECONDS, pauses, pumps);

    const size_t frames = track.samples.size() / track.channels;
    const auto silence = size_t(START_SILENCE_SECONDS * RATE);
    size_t quiet = silence;
    for (size_t frame = 0; frame < frames; ++frame) {
        quiet = Sounds(track, frame) ? 0 : quiet + 1;
        if (quiet != 0 || frame == 0 || Sounds(track, frame - 1))
            continue;
        // The first sample after a silence long enough: how its first moment compares with a later one.
        size_t before = 0;
        while (before < silence && frame > before && !Sounds(track, frame - before - 1))
            ++before;
        if (before < silence && frame > silence)
            continue;
        const double first = Rms(track, frame, size_t(START_SECONDS * RATE));
        const double later = Rms(track, frame + size_t(LATER_SECONDS * RATE), size_t(START_SECONDS * RATE));
        std::printf("the music starts at %.2f s: its first %.0f ms %.1f dB under the same %.1f s later\n",
                    double(frame) / RATE, START_SECONDS * 1000, Decibels(later / first), LATER_SECONDS);
    }
}

namespace {

/// Where the sound begins in the recording within the wait after `from`, fitted against its first moment, and
/// how well it fits there (1 at best).
std::pair<size_t, double> Fit(const Clip& heard, const Clip& sound, size_t from) {
    const auto wait = size_t(LONGEST_WAIT_SECONDS * RATE);
    const auto length = std::min(size_t(FITTED_SECONDS * RATE), sound.samples.size() / sound.channels);
    std::vector<double> shape(length);
    size_t first = 0;
    while (first < sound.samples.size() / sound.channels && sound.samples[first * sound.channels] == 0)
        ++first;
    double shapeEnergy = 0;
    for (size_t i = 0; i < length && (first + i) * sound.channels < sound.samples.size(); ++i) {
        shape[i] = sound.samples[(first + i) * sound.channels];
        shapeEnergy += shape[i] * shape[i];
    }
    const size_t frames = heard.samples.size() / heard.channels;
    std::pair<size_t, double> best{0, 0};
    for (size_t at = from; at < std::min(frames - length, from + wait); ++at) {
        double product = 0, energy = 0;
        for (size_t i = 0; i < length; ++i) {
            const double sample = heard.samples[(at + i) * heard.channels];
            product += sample * shape[i];
            energy += sample * sample;
        }
        const double fit = energy > 0 ? product / std::sqrt(energy * shapeEnergy) : 0;
        if (fit > best.second)
            best = {at, fit};
    }
    return best;
}

}  // namespace

std::vector<Press> FitPresses(const Clip& heard, const std::vector<std::pair<QString, Clip>>& sounds) {
    const auto [marks, rest] = SplitMarks(heard);
    const auto window = size_t(PRESS_WINDOW_SECONDS * RATE);
    const size_t frames = heard.samples.size() / heard.channels;
    std::vector<Press> presses;
    for (size_t frame = 0; frame + window < frames; frame += window) {
        if (Rms(marks, frame, window) < MARK_RMS)
            continue;
        // The key was pressed at the mark; its press is the sound that fits the recording best after it.
        std::pair<size_t, double> best{0, 0};
        Press press;
        press.key = double(frame) / RATE;
        for (const auto& [name, sound] : sounds)
            if (const auto fit = Fit(rest, sound, frame); fit.second > best.second) {
                best = fit;
                press.how = QString("%1 (fit %2)").arg(name).arg(fit.second, 0, 'f', 2);
            }
        if (best.second >= GOOD_FIT)
            press.delay = double(best.first - frame) / RATE;
        presses.push_back(press);
        frame += size_t(LONGEST_WAIT_SECONDS * RATE);
    }
    return presses;
}

void PrintPresses(const QString& recording, const QStringList& sounds) {
    std::vector<std::pair<QString, Clip>> shapes;
    for (const QString& sound : sounds)
        shapes.emplace_back(QFileInfo(sound).completeBaseName(), ReadWav(sound));
    PrintPressList(FitPresses(ReadWav(recording), shapes));
}

namespace {

/// The loudness of each moment of a clip, over all its channels.
std::vector<double> Envelope(const Clip& clip, size_t window) {
    std::vector<double> levels;
    for (size_t frame = 0; frame + window <= clip.samples.size() / clip.channels; frame += window)
        levels.push_back(Rms(clip, frame, window));
    return levels;
}

/// How far the recording lags behind the mix around this moment of it, in moments of the envelopes: where
/// the two fit best within the given lags. Only lags at which the two overlap over half the span or more are
/// taken, since a few moments fit anywhere.
long Lag(const std::vector<double>& heard, const std::vector<double>& mix, size_t at, long from, long to,
         size_t span) {
    long best = from;
    double bestFit = -1;
    const size_t first = at > span ? at - span : 0, end = std::min(at + span, heard.size());
    for (long lag = from; lag <= to; ++lag) {
        double product = 0, heardEnergy = 0, mixEnergy = 0;
        size_t overlap = 0;
        for (size_t i = first; i < end; ++i) {
            const long j = long(i) - lag;
            if (j < 0 || size_t(j) >= mix.size())
                continue;
            ++overlap;
            product += heard[i] * mix[size_t(j)];
            heardEnergy += heard[i] * heard[i];
            mixEnergy += mix[size_t(j)] * mix[size_t(j)];
        }
        if (2 * overlap < end - first)
            continue;
        const double fit =
            heardEnergy > 0 && mixEnergy > 0 ? product / std::sqrt(heardEnergy * mixEnergy) : 0;
        if (fit > bestFit) {
            bestFit = fit;
            best = lag;
        }
    }
    return best;
}

}  // namespace

std::vector<Press> FindPresses(const Clip& heard, const Clip& mix, const Clip& music, const Clip& voice) {
    const auto [marks, rest] = SplitMarks(heard);
    // The mix's own last step holds it a moment behind its parts: the effects are what is left of the mix
    // without the music and the voice, taken that moment earlier, which is where least is left.
    Clip others = music;
    for (size_t i = 0; i < std::min(others.samples.size(), voice.samples.size()); ++i)
        others.samples[i] += voice.samples[i];
    const size_t compared = std::min({mix.samples.size(), others.samples.size(), size_t(30 * RATE) * 2});
    const auto left = [&](size_t behind) {
        double energy = 0;
        for (size_t i = behind; i < compared; ++i) {
            const double each = mix.samples[i] - others.samples[i - behind];
            energy += each * each;
        }
        return energy;
    };
    size_t behind = 0;
    for (size_t frames = 1; frames < size_t(0.01 * RATE); ++frames)
        if (left(frames * mix.channels) < left(behind))
            behind = frames * mix.channels;
    Clip effects = mix;
    for (size_t i = behind; i < std::min(effects.samples.size(), others.samples.size() + behind); ++i)
        effects.samples[i] -= others.samples[i - behind];

    // The recording and the mix are lined up by their loudness, first roughly over the whole, then around
    // each key, where the device may have run dry since.
    constexpr double COARSE_SECONDS = 0.01, FINE_SECONDS = 0.001;
    const auto coarse = size_t(COARSE_SECONDS * RATE), fine = size_t(FINE_SECONDS * RATE);
    const std::vector<double> heardCoarse = Envelope(rest, coarse), mixCoarse = Envelope(mix, coarse);
    const long whole = Lag(heardCoarse, mixCoarse, heardCoarse.size() / 2, -long(mixCoarse.size() / 2),
                           long(heardCoarse.size()), heardCoarse.size() / 2);
    const std::vector<double> heardFine = Envelope(rest, fine), mixFine = Envelope(mix, fine);

    const auto window = size_t(PRESS_WINDOW_SECONDS * RATE);
    const size_t frames = heard.samples.size() / heard.channels;
    const size_t effectFrames = effects.samples.size() / effects.channels;
    std::vector<Press> presses;
    for (size_t frame = 0; frame + window < frames; frame += window) {
        if (Rms(marks, frame, window) < MARK_RMS)
            continue;
        constexpr long SEARCH_MOMENTS = 300;
        const long around = whole * long(coarse / fine);
        const long lag = Lag(heardFine, mixFine, frame / fine, around - SEARCH_MOMENTS,
                             around + SEARCH_MOMENTS, size_t(0.5 / FINE_SECONDS)) *
                         long(fine);
        // The key was pressed at the mark; its press is the first effect that begins in the mix after it,
        // rising well above what the effects held just before, so that one still ringing from an earlier
        // key is not taken for it.
        const long key = long(frame) - lag;
        std::optional<size_t> onset;
        for (long at = std::max(long(RISE_FRAMES + RISING_FRAMES), key - long(0.05 * RATE));
             at < key + long(LONGEST_WAIT_SECONDS * RATE) && size_t(at) < effectFrames && !onset; ++at)
            if (Peak(effects, size_t(at), 1) >
                std::max(float(MARK_RMS / 20),
                         RISE * Peak(effects, size_t(at) - RISE_FRAMES - RISING_FRAMES, RISE_FRAMES)))
                onset = size_t(at);
        Press press;
        press.key = double(frame) / RATE;
        if (onset) {
            press.delay = double(long(*onset) - key) / RATE;
            press.how = QString("an effect (the mix %1 s behind)").arg(double(lag) / RATE, 0, 'f', 3);
        }
        presses.push_back(press);
        frame += size_t(LONGEST_WAIT_SECONDS * RATE);
    }
    return presses;
}

void PrintPressesFromParts(const QString& recording, const QString& folder) {
    const QDir dir(folder);
    PrintPressList(FindPresses(ReadWav(recording), ReadWav(dir.filePath("mix.wav")),
                               ReadWav(dir.filePath("music.wav")), ReadWav(dir.filePath("voice.wav"))));
}
