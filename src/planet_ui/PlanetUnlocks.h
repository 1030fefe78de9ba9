#pragma once

#include "foundation/SaveGame.h"

/// Which parts of the planet screen a player has earned. The first planets teach them one after the other. An
/// unlock that is granted here is stored and never taken back.
namespace PlanetUnlocks {

using Element = SaveGame::UnlockData::EUIUnlocks;

struct HudButtons {
    bool backToSpace = false;
    bool shop = false;
    bool cargo = false;
    bool boostBar = false;
    bool timeOrb = false;
};

HudButtons EarnedHudButtons();
bool HasBuildingUpgrades();
bool HasBuildingBoosts();
bool HasBuildingConnections();

void Grant(Element element);
void Grant(EBuildingType building);

}  // namespace PlanetUnlocks
