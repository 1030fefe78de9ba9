#include <benchmark/benchmark.h>

#include "platform/device/SimulatedSurroundings.h"
#include "platform/scene/Scene.h"
#include "progression/research/ResearchManager.h"
#include "tools/colony/HeadlessPlanet.h"

namespace {

/// The screen is built anew, with all its buttons and lines, each time the player enters the lab.
void BuildResearchTree(benchmark::State& state) {
    const SimulatedSurroundings surroundings;
    const Scene scene;
    HeadlessPlanet::AddManagers();
    Scene::Create("Research")->AddComponent<ResearchManager>();
    for ([[maybe_unused]] auto iteration : state) {
        SceneObject* screen = Scene::Instantiate("UIElements/Screens/Screen_ResearchTree");
        state.PauseTiming();
        screen->DestroyNow();
        state.ResumeTiming();
    }
}

BENCHMARK(BuildResearchTree)->Unit(benchmark::kMillisecond);

}  // namespace
