// What each of the game's reports means to the dialog tutorials: which pointer it ends, and which trigger it
// pulls.

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "progression/research/ResearchManager.h"
#include "progression/skills/ModifierEffectData.h"
#include "tutorials/TutorialLog.h"
#include "tutorials/TutorialSystem.h"
#include "world/GameWorld.h"
#include "world/boosts/BoostManagement.h"

namespace {

using Trigger = dialog_tutorial::ETutorialTriggerType;
using End = dialog_tutorial::EHighlightEndCondition;

// One polluting effect among the region's modifiers is enough, but only on a residential building.
bool IsPollutedHome(LandscapeTile& region) {
    return region.GetBuildingType() == EBuildingType::Residential &&
           std::ranges::any_of(region.GetModifierEffectsList(false), [](const auto& effect) {
               return effect->m_Effect.m_ModifierEffect ==
                      BoostManagement::EModifierBoostEffect::BuildingPollution;
           });
}

}  // namespace

void TutorialSystem::OnGame_Started() {
    RunTutorial(Trigger::GameStart);
}
void TutorialSystem::OnSpaceMap_Opened() {
    ReportEndCondition(End::SpaceMap_Open);
}
void TutorialSystem::OnSpaceMap_PlanetCompleted(const QString& planetID) {
    RunTutorial(Trigger::SpaceMapPlanetComplete, planetID);
}

// The end condition goes first, so that the arrival is held against the pointer that was already
// out. The other way round, it could end a pointer that belongs to the tutorial it has just
// started.
void TutorialSystem::OnSpaceObject_Arrived(const QString& uniqueID) {
    ReportEndCondition(End::SpaceMap_TravelToSpaceObject, {uniqueID});
    RunTutorial(Trigger::SpaceObjectArrival, uniqueID);
}

void TutorialSystem::OnSpaceStation_Arrived() {
    RunTutorial(Trigger::SpaceStationArrival);
}
void TutorialSystem::OnAsteroidField_Arrived() {
    RunTutorial(Trigger::AsteroidFieldArrival);
}
// The climate travels as the report's number, with the text left empty, so a trigger for this must
// leave m_StringData empty to match.
void TutorialSystem::OnPlanetArrived(EPlanetClimate climate) {
    RunTutorial(Trigger::PlanetArrived, {}, int(climate));
}
void TutorialSystem::OnStartColonyOnPlanet(const QString& uniqueID) {
    ReportEndCondition(End::SpaceMap_StartColony, {uniqueID});
}

void TutorialSystem::OnShipUpgradeScreen_Opened() {
    ReportEndCondition(End::SpaceMap_OpenUpgradeScreen);
    RunTutorial(Trigger::ShipUpgradeScreenOpened);
}

void TutorialSystem::OnResearchTree_Opened() {
    ReportEndCondition(End::SpaceMap_OpenResearchTree);
    RunTutorial(Trigger::ResearchTreeOpened);
    // Checked after the trigger above, so that a tutorial it has just started is not followed by
    // another at once. If none is running and the active research waits to be claimed, its
    // completion is reported again, which gives its tutorial another chance when the tree is
    // opened.
    if (instance && !instance->m_CurrentTutorial && ResearchManager::IsActiveTaskReadyToClaim()) {
        OnResearchCompleted(SaveGame::saveGame->researchData->m_ActiveResearchID);
    }
}

// The task's ID is not passed on: any project ends the pointer, and data that names a certain one
// in its string value matches neither report.
void TutorialSystem::OnResearchProject_Activated(const QString& /*researchTaskID*/) {
    ReportEndCondition(End::ResearchSelected);
    RunTutorial(Trigger::ResearchSelected);
}

void TutorialSystem::Research_NoneActive() {
    RunTutorial(Trigger::Research_NoneActive);
}
void TutorialSystem::Research_ReadyToClaim() {
    RunTutorial(Trigger::Research_ReadyToClaim);
}
void TutorialSystem::OnResearchTask_TurnedIn() {
    ReportEndCondition(End::Planet_ResearchTurnIn);
}
void TutorialSystem::OnResearchTaskClaimed_ReturnToResearchTree() {
    RunTutorial(Trigger::Research_ReturnToResearchTreeAfterClaiming);
}
void TutorialSystem::OnResearchTaskProgress_Opened() {
    ReportEndCondition(End::Planet_ResearchProgress);
}
// The progress is compared as a minimum: a trigger with 50 matches a report of 50 or 80 but not
// 49, so a step that jumps over the exact value still counts.
void TutorialSystem::OnPlanet_ResearchProgress(int highestProgress) {
    RunTutorial(Trigger::ResearchTaskProgress, {}, highestProgress);
}
void TutorialSystem::OnResearchCompleted(const QString& researchID) {
    RunTutorial(Trigger::ResearchCompleted, researchID);
}

void TutorialSystem::OnPlanet_Landed(const QString& planetID) {
    // The reset must come before the landing trigger below, because FindMatchingTutorial passes
    // over completed tutorials. Done afterwards, it would help only from the next trigger on.
    if (instance && instance->m_Set.m_AllowTutorialsRepetition) {
        SaveGame::saveGame->tutorialData->ResetAllTutorials();
        SaveGame::saveGame->tutorialData->Save();
    }
    DIALOG_LOG.Info("Landed on planet " + planetID);
    RunTutorial(Trigger::PlanetLanding, planetID);
}

void TutorialSystem::OnPlanet_ExploreTile() {
    ReportEndCondition(End::Planet_ExploreTile);
}
void TutorialSystem::OnPlanet_ExploreTileFinished(const QString& planetID) {
    RunTutorial(Trigger::PlanetRegionExplored, planetID);
}

void TutorialSystem::OnPlanetRegion_Selected(bool selected) {
    // Runs for a deselection too, and before the early return, so that the pointer can follow each
    // change of selection.
    UpdateHighlighting();
    // While a pointer is out, the region stays null and no tutorial about it starts, which leaves
    // the player to the task in hand. A deselection or a missing instance ends here in the same
    // way.
    LandscapeTile* region =
        selected && instance && !instance->m_CurrentHighlight ? GameWorld::GetSelectedTile() : nullptr;
    if (!region || region->GetLandscapeState() != ELandscapeState::Explored) {
        return;
    }
    // Special terrain takes precedence: pollution is looked at only on normal ground. The
    // terrain's number has to match the trigger exactly.
    if (region->GetTerrainType() != ETerrainType::Normal) {
        RunTutorial(Trigger::SpecialTerrainSelected, {}, int(region->GetTerrainType()));
    } else if (IsPollutedHome(*region)) {
        RunTutorial(Trigger::PollutedBuildingSelected);
    }
}

// Only the building is filled in, so the text stays empty and the number -1. A highlight that asks
// for a certain text or number is not ended by this.
void TutorialSystem::OnBuildingConstructionStarted(EBuildingType buildingType) {
    ReportEndCondition(End::Planet_Build, {.building = buildingType});
}

void TutorialSystem::OnBuildingConstructed(EBuildingType building) {
    // Without a world the count is 0, which no trigger asking for 1 or more accepts. As the count
    // is a minimum, a trigger with 2 matches at 2 and at any higher count, until its tutorial is
    // completed.
    const int count = GameWorld::Instance ? GameWorld::Instance->GetBuildingCount(building, false) : 0;
    RunTutorial(Trigger::Construction, GameManager::m_ActivePlanetID, count, building);
}

// Two buildings have to fit into one set of details: the origin goes into the building and the
// target into the number. Data for either report must therefore give the target as the number of
// its EBuildingType value.
void TutorialSystem::OnPlanet_SupplyConnected(EBuildingType buildingOrigin, EBuildingType buildingTarget) {
    ReportEndCondition(End::Planet_Supply_Connected,
                       {.number = int(buildingTarget), .building = buildingOrigin});
    RunTutorial(Trigger::BuildingSupplyConnected, GameManager::m_ActivePlanetID, int(buildingTarget),
                buildingOrigin);
}

void TutorialSystem::OnStorageProduct_Changed(EResourceType product) {
    ReportEndCondition(End::Planet_Storage_SetProduct, {.number = int(product)});
    RunTutorial(Trigger::StorageProductChanged, GameManager::m_ActivePlanetID, int(product));
}

// Ends a pointer only; a change of the product in storage, by contrast, pulls a trigger as well.
void TutorialSystem::OnFactoryProduct_Changed(EResourceType product) {
    ReportEndCondition(End::Planet_Factory_SetProduct, {.number = int(product)});
}
void TutorialSystem::OnCommercialTask_Picked() {
    ReportEndCondition(End::Planet_Commercial_PickTask);
}
void TutorialSystem::OnProductInStorage(EResourceType product) {
    RunTutorial(Trigger::ProductInStorage, GameManager::m_ActivePlanetID, int(product));
}

// The two reports carry different things: the end condition gets the building, the trigger the
// value of m_BoostsUsed from the save. A trigger with 3 thus matches from 3 on, whichever building
// was boosted.
void TutorialSystem::OnBuildingBoost_Activated(EBuildingType buildingType) {
    ReportEndCondition(End::Planet_UseBuildingBoost, {.building = buildingType});
    RunTutorial(Trigger::BuildingBoostActivated, {}, SaveGame::saveGame->playerData->m_BoostsUsed);
}

void TutorialSystem::OnMissionComplete(const QString& planetID) {
    RunTutorial(Trigger::MissionComplete, planetID);
}
void TutorialSystem::OnPlanet_MissionTurnedIn() {
    ReportEndCondition(End::Planet_TurnInMission);
}

void TutorialSystem::OnPlanet_BackToSpace() {
    ReportEndCondition(End::Planet_BackToSpace);
    RunTutorial(Trigger::BackToSpaceButtonUsed);
    // One press can pull both triggers, the general one first. The pods are asked about only while
    // there is a tutorial system to use the answer.
    if (instance && GameManager::HasFreeLandingPods()) {
        RunTutorial(Trigger::BackToSpaceFreeColonyPod);
    }
}

void TutorialSystem::OnAbandonPlanet(const QString& planetID) {
    if (!instance) {
        return;
    }
    DIALOG_LOG.Info("Planet '" + planetID + "' abandoned, resetting all tutorials linked to it.");
    // The pointer goes first, as what it points at may belong to the planet that is being left.
    EndAllHighlighting();
    // With repetition allowed, the next landing resets every tutorial anyway, so the linked ones
    // need no reset here.
    if (!instance->m_Set.m_AllowTutorialsRepetition) {
        instance->m_Set.ResetTutorialsLinkedToPlanetID(planetID);
    }
    SaveGame::saveGame->tutorialData->Save();
}

void TutorialSystem::OnShopWindow_Opened() {
    ReportEndCondition(End::Planet_GotoIAP);
    // The active planet goes along as the text, so that a tutorial can be tied to the shop being
    // opened from one planet.
    RunTutorial(Trigger::IAPShopOpened, GameManager::m_ActivePlanetID);
}

void TutorialSystem::OnWelcomeGiftClaimed() {
    ReportEndCondition(End::IAPShop_WelcomeGift);
}
