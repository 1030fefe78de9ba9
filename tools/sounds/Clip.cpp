/*
 * Folds a loop's tail into its start, scales a clip to a peak and writes it as a WAV file; scaling
 * belongs after folding, since the added tail can push samples past 1.
 */
#include "Clip.h"

#include <QDataStream>
#include <QSaveFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <stdexcept>

void Clip::CloseLoop(double seconds) {
    // Rounds to whole frames before multiplying, so that folding keeps channels apart: 0.5 s of
    // stereo gives 44100 samples, and sample 44101 lands on index 1, still the right channel.
    const size_t length = std::lround(seconds * SAMPLE_RATE) * channels;
    if (length == 0)
        throw std::runtime_error("the loop has no length");
    for (size_t i = length; i < samples.size(); ++i)
        samples[i % length] += samples[i];
    // Also pads a shorter clip with silence.
    samples.resize(length);
}

void Clip::Normalize(float peak) {
    float loudest = 0;
    for (const float sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0)
        throw std::runtime_error("the sound is silent");
    if (peak <= 0 || peak > 1)
        throw std::runtime_error("\"peak\" must lie between 0 and 1");
    for (float& sample : samples)
        sample *= peak / loudest;
}

void Clip::WriteWav(const QString& path) const {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write " + path.toStdString());

    std::vector<qint16> pcm(samples.size());
    // Samples must lie within -1 and 1, or the 16-bit cast overflows.
    std::transform(samples.begin(), samples.end(), pcm.begin(),
                   [](float sample) { return qToLittleEndian(qint16(std::lround(sample * 32767))); });
    const auto bytes = quint32(pcm.size() * sizeof(qint16));
    const auto frameBytes = quint16(channels * sizeof(qint16));

    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // Counts all that follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then the samples.
    out << quint32(36 + bytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(channels) << quint32(SAMPLE_RATE)
        << quint32(SAMPLE_RATE * frameBytes) << frameBytes << quint16(16);
    out.writeRawData("data", 4);
    out << bytes;
    out.writeRawData(reinterpret_cast<const char*>(pcm.data()), int(bytes));
    // Only this puts the file at its path; an earlier exit leaves an existing one untouched.
    if (!file.commit())
        throw std::runtime_error("cannot write " + path.toStdString());
}
