/*
 * Answers from the save game which parts of the planet screen are open to the player. Some answers
 * are worked out afresh from the count of completed planets; those that pass through UnlockAfter
 * also write the unlock to the save once the count is reached, so asking can change stored data.
 * Both forms of Grant end in Store. The save game must exist before a call, because its pointer is
 * used without a test.
 */
#include "planet_ui/PlanetUnlocks.h"

#include "foundation/GameManager.h"
#include "platform/text/Localization.h"
#include "progression/missions/MissionGoals.h"
#include "world/GameWorld.h"

namespace PlanetUnlocks {
namespace {

/// The completed planets that each part takes.
struct Thresholds {
    int backToSpace;
    int shop;
    int upgrades;
};
constexpr Thresholds FIRST_TUTORIAL{.backToSpace = 2, .shop = 3, .upgrades = 4};
constexpr Thresholds LATER_TUTORIALS{.backToSpace = 3, .shop = 1, .upgrades = 1};
constexpr int PLANETS_FOR_CARGO = 1;
constexpr int PLANETS_FOR_BOOST_BAR = 2;
constexpr int PLANETS_FOR_BUILDING_BOOSTS = 4;
constexpr int PLANETS_FOR_TIME_ORBS = 6;

bool PlaysFirstTutorial() {
    return SaveGame::saveGame->generalData->m_TutorialVersion < 2;
}

const Thresholds& CurrentThresholds() {
    return PlaysFirstTutorial() ? FIRST_TUTORIAL : LATER_TUTORIALS;
}

bool HasCompleted(int planets) {
    return SaveGame::saveGame->playerData->m_CompletedPlanets >= planets;
}

bool IsUnlocked(Element element) {
    return SaveGame::saveGame->unlockData->IsUIElementUnlocked(element);
}

// The answer comes from the stored unlock, not from the count. An element granted by other means
// is thus open below its threshold: with 3 planets done and a threshold of 4, a stored unlock
// still gives true.
bool UnlockAfter(int planets, Element element) {
    if (HasCompleted(planets) && !IsUnlocked(element)) {
        Grant(element);
    }
    return IsUnlocked(element);
}

void Store() {
    SaveGame::saveGame->unlockData->Save();
    GameManager::SavePreferencesSoon();
}

}  // namespace

HudButtons EarnedHudButtons() {
    const bool isPastFirstSector = SaveGame::saveGame->spaceMapData->m_CurrentSectorIndex > 0;
    // The time orb asks UnlockAfter first, because that call also stores the unlock; behind
    // isPastFirstSector, the short circuit would skip it for players past the first sector.
    return {
        .backToSpace = isPastFirstSector || HasCompleted(CurrentThresholds().backToSpace),
        .shop = isPastFirstSector || HasCompleted(CurrentThresholds().shop),
        .cargo = isPastFirstSector || HasCompleted(PLANETS_FOR_CARGO),
        .boostBar = HasCompleted(PLANETS_FOR_BOOST_BAR),
        .timeOrb = UnlockAfter(PLANETS_FOR_TIME_ORBS, Element::TimeOrbs) || isPastFirstSector,
    };
}

QString WayToSpaceNote() {
    const MissionGoals* goals = GameWorld::Instance ? GameWorld::Instance->GetMissionGoals() : nullptr;
    if (EarnedHudButtons().backToSpace || !goals) {
        return {};
    }
    QStringList open;
    for (int index = 0; index < goals->GetMissionGoalCount(); ++index) {
        if (!goals->IsMissionGoalReached(index)) {
            open.append(goals->GetMissionGoalDescription(index) + " (" + goals->GetProgressAsString(index) +
                        ')');
        }
    }
    const QString note = Localization::Get("@B_Menu_WayToSpace");
    return open.isEmpty()
               ? note
               : note + ' ' +
                     Localization::Get("@B_Menu_WayToSpaceStillNeeded").replace("XX", open.join(", "));
}

bool HasBuildingUpgrades() {
    return UnlockAfter(CurrentThresholds().upgrades, Element::BuildingUpgrades);
}

bool HasBuildingBoosts() {
    return UnlockAfter(PLANETS_FOR_BUILDING_BOOSTS, Element::BuildingBoosts);
}

// Unlike the two checks above, this one stores nothing.
bool HasBuildingConnections() {
    return PlaysFirstTutorial() || HasCompleted(1) || IsUnlocked(Element::BuildingConnections);
}

void Grant(Element element) {
    SaveGame::saveGame->unlockData->UnlockUIElement(element);
    Store();
}

void Grant(EBuildingType building) {
    SaveGame::saveGame->unlockData->UnlockBuilding(building, true);
    Store();
}

}  // namespace PlanetUnlocks
