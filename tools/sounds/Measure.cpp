/*
 * Reads sounds and reduces each to the figures that a listener would notice. Measure takes peak,
 * offset, edge and seam from the samples as they are, then filters two copies: one weighted for
 * the ear, whose overlapping blocks give the loudness, and one low-passed, whose energy is set
 * against the whole. Samples are interleaved throughout, so the helpers divide by the channel
 * count to get from samples to time.
 */
#include "Measure.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Filter.h"

namespace {

constexpr double SILENCE_LUFS = -70;
constexpr double RELATIVE_GATE_LU = -10;
constexpr double BLOCK_SECONDS = 0.4;
constexpr int BLOCK_STEPS = 4;
constexpr double LOW_HERTZ = 250;
/// A stop is abrupt when a window this long is heard, at this share of full scale or more, and the next is
/// as good as silent.
constexpr double STOP_WINDOW_SECONDS = 0.002;
// About -40 dB of full scale, against about -66 dB for silence below. A fade that leaves a window
// between the two is not taken for a stop.
constexpr double AUDIBLE_RMS = 0.01;
constexpr double SILENT_RMS = 0.0005;

/// The weighting of a listener's ear: a shelf that lifts the presence range, then a high-pass.
std::vector<Biquad> KWeighting() {
    const double rate = Clip::SAMPLE_RATE;
    double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    const double vh = std::pow(10, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double q = 0.7071752369554196;
    double a0 = 1 + k / q + k * k;
    const Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                       2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    const Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    return {shelf, highPass};
}

double Lufs(double meanSquare) {
    // No power gives minus infinity, which lies below every gate, so silent blocks drop out
    // without a special case.
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -INFINITY;
}

/// The mean square of every block, summed over the channels. A sound shorter than a block is measured as
/// one block with silence after it.
std::vector<double> BlockPowers(const Clip& weighted) {
    const auto frames = weighted.samples.size() / weighted.channels;
    const auto block = size_t(BLOCK_SECONDS * Clip::SAMPLE_RATE), step = block / BLOCK_STEPS;
    std::vector<double> powers;
    // The first block is taken even when it is not full, so the result is never empty and Measure
    // can take its maximum. After that only full blocks count: 1 s is 44100 frames, and blocks of
    // 17640 that start every 4410 make 7.
    for (size_t first = 0; first == 0 || first + block <= frames; first += step) {
        double sum = 0;
        for (size_t frame = first; frame < std::min(frames, first + block); ++frame)
            for (int channel = 0; channel < weighted.channels; ++channel)
                sum += std::pow(weighted.samples[frame * weighted.channels + channel], 2);
        // Divides by the whole block even when the sound is shorter: 0.1 s of a tone reads 6 dB
        // quieter than 0.4 s of it.
        powers.push_back(sum / block);
    }
    return powers;
}

// Averages twice: first over the blocks above the fixed gate, then over those above a gate set 10
// below that first mean. Blocks at -20, -20 and -40 average -21.7, so the gate is -31.7, the -40
// is dropped and the result is -20. When no block passes, it is minus infinity.
double GatedLoudness(const std::vector<double>& powers) {
    const auto meanAbove = [&](double gate) {
        double sum = 0;
        size_t count = 0;
        for (const double power : powers)
            if (Lufs(power) > gate) {
                sum += power;
                ++count;
            }
        return count ? sum / count : 0.0;
    };
    const double ungated = meanAbove(SILENCE_LUFS);
    return Lufs(meanAbove(std::max(SILENCE_LUFS, Lufs(ungated) + RELATIVE_GATE_LU)));
}

double Energy(const std::vector<float>& samples) {
    double sum = 0;
    for (const float sample : samples)
        sum += double(sample) * sample;
    return sum;
}

/// The root mean square of each window, over the channels.
std::vector<double> WindowLevels(const Clip& clip, double seconds) {
    const auto frames = clip.samples.size() / clip.channels;
    const auto window = std::max<size_t>(1, size_t(seconds * Clip::SAMPLE_RATE));
    std::vector<double> levels;
    for (size_t first = 0; first + window <= frames; first += window) {
        double sum = 0;
        for (size_t i = first * clip.channels; i < (first + window) * clip.channels; ++i)
            sum += double(clip.samples[i]) * clip.samples[i];
        levels.push_back(std::sqrt(sum / double(window * clip.channels)));
    }
    return levels;
}

std::vector<double> AbruptStops(const Clip& clip) {
    const std::vector<double> levels = WindowLevels(clip, STOP_WINDOW_SECONDS);
    // Has to match the window in WindowLevels, or the times would drift. With 88 frames, a stop
    // found at window 500 is given as 44000 / 44100 = 0.998 s. A sound that runs to the end of the
    // clip is no stop, as no window follows it.
    const auto window = std::max<size_t>(1, size_t(STOP_WINDOW_SECONDS * Clip::SAMPLE_RATE));
    std::vector<double> stops;
    for (size_t i = 1; i < levels.size(); ++i)
        if (levels[i - 1] >= AUDIBLE_RMS && levels[i] < SILENT_RMS)
            stops.push_back(double(i * window) / Clip::SAMPLE_RATE);
    return stops;
}

}  // namespace

double Decibels(double share) {
    return 20 * std::log10(share);
}

Measurement Measure(const Clip& clip) {
    Measurement result;
    const auto& samples = clip.samples;
    if (samples.empty())
        throw std::runtime_error("the sound is empty");
    const size_t frames = samples.size() / clip.channels;
    result.seconds = double(frames) / Clip::SAMPLE_RATE;
    for (const float sample : samples) {
        result.peak = std::max(result.peak, double(std::abs(sample)));
        // The highest 16-bit sample reads as 32767 / 32768 and the lowest as -1, so this limit
        // catches both ends.
        result.clipped += std::abs(sample) >= 32767.0f / 32768;
    }
    for (int channel = 0; channel < clip.channels; ++channel) {
        double sum = 0;
        for (size_t i = channel; i < samples.size(); i += clip.channels)
            sum += samples[i];
        result.offset = std::max(result.offset, std::abs(sum / frames));
        const float first = samples[channel], last = samples[samples.size() - clip.channels + channel];
        result.edge = std::max({result.edge, double(std::abs(first)), double(std::abs(last))});
        float largestStep = 0;
        for (size_t i = channel + clip.channels; i < samples.size(); i += clip.channels)
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - clip.channels]));
        // Above 1, the join jumps further than the channel does anywhere else: from 0.3 to 0.1
        // with a largest step of 0.05 gives 4. A channel that never changes has no step to compare
        // with and is left out.
        if (largestStep > 0)
            result.seam = std::max(result.seam, double(std::abs(first - last) / largestStep));
    }

    result.abruptStops = AbruptStops(clip);

    Clip weighted = clip;
    Filter(weighted, KWeighting());
    const std::vector<double> powers = BlockPowers(weighted);
    result.loudness = GatedLoudness(powers);
    result.loudestMoment = Lufs(*std::ranges::max_element(powers));

    Clip low = clip;
    // With these two quality factors the pair acts as one fourth-order Butterworth filter, flat up
    // to its corner.
    Filter(low, {Biquad::LowPass(LOW_HERTZ, 0.5412), Biquad::LowPass(LOW_HERTZ, 1.3066)});
    const double total = Energy(samples);
    result.lowShare = total > 0 ? Energy(low.samples) / total : 0;
    return result;
}

Clip ReadWav(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot be read");
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 44 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        throw std::runtime_error("is no WAV file");
    // The offsets hold for a format chunk that comes first after "WAVE"; the check for 44 bytes
    // keeps the reads within the file.
    const auto format = qFromLittleEndian<quint16>(bytes.constData() + 20);
    const auto channels = qFromLittleEndian<quint16>(bytes.constData() + 22);
    const auto rate = qFromLittleEndian<quint32>(bytes.constData() + 24);
    const auto bits = qFromLittleEndian<quint16>(bytes.constData() + 34);
    const bool isFloat = format == 3 && bits == 32;
    if (!(format == 1 && bits == 16) && !isFloat)
        throw std::runtime_error("is neither 16-bit PCM nor floating point");
    if (rate != Clip::SAMPLE_RATE || channels < 1 || channels > 2)
        throw std::runtime_error("is not at 44100 Hz in one or two channels");
    qsizetype at = 12;
    while (at + 8 <= bytes.size() && bytes.mid(at, 4) != "data")
        at += 8 + qFromLittleEndian<quint32>(bytes.constData() + at + 4);
    if (at + 8 > bytes.size())
        throw std::runtime_error("has no samples");
    // A stated length beyond the end of the file, as in a recording that was cut off, is brought
    // down to the bytes present.
    const qsizetype length =
        std::min<qsizetype>(qFromLittleEndian<quint32>(bytes.constData() + at + 4), bytes.size() - at - 8);
    Clip clip{channels, std::vector<float>(length / (bits / 8))};
    for (size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = isFloat
                              ? qFromLittleEndian<float>(bytes.constData() + at + 8 + 4 * i)
                              : float(qFromLittleEndian<qint16>(bytes.constData() + at + 8 + 2 * i)) / 32768;
    // Drops a last frame that lacks a channel: 7 samples in stereo become 6.
    clip.samples.resize(clip.samples.size() / channels * channels);
    return clip;
}
