#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/SimulatedSurroundings.h"
#include "platform/scene/SceneWindow.h"
#include "space/map/SpaceMap.h"
#include "space/sector/SectorData.h"
#include "space/sector/SpaceMapEditorTools.h"
#include "tools/colony/ColonyPlan.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"

namespace {

constexpr float FRAME = 1.0f / 30;
/// Long enough for the planet to load, the veil to lift and the HUD to fade in.
constexpr int SETTLING_FRAMES = 240;
/// Long enough for the meshes to be built and the stage to settle on what this machine can draw.
constexpr int WARM_UP_FRAMES = 25;

void GoToColony(const benchmark::State& state) {
    ColonyPlan{.grown = static_cast<int>(state.range(0))}.Write();
    ScreenSystem::SwitchToScreen(ScreenSystem::ScreenId::GameWorld);
}

/// The largest sector that we ship, with every object discovered and the ship in its middle.
void GoToSpace() {
    SaveGame::SpaceMap_Data& record = *SaveGame::saveGame->spaceMapData;
    record.m_CurrentSectorIndex = SpaceMapEditorTools::GetSectorCount() - 1;
    record.m_CurrentSectorAsString = SpaceMapEditorTools::MakeSectorText(record.m_CurrentSectorIndex);
    record.m_ShipLocation = "SpaceStationSector4";
    const std::optional<SectorData> sector = SectorData::LoadFromString(record.m_CurrentSectorAsString);
    for (const SectorData::SObjData& object : sector->m_SpaceObjectListMaster) {
        record.SetSpaceObjectData(object.uniqueID, static_cast<int>(ESpaceObjectState::Discovered));
    }
    SaveGame::saveGame->generalData->m_InitialShipJumpedIn = 1;
    ScreenSystem::SwitchToScreen(ScreenSystem::ScreenId::SpaceMap);
}

/// The whole game at the default zoom, wherever `prepare` takes it.
void MeasureFrames(benchmark::State& state, bool draws, const std::function<void()>& prepare) {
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
        prepare();
        for (int count = 0; count < SETTLING_FRAMES; ++count) {
            step();
        }
        for (int count = 0; count < WARM_UP_FRAMES; ++count) {
            frame();
        }
        if (!SpaceMap::Instance && (!GameWorld::Instance || !GameWorld::Instance->IsTicking())) {
            state.SkipWithError("the view did not load");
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
    MeasureFrames(state, true, [&state] { GoToColony(state); });
}

void Logic(benchmark::State& state) {
    MeasureFrames(state, false, [&state] { GoToColony(state); });
}

void SpaceMapFrame(benchmark::State& state) {
    MeasureFrames(state, true, GoToSpace);
}

}  // namespace

BENCHMARK(Frame)->Arg(100)->Arg(500)->Iterations(120)->MeasureProcessCPUTime()->UseRealTime()->Unit(
    benchmark::kMillisecond);
BENCHMARK(SpaceMapFrame)
    ->Name("Frame/SpaceMap")
    ->Iterations(120)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Logic)->Arg(100)->Iterations(1800)->Unit(benchmark::kMillisecond);
