#include "tools/colony/HeadlessPlanet.h"

#include "foundation/SaveGame.h"
#include "foundation/TimeCheatPrevention.h"
#include "platform/scene/Scene.h"
#include "progression/skills/ModifierEffectManager.h"
#include "world/GameWorld.h"

void HeadlessPlanet::AddManagers() {
    Scene::Create("SaveGame")->AddComponent<SaveGame>();
    Scene::Create("Clock")->AddComponent<TimeCheatPrevention>();
    Scene::Create("BoostManagement")->AddComponent<BoostManagement>();
    Scene::Create("ModifierEffectManager")->AddComponent<ModifierEffectManager>();
    Scene::Step(0);
}

GameWorld& HeadlessPlanet::CreateWorld() {
    return *Scene::Create("GameWorld")->AddComponent<GameWorld>();
}

GameWorld& HeadlessPlanet::Load() {
    GameWorld& world = CreateWorld();
    world.StartLoading();
    while (GameWorld::IsLoading()) {
        Scene::Step(0);
    }
    while (GameWorld::IsCatchingUp()) {
        // The catch-up may first wait a moment for a trusted clock.
        Scene::Step(TimeCheatPrevention::IsUsingLocalDeviceTime() ? 0.01f : 0);
    }
    return world;
}
