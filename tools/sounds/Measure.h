#pragma once

#include <QString>
#include <vector>

#include "Clip.h"

/// What a listener would notice about a sound, measured the way broadcast loudness is: through the
/// K-weighting filter, in blocks of 400 ms that overlap by three quarters.
struct Measurement {
    /// The loudest sample, as a share of full scale.
    double peak = 0;
    /// Samples at full scale, which a recording shows as clipped.
    size_t clipped = 0;
    /// The largest mean of a channel, as a share of full scale.
    double offset = 0;
    /// LUFS over the whole, with the silent and the much quieter parts gated out.
    double loudness = 0;
    /// LUFS of the loudest 400 ms, which is how loud a short sound seems.
    double loudestMoment = 0;
    /// The share of the energy below 250 Hz, which a phone's speaker hardly plays.
    double lowShare = 0;
    /// The larger of the first and the last sample, as a share of full scale: what clicks when it starts or
    /// ends.
    double edge = 0;
    /// How far the last sample lies from the first, against the largest step between neighbours elsewhere:
    /// what clicks where a loop joins.
    double seam = 0;
    /// How often the sound falls silent from audible within a few milliseconds, which clicks: what a sound
    /// cut off without a fade does, in the file or in a recording of play. Each is the second it falls
    /// silent at.
    std::vector<double> abruptStops;
    double seconds = 0;
};

Measurement Measure(const Clip& clip);

/// Reads a WAV file of 16-bit PCM, as written by Clip::WriteWav or recorded by parec, or of floating point,
/// as the game records its mix. Throws when it is neither.
Clip ReadWav(const QString& path);

double Decibels(double share);
