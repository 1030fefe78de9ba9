#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "foundation/GameManager.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/SimulatedSurroundings.h"
#include "platform/scene/SceneWindow.h"
#include "tools/colony/ColonyPlan.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"

namespace {

constexpr float FRAME = 1.0f / 30;
/// Long enough for the planet to load, the veil to lift and the HUD to fade in.
constexpr int SETTLING_FRAMES = 240;

/// The whole game, on a grown colony at the default zoom.
void MeasureFrames(benchmark::State& state, bool draws) {
    if (draws && !qEnvironmentVariableIsSet("DISPLAY")) {
        state.SkipWithError("needs a display; run under xvfb-run");
        return;
    }
    SimulatedSurroundings surroundings;
    const QTemporaryDir dataFolder;
    Device::SetDataFolder(dataFolder.path());
    {
        SceneWindow window({540, 960}, SceneWindow::Drawing::OnDemand);
        const auto step = [&] {
            surroundings.Advance(FRAME);
            QCoreApplication::processEvents();
            window.Step(FRAME);
        };
        const auto frame = [&] {
            step();
            if (draws) {
                benchmark::DoNotOptimize(window.grabWindow());
            }
        };
        window.show();
        Scene::Load("Main");
        step();
        GameManager::SkipTutorialsMode = true;
        ColonyPlan{.grown = static_cast<int>(state.range(0))}.Write();
        ScreenSystem::SwitchToScreen(ScreenSystem::ScreenId::GameWorld);
        for (int count = 0; count < SETTLING_FRAMES; ++count) {
            step();
        }
        frame();
        if (!GameWorld::Instance || !GameWorld::Instance->IsTicking()) {
            state.SkipWithError("the planet did not load");
        }
        for ([[maybe_unused]] auto iteration : state) {
            frame();
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    KeyValueStore::Close();
}

void Frame(benchmark::State& state) {
    MeasureFrames(state, true);
}

void Logic(benchmark::State& state) {
    MeasureFrames(state, false);
}

}  // namespace

BENCHMARK(Frame)->Arg(100)->Arg(500)->Iterations(120)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Logic)->Arg(100)->Iterations(1800)->Unit(benchmark::kMillisecond);
