#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

/// A decoded sound of one or two channels.
struct WAV {
    /// From the bytes of a RIFF file with 16-bit samples; none if they are not that.
    static std::optional<WAV> Decode(const QByteArray& bytes);

    /// Lowers the sound so that it peaks at `peak` at most, and lets it begin and end over `edgeSeconds`
    /// rather than at once, which would click.
    void Soften(float peak, float edgeSeconds);

    int ChannelCount = 0;
    int SampleCount = 0;
    int Frequency = 0;
    std::vector<float> LeftChannel;
    std::vector<float> RightChannel;
};
