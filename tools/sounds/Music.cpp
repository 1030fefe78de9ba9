/*
 * Turns a JSON score into a MIDI file in memory, has FluidSynth play it, and shapes the result
 * into a loop at a set loudness. Write is the one place that reads the parts, so the notes that
 * Notes and FirstRepeat look at are the same that RenderMusic plays. Each part gets its own
 * channel, and its notes are collected both as MIDI events and as plain score notes.
 */
#include "Music.h"

#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>

#include "Filter.h"
#include "Measure.h"
#include "Notes.h"

namespace {

constexpr int TICKS_PER_BEAT = 480;
// Played on after the last chord, so that the last notes and their reverb are not cut off before
// the loop is closed.
constexpr double RING_OUT_BEATS = 8;
constexpr size_t MAX_PARTS = 9;  // The tenth channel is the drum kit.
/// Quiet enough for presses, window sounds and speech to stand above it; see the sound guide.
constexpr double LOUDNESS_LUFS = -27;
constexpr float MOST_PEAK = 0.45f;
/// A phone's speaker hardly plays the bass of a General MIDI pad, which would only take room from the rest;
/// below the shelf it is lowered, and below the high-pass it goes, with any offset of the sound font.
constexpr double SHELF_HERTZ = 200;
constexpr double SHELF_DECIBELS = -8;
constexpr double HIGH_PASS_HERTZ = 40;

/// A standard MIDI file of one track.
class MidiFile {
public:
    explicit MidiFile(double beatsPerMinute) {
        const auto microseconds = int(std::lround(60e6 / beatsPerMinute));
        // The tempo goes out as microseconds per beat in three bytes, highest first: 120 beats a
        // minute is 500000, or 07 A1 20.
        Add(0, {0xFF, 0x51, 3, microseconds >> 16, microseconds >> 8, microseconds});
    }

    void SetUpChannel(int channel, const nlohmann::json& part) {
        constexpr int PAN = 10, REVERB = 91;
        Add(0, {0xC0 | channel, part.at("program").get<int>()});
        // Pan runs from -1 to 1 and lands on 1 to 127, with 64 in the middle.
        Add(0, {0xB0 | channel, PAN, 64 + int(63 * part.value("pan", 0.0))});
        Add(0, {0xB0 | channel, REVERB, 127});
    }

    /// Varies the touch a little, so that repeated figures do not sound like a machine.
    void AddNote(int channel, int key, int velocity, double beat, double beats) {
        if (key < 0 || key > 127 || beats <= 0)
            throw std::runtime_error("a note is out of range or has no length");
        m_Notes.push_back({beat, channel, key, beats});
        // The touch moves the velocity by -5 to 5. It stays at 1 or more, because a note-on with
        // velocity 0 means note-off in MIDI.
        Add(beat, {0x90 | channel, key, std::clamp(velocity + int(m_Touch() % 11) - 5, 1, 127)});
        // Released one tick early, so that the same key can be struck again right on the next
        // beat: a note of one beat from beat 1 sounds from tick 480 to 959.
        Add(beat + beats - 1.0 / TICKS_PER_BEAT, {0x80 | channel, key, 0});
    }

    QByteArray Finish(double lastBeat) {
        // The end may not come before the last event, or the tick differences below would turn
        // negative; a held note can reach past the beat asked for. The constructor's tempo event
        // means that there is a last event.
        Add(std::max(lastBeat, double(m_Events.rbegin()->first) / TICKS_PER_BEAT), {0xFF, 0x2F, 0});
        QByteArray track;
        int now = 0;
        for (const auto& [tick, message] : m_Events) {
            track += VariableLength(tick - now) + message;
            now = tick;
        }
        QByteArray file;
        QDataStream out(&file, QIODevice::WriteOnly);
        out.writeRawData("MThd", 4);
        out << quint32(6) << quint16(0) << quint16(1) << quint16(TICKS_PER_BEAT);
        out.writeRawData("MTrk", 4);
        out << track;  // Preceded by its length, as the format wants it.
        return file;
    }

private:
    static QByteArray VariableLength(int value) {
        // Seven bits to a byte, with the high bit set on all but the last: 480 becomes 83 60.
        QByteArray bytes(1, char(value & 0x7F));
        while (value >>= 7)
            bytes.prepend(char(value | 0x80));
        return bytes;
    }

    void Add(double beat, std::initializer_list<int> bytes) {
        QByteArray message;
        for (const int byte : bytes)
            message += char(byte);
        m_Events.emplace(int(std::lround(beat * TICKS_PER_BEAT)), message);
    }

    // Events at the same tick keep the order they were added in, so a channel has to be set up
    // before its notes are added.
    std::multimap<int, QByteArray> m_Events;
    // Left at its default seed, so a score gets the same touches each time it is written.
    std::minstd_rand m_Touch;

public:
    std::vector<ScoreNote> m_Notes;
};

/// Plays the part's "figure" (which of the chord's notes sound at each step) over its range of chords.
void AddAccompaniment(MidiFile& midi, int channel, const nlohmann::json& part, const nlohmann::json& score) {
    const auto& chords = score.at("chords");
    const auto& figure = part.at("figure");
    const double chordBeats = score.at("beatsPerChord");
    const double step = part.value("step", chordBeats);
    if (figure.empty() || step <= 0)
        throw std::runtime_error("a part needs a \"figure\" and a \"step\" above 0");
    for (size_t chord = part.value("from", 0u); chord < part.value("until", chords.size()); ++chord) {
        // The figure starts afresh with each chord and repeats until the chord is over. With 4
        // beats to a chord, a step of 1 and the figure [[0], [1, 2]], voice 0 sounds on beats 0
        // and 2, and voices 1 and 2 on beats 1 and 3. An empty entry is a rest.
        for (size_t i = 0; i * step < chordBeats; ++i) {
            for (const size_t voice : figure[i % figure.size()]) {
                const int key = KeyOfNote(chords.at(chord).at(voice)) + 12 * part.value("octave", 0);
                midi.AddNote(channel, key, part.at("velocity"), chord * chordBeats + i * step,
                             part.value("hold", step));
            }
        }
    }
}

void AddMelody(MidiFile& midi, int channel, const nlohmann::json& part, const nlohmann::json& score) {
    // "from" counts chords, not beats: 2 with 4 beats to a chord starts the melody at beat 8.
    double beat = part.value("from", 0) * score.at("beatsPerChord").get<double>();
    for (const auto& note : part["melody"]) {
        const double beats = note.at(1);
        if (note.at(0) != "rest")
            midi.AddNote(channel, KeyOfNote(note[0]), part.at("velocity"), beat, beats);
        beat += beats;
    }
}

Clip Perform(const QByteArray& midi, const QString& soundFont) {
    const QTemporaryDir folder;
    QFile input(folder.filePath("score.mid"));
    QFile output(folder.filePath("score.raw"));
    // Flushed because another process reads the file while it is still open here.
    if (!input.open(QIODevice::WriteOnly) || input.write(midi) != midi.size() || !input.flush())
        throw std::runtime_error("cannot write a temporary file");

    QStringList arguments = {"-niq", "-T", "raw", "-O", "float", "-r", QString::number(Clip::SAMPLE_RATE)};
    for (const char* setting :
         {"synth.dynamic-sample-loading=1", "synth.chorus.active=0", "synth.reverb.room-size=0.88",
          "synth.reverb.damp=0.35", "synth.reverb.width=1", "synth.reverb.level=0.9"})
        arguments << "-o" << setting;
    arguments << "-F" << output.fileName() << soundFont << input.fileName();
    if (QProcess::execute("fluidsynth", arguments) != 0 || !output.open(QIODevice::ReadOnly))
        throw std::runtime_error("fluidsynth could not play the score");

    const QByteArray raw = output.readAll();
    // The raw output has no header, so the two channels, the sample type and the rate have to
    // agree with the arguments above.
    Clip clip{2, std::vector<float>(raw.size() / sizeof(float))};
    std::memcpy(clip.samples.data(), raw.data(), clip.samples.size() * sizeof(float));
    return clip;
}

}  // namespace

namespace {

MidiFile Write(const nlohmann::json& score) {
    const double tempo = score.at("tempo");
    if (tempo <= 0 || score.at("parts").size() > MAX_PARTS)
        throw std::runtime_error("a score needs a \"tempo\" above 0 and at most nine \"parts\"");
    MidiFile midi(tempo);
    int channel = 0;
    for (const auto& part : score["parts"]) {
        midi.SetUpChannel(channel, part);
        (part.contains("melody") ? AddMelody : AddAccompaniment)(midi, channel++, part, score);
    }
    return midi;
}

}  // namespace

std::vector<ScoreNote> Notes(const nlohmann::json& score) {
    std::vector<ScoreNote> notes = Write(score).m_Notes;
    // Sorted by beat first, which the binary search in FirstRepeat needs; ties go by channel, key
    // and length, so that equal passages compare equal.
    std::ranges::sort(notes);
    return notes;
}

Clip RenderMusic(const nlohmann::json& score, const QString& soundFont) {
    const double tempo = score.at("tempo");
    const double beats = score.at("chords").size() * score.at("beatsPerChord").get<double>();
    MidiFile midi = Write(score);
    Clip clip = Perform(midi.Finish(beats + RING_OUT_BEATS), soundFont);
    // The loop is as long as the chords, without the ring-out: 8 chords of 4 beats at tempo 80 are
    // played for 30 s and loop after 24 s.
    clip.CloseLoop(beats * 60 / tempo);
    Filter(clip,
           {Biquad::HighPass(HIGH_PASS_HERTZ, std::sqrt(0.5)), Biquad::LowShelf(SHELF_HERTZ, SHELF_DECIBELS)},
           true);
    clip.Normalize(1);
    // Measured after the filters, which change the loudness, and with the peak at 1, so that the
    // gain is also the new peak. A loudness of -15 needs -12 dB, a peak of 0.25; one of -25 would
    // need 0.79 and is held at 0.45, which leaves it quieter than the target.
    const double gain = std::pow(10, (LOUDNESS_LUFS - Measure(clip).loudness) / 20);
    clip.Normalize(std::min(MOST_PEAK, float(gain)));
    return clip;
}

// The chords alone set the length, by the same sum as in RenderMusic; a melody that runs on does
// not count.
double ScoreSeconds(const nlohmann::json& score) {
    return score.at("chords").size() * score.at("beatsPerChord").get<double>() * 60 /
           score.at("tempo").get<double>();
}

std::optional<std::pair<double, double>> FirstRepeat(const nlohmann::json& score, double seconds) {
    constexpr double GRID_BEATS = 0.25;
    const std::vector<ScoreNote> notes = Notes(score);
    const double secondsPerBeat = 60 / score.at("tempo").get<double>();
    const double window = seconds / secondsPerBeat;
    const double length = ScoreSeconds(score) / secondsPerBeat;
    // Each window from a point of the grid, as the notes that begin in it, placed from its start.
    const auto windowAt = [&](double start) {
        std::vector<ScoreNote> heard;
        const auto first = std::ranges::lower_bound(notes, start, {}, &ScoreNote::beat);
        for (auto note = first; note != notes.end() && note->beat < start + window; ++note)
            heard.push_back({note->beat - start, note->channel, note->key, note->beats});
        return heard;
    };
    std::map<std::vector<ScoreNote>, double> seen;
    // Windows stay within one pass of the loop, but two of them may overlap, so a short figure
    // that keeps repeating is found too.
    for (double start = 0; start + window <= length; start += GRID_BEATS) {
        const std::vector<ScoreNote> heard = windowAt(start);
        // Otherwise one silent stretch would count as the repeat of another.
        if (heard.empty())
            continue;
        // The map keeps the earliest start of each window, so a failed insertion points to where
        // the same notes were first heard. Velocity is not compared, so the varied touch hides no
        // repeat.
        const auto [earlier, isNew] = seen.emplace(heard, start);
        if (!isNew)
            return std::pair(earlier->second * secondsPerBeat, start * secondsPerBeat);
    }
    return std::nullopt;
}
