/*
 * Converts note names to MIDI keys and keys to hertz, in equal temperament with A4, key 69, at 440
 * Hz.
 */
#pragma once

#include <QRegularExpression>
#include <cmath>
#include <stdexcept>
#include <string>

/// The MIDI key of a note name such as "C4" (60), "F#5" or "Bb2".
inline int KeyOfNote(const std::string& name) {
    static const QRegularExpression pattern("^([A-G])([#b]?)([0-8])$");
    const auto match = pattern.match(QString::fromStdString(name));
    if (!match.hasMatch())
        throw std::runtime_error("\"" + name + "\" is not a note");
    // A letter's place in the string is its semitone above C. "Bb2" gives 12 * 3 + 11 - 1 = 46.
    const int letter = int(QString("C D EF G A B").indexOf(match.captured(1)));
    const int accidental = int(match.captured(2) == "#") - int(match.captured(2) == "b");
    return 12 * (match.captured(3).toInt() + 1) + letter + accidental;
}

inline double FrequencyOfKey(int key) {
    return 440 * std::exp2((key - 69) / 12.0);
}
