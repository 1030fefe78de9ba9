#pragma once

#include <QString>
#include <vector>

/// Sound in memory: interleaved samples between -1 and 1.
struct Clip {
    static constexpr int SAMPLE_RATE = 44100;

    int channels = 1;
    std::vector<float> samples;

    /// Shortens the clip to `seconds` and mixes what rang on beyond that into its beginning, which is
    /// where it sounds when the clip repeats. That is what keeps a loop free of a seam.
    void CloseLoop(double seconds);

    /// Scales the clip so that its loudest sample is `peak`.
    void Normalize(float peak);

    /// Writes 16-bit PCM. Throws when the file cannot be written whole.
    void WriteWav(const QString& path) const;
};
