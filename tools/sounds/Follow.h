#pragma once

#include <QStringList>

/// Measures a recording that the game made of its own mix (its folder holds the mix, the track, the music as
/// heard and the voice): the peak, the music at the first sample of each text and through the pauses between
/// them, and how each track begins from silence.
void PrintFollowing(const QString& folder);

/// Measures how long after each key its press is heard, in a recording of play where each key came with a
/// mark above the pitch of every sound of the game: the press is whichever of these rendered sounds fits
/// the recording best after the mark.
void PrintPresses(const QString& recording, const QStringList& sounds);

/// The same, from the game's own recording of what it handed the device: the press is the first effect in
/// the mix after the key, which the recording of play is lined up with by its loudness around each mark.
void PrintPressesFromParts(const QString& recording, const QString& folder);
