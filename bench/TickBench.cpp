#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include "platform/device/Device.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/SimulatedSurroundings.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "tools/colony/ColonyPlan.h"
#include "tools/colony/HeadlessPlanet.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/buildings/Storage.h"

namespace {

constexpr int WARM_UP_TICKS = 400;
/// So often the player sells up and renews the commercial task, which keeps the goods flowing.
constexpr int TICKS_BETWEEN_SALES = 200;
constexpr double SECONDS_PER_DAY = 86400;
/// At the normal tick length.
constexpr quint64 TICKS_IN_A_DAY = 43200;

void SellGoods(GameWorld& world) {
    for (Building* storage : world.GetBuildingsOfType(EBuildingType::Storage)) {
        if (storage->GetProductType() > EResourceType::Gas) {
            static_cast<Storage*>(storage)->EmptyStorage(false);
        }
    }
    world.ActivateCommercialCenterTask(2);
}

void MeasureTicks(benchmark::State& state, bool withFood) {
    const SimulatedSurroundings surroundings;
    const Scene scene;
    Random::Seed(1);
    HeadlessPlanet::AddManagers();
    ColonyPlan{.grown = static_cast<int>(state.range(0))}.Write();
    GameWorld& world = HeadlessPlanet::Load();
    for (Building* farm : withFood ? QList<Building*>() : world.GetBuildingsOfType(EBuildingType::Farm)) {
        farm->RemoveOutgoingPort(farm->GetReceivers().first());
    }

    // Coming back to the game starts a catch-up; with no frame run, the world stays in it while the ticks are
    // replayed here.
    Device::SetInForeground(false);
    Device::SetInForeground(true);
    int ticks = 0;
    const auto tick = [&] {
        world.UpdateTimers(world.TickDurationInSeconds());
        world.UpdateTick();
        if (++ticks % TICKS_BETWEEN_SALES == 0) {
            SellGoods(world);
        }
    };
    while (ticks < WARM_UP_TICKS) {
        tick();
    }
    for ([[maybe_unused]] auto iteration : state) {
        tick();
    }
    state.counters["colonists"] = world.GetColonistCount();
    KeyValueStore::Close();
}

/// A day away from a colony of 100 buildings, replayed as on coming back: nobody sells meanwhile, so the
/// warehouses fill and the buildings' troubles keep changing. The time is the replay's; `us a tick` is
/// comparable with `Tick/100`.
void ReplayADay(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        SimulatedSurroundings surroundings;
        const Scene scene;
        Random::Seed(1);
        HeadlessPlanet::AddManagers();
        ColonyPlan{.grown = 100}.Write();
        GameWorld& world = HeadlessPlanet::Load();
        Device::SetInForeground(false);
        world.QuickSavePlanet();
        surroundings.Advance(SECONDS_PER_DAY);
        Device::SetInForeground(true);
        // Counted as the record's count of ticks still due goes down, as in `Return/Day`.
        quint64 ticks = 0;
        quint32 due = 0;
        QElapsedTimer timer;
        timer.start();
        while (GameWorld::IsCatchingUp()) {
            Scene::Step(0);
            const quint32 left = PlanetSave::LowFrequency()->m_RemainingTicksToCatchUp;
            ticks += left < due ? due - left : 0;
            due = left;
        }
        const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
        state.SetIterationTime(seconds);
        state.counters["ticks"] = static_cast<double>(ticks);
        state.counters["us a tick"] = seconds * 1e6 / static_cast<double>(std::max<quint64>(ticks, 1));
        if (ticks != TICKS_IN_A_DAY) {
            state.SkipWithError("the replay was not a day's");
        }
        KeyValueStore::Close();
    }
}

void Tick(benchmark::State& state) {
    MeasureTicks(state, true);
}

void TickStarving(benchmark::State& state) {
    MeasureTicks(state, false);
}

}  // namespace

BENCHMARK(Tick)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReplayADay)->Name("Replay/Day")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TickStarving)->Arg(500)->Unit(benchmark::kMicrosecond);
