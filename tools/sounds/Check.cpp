/*
 * Judges rendered sounds by limits that are read from a table in a guide, and prints the raw
 * measurements on request. In a check, each recipe leads to its group and so to a target, and the
 * sound file of the same base name is measured and compared with it; music is also judged by its
 * score. What goes wrong with one sound becomes a miss of that sound, so the others are still
 * checked, while a guide that cannot be used throws to the caller.
 */
#include "Check.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "Measure.h"
#include "Music.h"

namespace {

/// What every sound must keep to, whatever its group.
constexpr double MOST_OFFSET = 0.001;
constexpr double MOST_EDGE = 0.002;
constexpr double MOST_SEAM = 1.5;

// The limits of one group. lowShare is a fraction here, though the table gives it in percent.
struct Target {
    double quietest = 0;
    double loudest = 0;
    double peak = 0;
    double lowShare = 0;
};

/// The rows of the guide's table of groups: | `group` | sounds | quietest to loudest LUFS | peak | low share
/// % |
std::map<std::string, Target> ReadTargets(const QString& guide) {
    QFile file(guide);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(guide.toStdString() + " cannot be read");
    // A row has to fit from its first bar to its last, so headings and separators drop out, and so
    // does a row written in another form. "| `ui` | clicks | -24 to -18 | 0.5 | 30% |" gives -24,
    // -18, 0.5 and 0.3 for "ui". If a group has two rows, the later one counts.
    static const QRegularExpression row(
        R"(^\| `(\w+)` \|[^|]*\| (-?[\d.]+) to (-?[\d.]+) \| ([\d.]+) \| ([\d.]+)% \|$)",
        QRegularExpression::MultilineOption);
    std::map<std::string, Target> targets;
    for (const auto& match : row.globalMatch(QString::fromUtf8(file.readAll())))
        targets[match.captured(1).toStdString()] = {
            match.captured(2).toDouble(), match.captured(3).toDouble(), match.captured(4).toDouble(),
            match.captured(5).toDouble() / 100};
    if (targets.empty())
        throw std::runtime_error(guide.toStdString() + " has no table of groups");
    return targets;
}

struct Source {
    std::string group;
    bool loops = false;
    nlohmann::json recipe;
};

// Throws if the file is missing, is not valid JSON or has no usable group; CheckSounds turns that
// into a miss.
Source ReadSource(const QString& path) {
    std::ifstream file(path.toStdString());
    const auto recipe = nlohmann::json::parse(file);
    // A recipe with parts is music that loops, whatever group it names itself.
    if (recipe.contains("parts"))
        return {"music", true, recipe};
    if (!recipe.contains("group"))
        throw std::runtime_error("has no \"group\"");
    // The mere presence of "loop" counts, not its value.
    return {recipe["group"], recipe.contains("loop"), recipe};
}

std::string Text(double value, int decimals = 1) {
    return QString::number(value, 'f', decimals).toStdString();
}

/// A track is heard for the length of a visit: it lasts this long at least, and changes as it goes, so that
/// no stretch this long of it comes again before it loops.
constexpr double SHORTEST_TRACK_SECONDS = 240;
constexpr double LONGEST_REPEAT_SECONDS = 30;

std::vector<std::string> ScoreMisses(const nlohmann::json& score) {
    std::vector<std::string> misses;
    if (const double seconds = ScoreSeconds(score); seconds < SHORTEST_TRACK_SECONDS)
        misses.push_back("lasts " + Text(seconds, 0) + " s, less than " + Text(SHORTEST_TRACK_SECONDS, 0) +
                         " s");
    // Looked for even when the track is too short, so one score can give both misses.
    if (const auto repeat = FirstRepeat(score, LONGEST_REPEAT_SECONDS))
        misses.push_back("plays the " + Text(LONGEST_REPEAT_SECONDS, 0) + " s from " + Text(repeat->first) +
                         " s again from " + Text(repeat->second) + " s");
    return misses;
}

/// Each miss, as a sentence.
std::vector<std::string> Misses(const Measurement& measured, const Target& target, bool loops) {
    std::vector<std::string> misses;
    const auto miss = [&](bool isMissed, const std::string& what) {
        if (isMissed)
            misses.push_back(what);
    };
    // A loop is judged by its overall loudness, a sound that plays once by its loudest moment.
    // Both ends of the range still pass.
    const double loudness = loops ? measured.loudness : measured.loudestMoment;
    miss(loudness < target.quietest || loudness > target.loudest,
         "is " + Text(loudness) + " LUFS, outside " + Text(target.quietest) + " to " + Text(target.loudest));
    miss(measured.peak > target.peak,
         "peaks at " + Text(measured.peak, 2) + ", above " + Text(target.peak, 2));
    // The exact fractions are compared and only the text is rounded: 0.304 against 0.30 is a miss,
    // though the sentence shows 30% for both.
    miss(measured.lowShare > target.lowShare, "has " + Text(100 * measured.lowShare, 0) +
                                                  "% of its energy below 250 Hz, above " +
                                                  Text(100 * target.lowShare, 0) + "%");
    miss(measured.offset > MOST_OFFSET, "is offset by " + Text(100 * measured.offset, 2) + "% of full scale");
    // A loop is checked only where its end meets its start, any other sound only at its edges.
    miss(loops ? measured.seam > MOST_SEAM : measured.edge > MOST_EDGE,
         loops ? "jumps where it loops" : "starts or ends with a click");
    return misses;
}

}  // namespace

bool CheckSounds(const QString& guide, const QString& sources, const QString& rendered) {
    const std::map<std::string, Target> targets = ReadTargets(guide);
    QDirIterator files(sources, {"*.json"}, QDir::Files, QDirIterator::Subdirectories);
    int checked = 0, failed = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        // Folders below the sources are not kept, and only the last suffix is dropped:
        // "ui/click.soft.json" is looked up as "click.soft.wav" directly in the rendered folder.
        const QString wav = rendered + "/" + QFileInfo(path).completeBaseName() + ".wav";
        std::vector<std::string> misses;
        try {
            const Source source = ReadSource(path);
            const auto target = targets.find(source.group);
            if (target == targets.end())
                throw std::runtime_error("names the unknown group \"" + source.group + "\"");
            // If the sound cannot be read or measured, the exception skips the score as well, and
            // its message is the only miss.
            misses = Misses(Measure(ReadWav(wav)), target->second, source.loops);
            if (source.group == "music")
                for (const std::string& miss : ScoreMisses(source.recipe))
                    misses.push_back(miss);
        } catch (const std::exception& error) {
            misses.push_back(error.what());
        }
        for (const std::string& miss : misses)
            std::cout << wav.toStdString() << " (" << path.toStdString() << ") " << miss << '\n';
        ++checked;
        // Adds one per sound, however many misses it has.
        failed += !misses.empty();
    }
    std::cout << checked - failed << " passed, " << failed << " failed\n";
    // A folder without recipes does not pass, so a mistyped path cannot look like success.
    return checked > 0 && failed == 0;
}

// Prints one table row per file, then the stops of the files that have any. Exceptions are not
// caught here, so a file that fails to load ends the listing.
void PrintMeasures(const QStringList& files) {
    std::printf("%-34s %7s %7s %7s %7s %8s %6s %7s %7s %6s %6s\n", "file", "seconds", "peak dB", "clipped",
                "LUFS", "loudest", "low", "offset", "edge", "seam", "stops");
    for (const QString& path : files) {
        const Measurement m = Measure(ReadWav(path));
        std::printf("%-34s %7.2f %7.1f %7zu %7.1f %8.1f %5.0f%% %7.4f %7.4f %6.2f %6zu\n",
                    QFileInfo(path).completeBaseName().toUtf8().constData(), m.seconds, Decibels(m.peak),
                    m.clipped, m.loudness, m.loudestMoment, 100 * m.lowShare, m.offset, m.edge, m.seam,
                    m.abruptStops.size());
    }
    // Where each abrupt stop is, so that it can be found in a recording and in the log of the play.
    for (const QString& path : files) {
        // Measured again because the first loop keeps no results; the separate loop keeps the rows
        // of the table together.
        const Measurement m = Measure(ReadWav(path));
        if (m.abruptStops.empty())
            continue;
        std::printf("%s stops at (s):", QFileInfo(path).completeBaseName().toUtf8().constData());
        for (const double second : m.abruptStops)
            std::printf(" %.3f", second);
        std::printf("\n");
    }
}
