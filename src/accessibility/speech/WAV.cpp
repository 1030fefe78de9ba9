/*
 * Turns the bytes of a 16-bit sound into floats from -1 to 1 and shapes their loudness. Decode
 * reads the format at fixed offsets but searches for the chunk of samples, then splits them by
 * channel. Soften works on the decoded floats in place.
 */
#include "accessibility/speech/WAV.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {

constexpr qsizetype HEADER_SIZE = 44;
constexpr qsizetype CHANNELS_OFFSET = 22;
constexpr qsizetype FREQUENCY_OFFSET = 24;
constexpr qsizetype FIRST_CHUNK_OFFSET = 12;
constexpr qsizetype CHUNK_HEADER_SIZE = 8;
constexpr qsizetype SAMPLE_SIZE = 2;

std::optional<qsizetype> FindSamples(const QByteArray& bytes) {
    // Each step passes a chunk's header and its stated length: a chunk at 12 with 16 bytes leads
    // to 36. The condition keeps the length field within the bytes.
    for (qsizetype at = FIRST_CHUNK_OFFSET; at + CHUNK_HEADER_SIZE <= bytes.size();
         at += CHUNK_HEADER_SIZE + qFromLittleEndian<quint32>(bytes.constData() + at + 4)) {
        if (bytes.mid(at, 4) == "data") {
            return at + CHUNK_HEADER_SIZE;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<WAV> WAV::Decode(const QByteArray& bytes) {
    // The size check also covers the reads at fixed offsets below.
    const std::optional<qsizetype> start = bytes.size() >= HEADER_SIZE ? FindSamples(bytes) : std::nullopt;
    if (!start) {
        return std::nullopt;
    }
    WAV sound;
    sound.ChannelCount = static_cast<quint8>(bytes[CHANNELS_OFFSET]);
    sound.Frequency = qFromLittleEndian<qint32>(bytes.constData() + FREQUENCY_OFFSET);
    if (sound.ChannelCount < 1 || sound.ChannelCount > 2 || sound.Frequency <= 0) {
        return std::nullopt;
    }
    // Counted per channel; the division drops an incomplete last sample, so 1005 bytes of stereo
    // give 251.
    sound.SampleCount = static_cast<int>((bytes.size() - *start) / (SAMPLE_SIZE * sound.ChannelCount));
    for (int index = 0; index < sound.SampleCount * sound.ChannelCount; ++index) {
        // Stereo samples alternate, left first. With one channel the remainder is always 0 and
        // RightChannel stays empty.
        const auto sample = qFromLittleEndian<qint16>(bytes.constData() + *start + SAMPLE_SIZE * index);
        (index % sound.ChannelCount == 0 ? sound.LeftChannel : sound.RightChannel)
            .push_back(static_cast<float>(sample) / 32768);
    }
    return sound;
}

void WAV::Soften(float peak, float edgeSeconds) {
    float loudest = 0;
    for (const std::vector<float>* channel : {&LeftChannel, &RightChannel}) {
        for (const float sample : *channel) {
            loudest = std::max(loudest, std::abs(sample));
        }
    }
    // Never raises the sound: a loudest sample of 0.8 with a peak of 0.5 gives 0.625, while a
    // quieter sound, or silence, keeps 1.
    const float gain = loudest > peak ? peak / loudest : 1;
    // At least one sample, as the ramps divide by it.
    const auto edge = std::max(1.0f, edgeSeconds * static_cast<float>(Frequency));
    for (std::vector<float>* channel : {&LeftChannel, &RightChannel}) {
        const auto count = static_cast<float>(channel->size());
        for (size_t index = 0; index < channel->size(); ++index) {
            const auto at = static_cast<float>(index);
            (*channel)[index] *= gain * std::min({1.0f, at / edge, (count - 1 - at) / edge});
        }
    }
}
