/*
 * Works out where the tutorial pointer should aim for a goal, from the goal's end condition and
 * what is on the screen at this moment. HighlightingHelper deals with windows in front, then
 * answers the map and research conditions itself and hands the rest to OnPlanet. The functions
 * they call follow the player's route to the goal and return the step that comes next, so calling
 * again after each change leads the player along it. Nothing is remembered here between calls: the
 * route is read afresh from the screen, the open page, the selection and the save.
 */
#include "tutorials/dialog/HighlightingHelper.h"

#include "foundation/Database.h"
#include "foundation/SaveGame.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/GameWorldScreen.h"
#include "planet_ui/boosts/BM_BoostSelection.h"
#include "planet_ui/boosts/BoostContainer.h"
#include "planet_ui/boosts/UIBoostSlot.h"
#include "planet_ui/pages/buildings/BM_ColonyBase.h"
#include "planet_ui/pages/buildings/BM_CommercialComplex.h"
#include "planet_ui/pages/buildings/BM_Factory.h"
#include "planet_ui/pages/buildings/BM_MissionProgress.h"
#include "planet_ui/pages/buildings/BM_ResearchTasks.h"
#include "planet_ui/pages/goods/BM_SelectStorageProduct.h"
#include "planet_ui/pages/goods/BM_StorageFacility.h"
#include "planet_ui/pages/products/BM_FactoryProductDetails.h"
#include "planet_ui/pages/products/BM_SelectCommercialTask.h"
#include "planet_ui/pages/products/BM_SelectFactoryProduct.h"
#include "planet_ui/pages/products/UICommericalTaskSlot.h"
#include "planet_ui/pages/regions/BM_BuildMenu.h"
#include "planet_ui/pages/regions/BM_EmptyRegion.h"
#include "planet_ui/pages/regions/BM_SelectBuildingPage.h"
#include "planet_ui/pages/regions/BM_UnexploredRegion.h"
#include "planet_ui/pages/regions/BuildingButton.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Toggle.h"
#include "progression/research/QuestButton.h"
#include "progression/research/ResearchManager.h"
#include "progression/research/ResearchTreeConnectionManager.h"
#include "progression/research/ResearchTreeScreen.h"
#include "space/hud/SpaceMapScreen.h"
#include "space/map/SpaceMap.h"
#include "space/objects/SpaceObject.h"
#include "space/objects/SpaceObjectSelector.h"
#include "space/prospecting/AsteroidProspectingDisplay.h"
#include "space/ship/ColonyShip.h"
#include "space/windows/PlanetPage.h"
#include "space/windows/WindowSpaceObject.h"
#include "tutorials/TutorialLog.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"

namespace {

using Aim = std::optional<PointerAim>;
using End = dialog_tutorial::EHighlightEndCondition;
using Goal = TutorialData::ObjectHighlight;
using Page = BottomMenuPage::EPageID;
using Screen = ScreenSystem::ScreenId;

// The default aim, which is a real answer. The At functions also take their default angle from it.
constexpr PointerAim HIDDEN;
// No aim at all, so the caller can tell it from HIDDEN. Functions that return a plain PointerAim
// cannot give this answer; the planet helpers therefore fall back on HIDDEN.
constexpr Aim UNCHANGED;

PointerAim At(SceneObject* target, int angle = HIDDEN.angle) {
    return {target, angle};
}

// Widgets and components are reduced to their scene object first. The constraint leaves
// SceneObject itself to the overload above.
template <class Part>
    requires(!std::is_same_v<Part, SceneObject>)
PointerAim At(const Part* part, int angle = HIDDEN.angle) {
    return {SceneObject::Of(part), angle};
}

template <class Part>
PointerAim At(const SceneRef<Part>& part, int angle = HIDDEN.angle) {
    return At(part.get(), angle);
}

// Aims at the region's attach point. A null region gives a null target but keeps the angle.
PointerAim AtRegion(LandscapeTile* region, int angle = HIDDEN.angle) {
    return {region ? region->GetPivotAttachPoint() : nullptr, angle};
}

bool IsOn(Screen screen) {
    return ScreenSystem::GetCurrentScreenID() == screen;
}

// One of these windows, or the prospecting display, is enough to put the whole route on hold.
bool IsSomethingInFront() {
    using enum GameWindow::WindowId;
    constexpr std::array WINDOWS = {DailyRewards, ResearchUnlock, MissionComplete, Cargo, Shop, Character};
    const AsteroidProspectingDisplay* prospecting = AsteroidProspectingDisplay::instance;
    return (prospecting && prospecting->IsActiveAndEnabled()) ||
           std::ranges::any_of(WINDOWS, ScreenSystem::GetWindow);
}

// In space

SpaceObject* FindSpaceObject(const QString& id) {
    // The lookup runs anew on each call, so an ID that is not found is logged each time and not
    // just once.
    SpaceObject* object = SpaceMap::GetSpaceObjectByID(id);
    if (!object) {
        DIALOG_LOG.Warning("Could not find space object with ID '" + id + "' to point at.");
    }
    return object;
}

// Three outcomes: the research tree is left by its close button, the map itself needs no pointer,
// and from other screens there is no new aim. ToDestination and ToNewColony use it as their first
// step when the map is not showing.
Aim ToSpaceMap() {
    if (IsOn(Screen::ResearchTree) && ResearchTreeScreen::Instance) {
        return At(ResearchTreeScreen::Instance->m_CloseButton, 180);
    }
    return IsOn(Screen::SpaceMap) ? HIDDEN : UNCHANGED;
}

Aim ToDestination(const QString& id) {
    if (!IsOn(Screen::SpaceMap)) {
        return ToSpaceMap();
    }
    // Travel takes two steps: the ship is pointed at until travel mode is active, and only then
    // the destination.
    if (SpaceMapScreen::IsTravelModeActive()) {
        return At(FindSpaceObject(id), -45);
    }
    return SpaceMap::GetColonyShip() ? At(SpaceMap::GetColonyShip(), -45) : UNCHANGED;
}

// Takes over where ToDestination ends. With the ship elsewhere the aim is the ship, then the
// planet; once it has arrived, the planet until it is selected, then its info button, and with the
// object window open the colonize button.
Aim ToNewColony(const QString& id) {
    if (!IsOn(Screen::SpaceMap)) {
        return ToSpaceMap();
    }
    const SpaceObject* planet = FindSpaceObject(id);
    if (!planet) {
        return UNCHANGED;
    }
    if (!SpaceMap::IsColonyShipAtObject(planet)) {
        return ToDestination(id);
    }
    if (WindowSpaceObject::m_IsOpen) {
        return At(ScreenSystem::Instance->m_WindowSpaceObject->m_ContainerPlanet->m_ColonizeButton);
    }
    return SpaceMap::GetSelectedSpaceObject() == planet ? At(planet->GetSelector()->m_InfoButton)
                                                        : At(planet);
}

// The button comes as a pointer to member, so the screen instance is read only after it has been
// checked. Away from the map the answer is HIDDEN.
Aim ToMapButton(SceneRef<SceneObject> SpaceMapScreen::*button) {
    return IsOn(Screen::SpaceMap) && SpaceMapScreen::Instance ? At(SpaceMapScreen::Instance.data()->*button)
                                                              : HIDDEN;
}

// Without the open tree, both variants lead to the map's research button, which on a planet means
// HIDDEN.
Aim ToResearch(bool toClaim) {
    ResearchTreeScreen* screen = ResearchTreeScreen::Instance;
    const ResearchTreeConnectionManager* tree = ResearchTreeConnectionManager::m_Instance;
    if (!IsOn(Screen::ResearchTree) || !screen || !tree) {
        return ToMapButton(&SpaceMapScreen::m_ResearchUI);
    }
    const QuestButton* selected = screen->m_SelectedButton;
    if (toClaim) {
        const QString& activeID = SaveGame::saveGame->researchData->m_ActiveResearchID;
        if (!selected) {
            return At(tree->GetResearchTaskButton(activeID));
        }
        // With the active project selected, the claim container is next. If another project is
        // selected, no new aim is given.
        return selected->GetResearchTaskID() == activeID ? At(screen->m_ClaimContainer) : UNCHANGED;
    }
    // This test must come before the search below: once a ready project is selected, the tree is
    // no longer moved under the player.
    if (selected && ResearchManager::GetTaskState(selected->m_ResearchTask) ==
                        ResearchManager::ETaskState::ReadyToResearch) {
        return At(screen->m_StartResearchContainer);
    }
    const QuestButton* ready = tree->GetRandomButtonReadyForResearch();
    // Unlike the other steps, this one changes the screen: it centres the tree on the button and
    // turns the running task overlay off. Both need a button, and there may be none ready.
    if (ready) {
        tree->CenterOnTaskButton(ready->GetResearchTaskID(), false);
        screen->SetRunningTaskOverlay(false);
    }
    return At(ready);
}

// On a planet

bool IsSelected(EBuildingType type) {
    return GameWorld::GetSelectedTile() && GameWorld::GetSelectedTile()->GetBuildingType() == type;
}

PointerAim AtBuilding(EBuildingType type, int angle = HIDDEN.angle) {
    const Building* building = GameWorld::GetBuildingOfType(type);
    return AtRegion(building ? building->m_LandscapeTile : nullptr, angle);
}

// The last resort of the page helpers: it points at the building until it is selected, then hides
// if none of the expected pages is open. The base is found by the centre tile instead of by a
// building lookup.
PointerAim AtUnselected(EBuildingType type) {
    if (IsSelected(type)) {
        return HIDDEN;
    }
    return type == EBuildingType::BaseStation ? AtRegion(GameWorld::Instance->GetCenterTile())
                                              : AtBuilding(type);
}

/// The page, if it is the open one.
template <class PageClass>
PageClass* OpenPage() {
    // Null when no page is open or the open one is of another class, so callers can try one page
    // class after another.
    return qobject_cast<PageClass*>(BottomMenu::GetCurrentPage());
}

// Picks a free tile, then follows the menu: build button, category, building, build button. A
// selected tile that cannot be built on is closed first, which brings the route back to the free
// tile.
PointerAim ToConstruction(EBuildingType type) {
    const LandscapeTile* selected = GameWorld::GetSelectedTile();
    if (!selected) {
        return AtRegion(GameWorld::GetNextFreeTile(EResourceType::None));
    }
    if (!selected->CanBuildBuilding()) {
        return At(BottomMenu::Instance->m_CloseButton, -45);
    }
    const EBuildingCategory category = Database::GetBuildingCategoryOfBuilding(type);
    if (const auto* page = OpenPage<BM_EmptyRegion>()) {
        return At(page->m_BuildButton, -45);
    }
    if (const auto* page = OpenPage<BM_BuildMenu>()) {
        return At(page->GetButtonForCategory(category),
                  category == EBuildingCategory::Residential ? 35 : -35);
    }
    // A page for another category falls through to HIDDEN. On the right page the aim is the
    // building's button until that building is the chosen one, then the build button.
    if (const auto* page = OpenPage<BM_SelectBuildingPage>(); page && page->m_BuildingCategory == category) {
        const bool isChosen =
            page->m_CurrentConstructionInfo && page->m_CurrentConstructionInfo->m_Building == type;
        return isChosen ? At(page->m_BuildButton, -35)
                        : At(page->GetBuildingButtonForBuildingType(type), -135);
    }
    return HIDDEN;
}

// From the base tile to the progress bar on its page, then to the complete button.
PointerAim ToMissionEnd() {
    if (const auto* page = OpenPage<BM_ColonyBase>()) {
        return At(page->m_ObjectiveProgressBar);
    }
    if (const auto* page = OpenPage<BM_MissionProgress>()) {
        return At(page->m_CompleteButton, -35);
    }
    return AtUnselected(EBuildingType::BaseStation);
}

PointerAim ToResearchProgress() {
    if (const auto* page = OpenPage<BM_ColonyBase>()) {
        return At(page->m_ResearchTasksProgress, -125);
    }
    if (const auto* page = OpenPage<BM_ResearchTasks>()) {
        return At(page->m_ResearchNamesList.front(), -125);
    }
    return AtUnselected(EBuildingType::BaseStation);
}

PointerAim ToStorageProduct(EResourceType product) {
    if (const auto* page = OpenPage<BM_SelectStorageProduct>()) {
        return At(page->GetSelectionButtonForProduct(product));
    }
    if (const auto* page = OpenPage<BM_StorageFacility>()) {
        return At(page->m_CurrentProduct);
    }
    return AtUnselected(EBuildingType::Storage);
}

// Pages are matched from the end of the route backwards: selection, details, factory, then the
// building. On the selection page the product's button is shown until the product to change to is
// the goal's, then the accept button.
PointerAim ToFactoryProduct(EResourceType product) {
    if (const auto* page = OpenPage<BM_SelectFactoryProduct>()) {
        return page->m_ProductToChangeTo == product ? At(page->m_AcceptButton, -35)
                                                    : At(page->GetSelectionButtonForProduct(product));
    }
    if (const auto* page = OpenPage<BM_FactoryProductDetails>()) {
        return At(page->m_ChangeProductButton, -35);
    }
    if (const auto* page = OpenPage<BM_Factory>()) {
        return At(page->m_CurrentProduct);
    }
    return AtUnselected(EBuildingType::Factory);
}

// A selected building of another type does not hide the pointer: it goes on showing the right one.
PointerAim ToBoost(EBuildingType type) {
    if (!IsSelected(type)) {
        return AtBuilding(type);
    }
    const auto* page = OpenPage<BM_BoostSelection>();
    return page ? At(page->m_BoostSlots.front()) : At(BottomMenu::Instance->m_BoostContainer);
}

// With a tile selected, only the unexplored region's page gives an aim. With none selected, the
// first entry of m_AdjTiles is used, and an empty list or missing planet data gives HIDDEN.
PointerAim ToExploration() {
    if (GameWorld::GetSelectedTile()) {
        const auto* page = OpenPage<BM_UnexploredRegion>();
        return page ? At(page->m_ExploreButton, -35) : HIDDEN;
    }
    const auto* planet = SaveGame::saveGame->planetData_LowFrequency;
    return planet && !planet->m_AdjTiles.isEmpty()
               ? AtRegion(GameWorld::Instance->GetTile(planet->m_AdjTiles.first()))
               : HIDDEN;
}

PointerAim ToSupplyLink(EBuildingType origin, EBuildingType target) {
    if (!GameWorld::GetSelectedTile()) {
        return AtBuilding(origin);
    }
    const BottomMenu& menu = *BottomMenu::Instance;
    // A wrong selection, or an origin whose connection button is not active, is closed first. Only
    // after that does connection mode decide between the button and the target building.
    if (!IsSelected(origin) || !menu.m_ConnectionButton->IsActive()) {
        return At(menu.m_CloseButton, -45);
    }
    return GameWorldScreen::Instance->m_ConnectionModeActive ? AtBuilding(target, -35)
                                                             : At(menu.m_ConnectionButton, -45);
}

PointerAim ToCommercialTask() {
    if (const auto* page = OpenPage<BM_SelectCommercialTask>()) {
        return At(page->m_TaskSlots.front());
    }
    if (const auto* page = OpenPage<BM_CommercialComplex>()) {
        return At(page->m_SelectionText);
    }
    return AtUnselected(EBuildingType::CommercialComplex);
}

PointerAim OnPlanet(const Goal& goal) {
    // The planet helpers use these instances without testing them, so they must be reached through
    // this check.
    if (!IsOn(Screen::GameWorld) || !GameWorld::Instance || !GameWorldScreen::Instance ||
        !BottomMenu::Instance) {
        return HIDDEN;
    }
    const EBuildingType building = goal.m_EndConditionBuildingType;
    switch (goal.m_EndCondition) {
        case End::Planet_Build: return ToConstruction(building);
        case End::Planet_TurnInMission: return ToMissionEnd();
        case End::Planet_ResearchProgress: return ToResearchProgress();
        case End::Planet_Storage_SetProduct:
            return ToStorageProduct(EResourceType(goal.m_EndConditionIntValue));
        case End::Planet_Factory_SetProduct:
            return ToFactoryProduct(EResourceType(goal.m_EndConditionIntValue));
        case End::Planet_UseBuildingBoost: return ToBoost(building);
        case End::Planet_ExploreTile: return ToExploration();
        case End::Planet_Supply_Connected:
            // The integer changes its meaning with the condition: here it is the target's building
            // type, since the building field already holds the origin; for storage and factory it
            // is a resource type.
            return ToSupplyLink(building, EBuildingType(goal.m_EndConditionIntValue));
        case End::Planet_Commercial_PickTask: return ToCommercialTask();
        case End::Planet_BackToSpace: return At(GameWorldScreen::Instance->m_SpaceButtonWidget, 125);
        case End::Planet_GotoIAP:
        // Both shop goals lead to the same container. Once the shop window is open,
        // IsSomethingInFront has already hidden the pointer.
        case End::IAPShop_WelcomeGift: return At(GameWorldScreen::Instance->m_VirtualCurrencyContainer, 180);
        default: return HIDDEN;
    }
}

}  // namespace

std::optional<PointerAim> HighlightingHelper(const Goal& goal) {
    // Comes before the switch, so it holds for all conditions: even None gives HIDDEN here and not
    // UNCHANGED.
    if (IsSomethingInFront()) {
        return HIDDEN;
    }
    switch (goal.m_EndCondition) {
        case End::None: return UNCHANGED;
        case End::SpaceMap_Open: return ToSpaceMap();
        case End::SpaceMap_TravelToSpaceObject: return ToDestination(goal.m_EndConditionStringValue);
        case End::SpaceMap_StartColony: return ToNewColony(goal.m_EndConditionStringValue);
        case End::SpaceMap_OpenResearchTree: return ToMapButton(&SpaceMapScreen::m_ResearchUI);
        case End::SpaceMap_OpenUpgradeScreen: return ToMapButton(&SpaceMapScreen::m_ColonyShipUI);
        case End::ResearchSelected: return ToResearch(false);
        // Resolved on the research tree in spite of its prefix, so it must not fall through to
        // OnPlanet, which has no case for it and would hide the pointer.
        case End::Planet_ResearchTurnIn: return ToResearch(true);
        default: return OnPlanet(goal);
    }
}
