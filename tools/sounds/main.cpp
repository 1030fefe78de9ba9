// Renders one source of content/audio into a WAV file; the build runs it for each of them. It also measures
// what it rendered, and a recording of play, against the targets of the sound guide.

#include <QCoreApplication>
#include <QFileInfo>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "Check.h"
#include "Effect.h"
#include "Follow.h"
#include "Music.h"

namespace {

constexpr const char* USAGE =
    "Usage: starstead-sounds SOURCE.json OUTPUT.wav SOUNDFONT.sf2\n"
    "       starstead-sounds --check GUIDE.md SOURCE_FOLDER RENDERED_FOLDER\n"
    "       starstead-sounds --measure FILE.wav...\n"
    "       starstead-sounds --follow RECORDING_FOLDER\n"
    "       starstead-sounds --presses RECORDING.wav SOUND.wav...\n";

// Nothing is written until the source is parsed and the whole clip rendered, so an exception in
// either leaves the output path untouched.
int Render(const char* sourcePath, const char* output, const char* soundFont) {
    std::ifstream file(sourcePath);
    // A stream that fails to open does not throw by itself. main puts the source's path before
    // this text, giving "SOURCE.json: cannot be read".
    if (!file)
        throw std::runtime_error("cannot be read");
    const auto source = nlohmann::json::parse(file);
    // A top-level "parts" key makes a source music; any other is an effect, which ignores the
    // sound font though the command line must still name one.
    const Clip clip = source.contains("parts") ? RenderMusic(source, soundFont) : RenderEffect(source);
    clip.WriteWav(output);
    return 0;
}

}  // namespace

// Returns 0 when done, 1 when a check fails or an exception is caught, and 2 with the usage when
// no form fits.
int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    try {
        if (argc == 5 && arguments[1] == "--check")
            return CheckSounds(arguments[2], arguments[3], arguments[4]) ? 0 : 1;
        if (argc > 2 && arguments[1] == "--measure") {
            PrintMeasures(arguments.mid(2));
            return 0;
        }
        if (argc == 3 && arguments[1] == "--follow") {
            PrintFollowing(arguments[2]);
            return 0;
        }
        // Must come before the list of sounds below, which a single folder, with argc 4, would
        // match too.
        if (argc == 4 && arguments[1] == "--presses" && QFileInfo(arguments[3]).isDir()) {
            PrintPressesFromParts(arguments[2], arguments[3]);
            return 0;
        }
        if (argc > 3 && arguments[1] == "--presses") {
            PrintPresses(arguments[2], arguments.mid(3));
            return 0;
        }
        // Comes after the named modes, since "--measure A.wav B.wav" also has argc 4.
        if (argc == 4)
            return Render(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << (argc == 4 ? argv[1] : argv[argc - 1]) << ": " << error.what() << '\n';
        return 1;
    }
    std::cerr << USAGE;
    return 2;
}
