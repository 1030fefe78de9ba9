#pragma once

#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

#include "Clip.h"

/// Measures a recording that the game made of its own mix (its folder holds the mix, the track, the music as
/// heard and the voice): the peak, the music at the first sample of each text and through the pauses between
/// them, and how each track begins from silence.
void PrintFollowing(const QString& folder);

/// A key found in a recording of play by its mark, and how long after it its press was heard.
struct Press {
    /// Where the mark is, in seconds of the recording.
    double key = 0;
    /// None where no press was heard in the wait after the key.
    std::optional<double> delay;
    /// What was taken for the press.
    QString how;
};

/// The presses after the marks of a recording of play: each is whichever of the named sounds fits the
/// recording best after its mark, by the sound's first moment.
std::vector<Press> FitPresses(const Clip& heard, const std::vector<std::pair<QString, Clip>>& sounds);

/// The presses after the marks of a recording of play, from the game's own recording of its mix and of the
/// music and voice in it: each is the first effect in the mix after its key.
std::vector<Press> FindPresses(const Clip& heard, const Clip& mix, const Clip& music, const Clip& voice);

/// Measures how long after each key its press is heard, in a recording of play where each key came with a
/// mark above the pitch of every sound of the game: the press is whichever of these rendered sounds fits
/// the recording best after the mark.
void PrintPresses(const QString& recording, const QStringList& sounds);

/// The same, from the game's own recording of what it handed the device: the press is the first effect in
/// the mix after the key, which the recording of play is lined up with by its loudness around each mark.
void PrintPressesFromParts(const QString& recording, const QString& folder);
