#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "platform/text/Content.h"

namespace {

constexpr int PATIENCE_MS = 60'000;

/// From starting the real game's process to the first drawn frame of the main menu, with every window built.
void StartToMainMenu(benchmark::State& state) {
    const QTemporaryDir folder;
    QFile verbose(folder.filePath("verbose.json"));
    verbose.open(QIODevice::WriteOnly);
    verbose.write(R"({"log": {"verboseTags": ["Start"]}})");
    verbose.close();

    for ([[maybe_unused]] auto run : state) {
        QProcess game;
        game.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer timer;
        timer.start();
        game.start(QCoreApplication::applicationDirPath() + "/starstead",
                   {"--size", "540x960", "--data-dir", folder.path(), "--config",
                    Content::Path("../tools/offline-config.json"), "--config", verbose.fileName()});
        QByteArray log;
        while (!log.contains("The first frame is drawn")) {
            if (!game.waitForReadyRead(PATIENCE_MS)) {
                state.SkipWithError(("The game drew nothing: " + log).constData());
                return;
            }
            log += game.readAll();
        }
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) * 1e-9);
        game.terminate();
        game.waitForFinished();
    }
}

}  // namespace

BENCHMARK(StartToMainMenu)
    ->Name("Start/MainMenu")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
