#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

#include "platform/text/Content.h"

namespace {

constexpr int PATIENCE_MS = 60'000;

/// Starts a program and answers the seconds until it says that its first frame is drawn; none when it does
/// not.
std::optional<double> SecondsToFirstFrame(const QString& program, const QStringList& arguments,
                                          const QString& cacheFolder, QByteArray& log) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CACHE_HOME", cacheFolder);
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
    log.clear();
    while (!log.contains("The first frame is drawn")) {
        if (!process.waitForReadyRead(PATIENCE_MS)) {
            return std::nullopt;
        }
        log += process.readAll();
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    process.terminate();
    process.waitForFinished();
    return seconds;
}

/// From starting the real game's process to the first drawn frame of the main menu, taken in turn with the
/// start of the bare scene, which the counter `bare s` gives. Warm starts find Qt's caches of shaders and
/// compiled QML filled by a start before; cold ones begin each time with empty caches.
void StartToMainMenu(benchmark::State& state) {
    const bool cold = state.range(0) != 0;
    const QTemporaryDir folder;
    QFile verbose(folder.filePath("verbose.json"));
    verbose.open(QIODevice::WriteOnly);
    verbose.write(R"({"log": {"verboseTags": ["Start"]}})");
    verbose.close();
    const QStringList gameArguments{"--size",     "540x960",
                                    "--data-dir", folder.path(),
                                    "--config",   Content::Path("../tools/offline-config.json"),
                                    "--config",   verbose.fileName()};
    const QTemporaryDir warmCaches;
    QByteArray log;
    if (!cold) {
        SecondsToFirstFrame("starstead-bare-scene", {}, warmCaches.path(), log);
        SecondsToFirstFrame("starstead", gameArguments, warmCaches.path(), log);
    }
    double bareSeconds = 0;
    double gameSeconds = 0;
    for ([[maybe_unused]] auto run : state) {
        const QTemporaryDir coldCaches;
        const QString caches = cold ? coldCaches.path() : warmCaches.path();
        const std::optional<double> bare = SecondsToFirstFrame("starstead-bare-scene", {}, caches, log);
        if (!bare) {
            state.SkipWithError(("The bare scene drew nothing: " + log).constData());
            return;
        }
        const std::optional<double> game = SecondsToFirstFrame("starstead", gameArguments, caches, log);
        if (!game) {
            state.SkipWithError(("The game drew nothing: " + log).constData());
            return;
        }
        state.SetIterationTime(*game);
        bareSeconds += *bare;
        gameSeconds += *game;
    }
    state.counters["bare s"] = bareSeconds / static_cast<double>(state.iterations());
    state.counters["x bare"] = gameSeconds / bareSeconds;
}

}  // namespace

BENCHMARK(StartToMainMenu)
    ->Name("Start/MainMenu")
    ->ArgName("cold")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->Unit(benchmark::kMillisecond);
