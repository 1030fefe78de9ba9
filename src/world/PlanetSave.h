#pragma once

#include "foundation/SaveGame.h"
#include "platform/text/Log.h"

/// Short ways to the records that the planet's rules read and write. The three planet records are none in
/// space.
namespace PlanetSave {

inline SaveGame::PlanetData_HighFrequency* HighFrequency() {
    return SaveGame::saveGame ? SaveGame::saveGame->planetData_HighFrequency : nullptr;
}
inline SaveGame::PlanetData_LowFrequency* LowFrequency() {
    return SaveGame::saveGame ? SaveGame::saveGame->planetData_LowFrequency : nullptr;
}
inline SaveGame::PlanetData_UltraLowFrequency* UltraLowFrequency() {
    return SaveGame::saveGame ? SaveGame::saveGame->planetData_UltraLowFrequency : nullptr;
}
inline SaveGame::PlayerData& Player() {
    return *SaveGame::saveGame->playerData;
}
inline SaveGame::UnlockData& Unlocks() {
    return *SaveGame::saveGame->unlockData;
}
inline SaveGame::SpaceMap_Data& Space() {
    return *SaveGame::saveGame->spaceMapData;
}

}  // namespace PlanetSave

inline constexpr Log WORLD_LOG("World");
inline constexpr Log SAVE_LOG("Load&Save");
