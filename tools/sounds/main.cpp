// Renders one source of content/audio into a WAV file. The build runs it for each of them.

#include <QCoreApplication>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "Effect.h"
#include "Music.h"

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::cerr << "Usage: starstead-sounds SOURCE.json OUTPUT.wav SOUNDFONT.sf2\n";
        return 2;
    }
    try {
        std::ifstream file(argv[1]);
        if (!file)
            throw std::runtime_error("cannot be read");
        const auto source = nlohmann::json::parse(file);
        const Clip clip = source.contains("parts") ? RenderMusic(source, argv[3]) : RenderEffect(source);
        clip.WriteWav(argv[2]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
