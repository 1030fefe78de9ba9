#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include "platform/scene/SceneWindow.h"
#include "platform/text/Config.h"
#include "platform/text/Log.h"

int main(int argc, char** argv) {
    // The benchmarks that draw need a display; the others run without one.
    SceneWindow::PrepareQt(qEnvironmentVariableIsSet("DISPLAY"), SceneWindow::Drawing::OnDemand);
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    Log::Install();
    Config::OverrideFromFile(Content::Path("../tools/offline-config.json"));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
