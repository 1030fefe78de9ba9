/*
 * Gives world tests a colony to act on without drawing a scene. A test describes its regions to
 * Start, which writes them as a save and loads it; Tick then advances the world by hand, and At
 * reaches the buildings. Leave and Reload go through the store, so that tests can see what
 * survives saving.
 */
#pragma once

#include "platform/text/EnumNames.h"
#include "tests/support/SceneTest.h"
#include "tools/colony/ColonyPlan.h"
#include "tools/colony/HeadlessPlanet.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/buildings/AllBuildings.h"

using Kind = EBuildingType;
using Product = EResourceType;
using Status = BuildingErrorStatus;
using Cell = ColonyPlan::Cell;

/// A planet without a scene. Unless a test says otherwise it is volcanic, the one climate without a bonus.
class WorldTest : public SceneTest {
protected:
    // The managers have to exist before any Start, because writing a plan goes through
    // SaveGame::saveGame.
    WorldTest() { HeadlessPlanet::AddManagers(); }

    static GameWorld& World() { return *GameWorld::Instance; }
    static LandscapeTile& Region(Cell cell) { return *World().GetTile(cell[0], cell[1]); }
    template <class T = Building>
    static T& At(Cell cell) {
        // The region must have a building. One of another type than T makes the cast throw
        // std::bad_cast, which fails the test.
        return dynamic_cast<T&>(*Region(cell).GetBuilding());
    }
    static quint64 Money() { return PlanetSave::HighFrequency()->m_Accounts.value(0); }

    static void Start(const QList<ColonyPlan::Region>& regions,
                      EPlanetClimate climate = EPlanetClimate::Volcano) {
        // Without scenery, regions that the test does not list have no lakes, mountains or
        // deposits that could change its numbers.
        StartPlan({.climate = climate, .money = 1000, .scenery = false, .regions = regions});
    }
    static void StartPlan(const ColonyPlan& plan) {
        plan.Write();
        HeadlessPlanet::Load();
    }
    static void Tick(int count = 1) {
        for (int tick = 0; tick < count; ++tick) {
            World().UpdateTick();
        }
    }
    static void Build(Cell cell, Kind kind) {
        World().SelectTile(&Region(cell));
        World().BuildOnSelected(kind);
        World().DeselectTile(false);
    }

    /// Leaves for space and reads the save back from the store.
    static void Leave() {
        GameWorld::DeleteWorld(GameWorld::ELeaveReason::BackToSpace);
        Scene::Step(0);
        SaveGame::saveGame->LoadAll();
        // Selects the default id, so this suits plans that keep it.
        SaveGame::saveGame->SelectActivePlanetSave(ColonyPlan().id);
    }
    static void Reload() {
        Leave();
        HeadlessPlanet::Load();
    }
};
