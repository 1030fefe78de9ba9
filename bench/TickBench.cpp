#include <benchmark/benchmark.h>

#include "platform/device/KeyValueStore.h"
#include "platform/device/SimulatedSurroundings.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "tools/colony/ColonyPlan.h"
#include "tools/colony/HeadlessPlanet.h"
#include "world/GameWorld.h"
#include "world/buildings/Storage.h"

namespace {

constexpr int WARM_UP_TICKS = 400;
/// So often the player sells up and renews the commercial task, which keeps the goods flowing.
constexpr int TICKS_BETWEEN_SALES = 200;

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

void Tick(benchmark::State& state) {
    MeasureTicks(state, true);
}

void TickStarving(benchmark::State& state) {
    MeasureTicks(state, false);
}

}  // namespace

BENCHMARK(Tick)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(TickStarving)->Arg(500)->Unit(benchmark::kMicrosecond);
