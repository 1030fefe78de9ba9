#pragma once

#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "foundation/TimeCheatPrevention.h"
#include "space/SpaceSupport.h"
#include "space/map/SpaceMap.h"
#include "space/sector/SpaceMapEditorTools.h"
#include "space/ship/ColonyShip.h"
#include "space/ship/ColonyShipManager.h"
#include "tests/support/SceneTest.h"

/// A save with the managers that the space map needs, and no interface.
class SpaceTest : public SceneTest {
protected:
    SpaceTest() {
        Add<SaveGame>();
        Add<Database>();
        Add<TimeCheatPrevention>();
        Add<ColonyShipManager>();
        SpaceMapEditorTools::sSectorFilePath = "SpaceMap/SavedSectors 2";
        SpaceMap::sAllowUserInput = true;
        SaveGame::saveGame->generalData->m_InitialShipJumpedIn = 1;
        SaveGame::saveGame->generalData->m_TutorialVersion = 2;
    }

    /// Creates the map from the save, as after a restart.
    void OpenMap() {
        SpaceMap::DeleteSpaceMap();
        RunFrames(1);
        SpaceMap::CreateSpaceMap();
        RunFrames(1);
    }

    static ColonyShip& Ship() { return *SpaceMap::GetColonyShip(); }
    static SpaceObject* At(const QString& id) { return SpaceMap::GetSpaceObjectByID(id); }
};
