#include "tools/colony/HeadlessPlanet.h"

#include "foundation/SaveGame.h"
#include "foundation/TimeCheatPrevention.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "progression/skills/ModifierEffectManager.h"
#include "world/GameWorld.h"

void HeadlessPlanet::AddManagers() {
    Scene::Create("SaveGame")->AddComponent<SaveGame>();
    Scene::Create("Clock")->AddComponent<TimeCheatPrevention>();
    Scene::Create("BoostManagement")->AddComponent<BoostManagement>();
    Scene::Create("ModifierEffectManager")->AddComponent<ModifierEffectManager>();
    Scene::Step(0);
    // On coming back the clock finds the anchor that it has just written, and counts as trusted: no catch-up
    // waits for it.
    Device::SetInForeground(false);
    Device::SetInForeground(true);
}

GameWorld& HeadlessPlanet::CreateWorld() {
    return *Scene::Create("GameWorld")->AddComponent<GameWorld>();
}

GameWorld& HeadlessPlanet::Load() {
    GameWorld& world = CreateWorld();
    world.StartLoading();
    while (GameWorld::IsLoading() || GameWorld::IsCatchingUp()) {
        Scene::Step(0);
    }
    return world;
}
