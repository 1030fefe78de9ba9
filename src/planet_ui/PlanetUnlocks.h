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
/// While the way back to space is still closed: that the mission opens it, and what the mission still needs,
/// as "House 350 colonists (75 / 350)". Empty once the way is open.
QString WayToSpaceNote();
bool HasBuildingUpgrades();
bool HasBuildingBoosts();
bool HasBuildingConnections();

void Grant(Element element);
void Grant(EBuildingType building);

}  // namespace PlanetUnlocks
