/*
 * Runs the supply links on the planet screen: the arrows of the selected building, the mode for
 * choosing a target, and the making and breaking of links. TileSelected clears the mode and the
 * arrows and draws new ones, while ToggleConnectionMode enters or leaves the mode or undoes a link
 * directly. A chosen tile passes through SelectConnectionTarget to ToggleLink, which changes the
 * link, leaves the mode and saves. The supplier is looked up from the current selection at each
 * step, so the selection has to last as long as the mode.
 */
#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/SaveGame.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/GameWorldScreen.h"
#include "planet_ui/PlanetUiLog.h"
#include "planet_ui/RegionAnchors.h"
#include "planet_ui/links/Accessibility_SelectConnectionTarget.h"
#include "planet_ui/links/ConnectionPopup.h"
#include "planet_ui/links/ConnectionTileHighlight.h"
#include "planet_ui/links/LinkRefusalText.h"
#include "planet_ui/links/LinkTargetState.h"
#include "planet_ui/links/TileConnectionArrow.h"
#include "planet_ui/menu/LinksPanel.h"
#include "planet_ui/popups/PopUpPool.h"
#include "platform/audio/Audio.h"
#include "platform/text/EnumNames.h"
#include "platform/text/Localization.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialSystem.h"
#include "ui/ScreenSystem.h"

namespace {

// Null stands for two cases, no selected tile and a tile without a building; ToggleConnectionMode
// looks at the tile again to tell them apart in its log.
Building* SelectedBuilding() {
    const LandscapeTile* tile = GameWorld::GetSelectedTile();
    return tile ? tile->m_Building : nullptr;
}

bool IsStorage(const Building& building) {
    return building.IsRunBy(EBehaviour::Storage);
}

void TellWhyNot(const Building& supplier, const Building& receiver) {
    const ELinkRefusal refusal = WhyCannotLink(supplier, receiver);
    // A full supplier is pointed out at the links panel, where its connections are shown; the
    // other refusals get the error sound. The notice text follows in both cases.
    if (refusal == ELinkRefusal::SupplierFull) {
        BottomMenu::Links().ShowConnectionErrorEffect();
    } else {
        Audio::Play("error_01");
    }
    ScreenSystem::ShowNoticeText(LinkRefusalText(refusal, supplier, receiver));
}

LinkTargetState StateOfTarget(const Building& supplier, const Building& receiver) {
    // The existing link is tested before the free ports, so a supplier with none left still
    // reports its own receivers as Connected and they can be unlinked, while other buildings come
    // out Disabled.
    if (receiver.HasSupplier(&supplier)) {
        return LinkTargetState::Connected;
    }
    return supplier.HasFreePorts() ? LinkTargetState::Available : LinkTargetState::Disabled;
}

}  // namespace

void GameWorldScreen::TileSelected(LandscapeTile* tile) {
    // Mode and arrows belong to the former selection, so they go first, even when the new
    // selection is empty.
    LeaveConnectionMode();
    RemoveAllArrows();
    BottomMenu::Show(tile != nullptr);
    if (!tile) {
        return;
    }
    BottomMenu::Instance->UpdateContent();
    if (Building* building = tile->m_Building) {
        for (Building* receiver : building->GetReceivers()) {
            ShowArrow(building, receiver, true, false);
        }
        for (Building* supplier : building->GetSuppliers()) {
            // The supplier is passed as the start in both loops, so goods flow the right way; the
            // flag tells whether the selected building is the giving end.
            ShowArrow(supplier, building, false, false);
        }
    }
}

void GameWorldScreen::ToggleConnectionMode() {
    if (m_ConnectionModeActive) {
        LeaveConnectionMode();
        return;
    }
    Building* building = SelectedBuilding();
    if (!building) {
        PLANET_UI_LOG.Error(GameWorld::GetSelectedTile()
                                ? "Called ToggleConnectionMode without a building on the selected tile."
                                : "Called ToggleConnectionMode without a tile being selected.");
    } else if (building->GetReceiverCount() > 0 && !IsStorage(*building)) {
        // A building other than a storage gives up its first receiver here instead of entering the
        // mode, so the same action links and unlinks it. The count tested above guarantees that
        // there is a first.
        DisconnectBuildings(*building, *building->GetReceivers().first());
        BottomMenu::UpdateConnectionContainer();
    } else {
        EnterConnectionMode(*building);
    }
}

void GameWorldScreen::EnterConnectionMode(Building& supplier) {
    // LeaveConnectionMode does nothing without this flag, so it has to be up before there is
    // anything to clear away.
    m_ConnectionModeActive = true;
    TutorialSystem::OnSomethingOnScreenChanged();
    if (Ormlyn_AccessibilityManager::IsEnabled()) {
        Accessibility_SelectConnectionTarget::ShowAccessibilityConnectionTargetSelector(
            supplier.m_LandscapeTile);
    }
    ScreenSystem::ShowPopUpText(true, Localization::ToUpper(Localization::Get(
                                          IsStorage(supplier) ? "@B_SelectTarget" : "@B_SelectWarehouse")));
    m_ConnectionRangeOverlay =
        RegionAnchors::Place("Misc/CutOutRange0" + QString::number(GameWorld::GetBuildingConnectionRange()),
                             *supplier.m_LandscapeTile);
    MarkPotentialReceivers(supplier);
}

void GameWorldScreen::MarkPotentialReceivers(const Building& supplier) {
    for (const Building* receiver : GameWorld::Instance->GetListOfPotentialReceiversForBuilding(&supplier)) {
        const LinkTargetState state = StateOfTarget(supplier, *receiver);
        // A supplier without free ports therefore marks just the receivers it already has.
        if (state == LinkTargetState::Disabled) {
            continue;
        }
        const LandscapeTile& tile = *receiver->m_LandscapeTile;
        if (SceneObject* plate = RegionAnchors::Place("Tiles/ConnectionTileHighlight", tile)) {
            // The plates are remembered because LeaveConnectionMode has to destroy them; the
            // markers belong to PopUpPool, which switches them off itself.
            m_ConnectionHighlights.emplace_back(plate->GetComponentInChildren<ConnectionTileHighlight>())
                ->SetState(state);
        }
        if (ConnectionPopup* marker = PopUpPool::SpawnConnectionPopUp(tile.GetPivotAttachPoint())) {
            marker->SetState(state);
        }
    }
}

void GameWorldScreen::LeaveConnectionMode() {
    // Tested and lowered in one step, so callers such as TileSelected need not ask whether the
    // mode is on, and a second call changes nothing.
    if (!std::exchange(m_ConnectionModeActive, false)) {
        return;
    }
    if (m_ConnectionRangeOverlay) {
        m_ConnectionRangeOverlay->Destroy();
    }
    for (const ConnectionTileHighlight* highlight : std::exchange(m_ConnectionHighlights, {})) {
        if (highlight) {
            highlight->Object()->Destroy();
        }
    }
    PopUpPool::DisableAllConnectionPopUps();
    Accessibility_SelectConnectionTarget::Dismiss();
    ScreenSystem::ShowPopUpText(false);
    TutorialSystem::OnSomethingOnScreenChanged();
}

// More than a query: a building that is no valid target also makes the player hear and read why.
// With the mode off, or without a supplier or a target building, the answer is a silent false.
bool GameWorldScreen::IsValidConnectionTarget(LandscapeTile* targetTile) const {
    const Building* supplier = SelectedBuilding();
    if (!m_ConnectionModeActive || !supplier || !targetTile || !targetTile->m_Building) {
        return false;
    }
    const bool isValid = GameWorld::Instance->GetListOfPotentialReceiversForBuilding(supplier).contains(
        targetTile->m_Building);
    if (!isValid) {
        TellWhyNot(*supplier, *targetTile->m_Building);
    }
    return isValid;
}

// The sense is the reverse of IsValidConnectionTarget: true means refused, with the reason already
// told. It does not ask for the connection mode, and gives false when no building is selected.
bool GameWorldScreen::RefusesLinkTo(const Building& receiver) const {
    const Building* supplier = SelectedBuilding();
    if (!supplier || WhyCannotLink(*supplier, receiver) == ELinkRefusal::None) {
        return false;
    }
    TellWhyNot(*supplier, receiver);
    return true;
}

void GameWorldScreen::SelectConnectionTarget(LandscapeTile* targetTile) {
    Building* supplier = SelectedBuilding();
    Building* receiver = targetTile ? targetTile->m_Building : nullptr;
    if (!supplier || !receiver) {
        return;
    }
    ToggleLink(*supplier, *receiver);
    TutorialSystem::OnPlanet_SupplyConnected(supplier->GetBuildingType(), receiver->GetBuildingType());
    Pellarin::SendGamePlayEvent("Building Connected", EnumName(supplier->GetBuildingType()),
                                EnumName(receiver->GetBuildingType()));
}

void GameWorldScreen::ToggleLink(Building& supplier, Building& receiver) {
    // The state is worked out afresh rather than taken from a marker, so it holds even if links or
    // ports have changed since the markers were placed.
    switch (StateOfTarget(supplier, receiver)) {
        // Returns before the mode is left, so the player can go on to pick another target, and
        // nothing is saved.
        case LinkTargetState::Disabled: TellWhyNot(supplier, receiver); return;
        case LinkTargetState::Connected: DisconnectBuildings(supplier, receiver); break;
        case LinkTargetState::Available:
            supplier.AddOutgoingPort(&receiver, true);
            ScreenSystem::ShowBuildingConnectionText(true);
            Audio::Play("building_connected");
            ShowArrow(&supplier, &receiver, true, true);
            break;
    }
    BottomMenu::UpdateConnectionContainer();
    LeaveConnectionMode();
    // A link concerns both ends, so both are checked and recorded before the one save that
    // follows.
    for (Building* building : {&supplier, &receiver}) {
        // The reader describes the building at once, and must not tell of a problem that this has just
        // solved.
        building->CheckForErrors();
        building->SaveBuildingData(building->m_LandscapeTile->m_TileIndex);
    }
    SaveGame::saveGame->planetData_HighFrequency->Save();
}

// The player hears of it only where the link was to be seen.
void GameWorldScreen::DisconnectBuildings(Building& mainBuilding, Building& building) {
    if (!building.HasSupplier(&mainBuilding)) {
        return;
    }
    mainBuilding.RemoveOutgoingPort(&building);
    const auto arrow = std::ranges::find_if(m_SupplyChainArrows, [&](const TileConnectionArrow* candidate) {
        // Direction matters here: an arrow from the second building to the first is a different
        // link.
        return candidate && candidate->IsFromTo(&mainBuilding, &building);
    });
    if (arrow == m_SupplyChainArrows.end()) {
        return;
    }
    (*arrow)->Object()->Destroy();
    // Erasing invalidates the iterator, so the arrow's object is destroyed through it first.
    m_SupplyChainArrows.erase(arrow);
    ScreenSystem::ShowBuildingConnectionText(false);
    Audio::Play("building_disconnected");
}

void GameWorldScreen::ShowArrow(Building* from, Building* to, bool outgoing, bool newlyCreated) {
    SceneObject* object = RegionAnchors::Place("Misc/TileConnectionArrow", *from->m_LandscapeTile);
    // The link itself does not depend on its arrow: if none can be placed, it merely goes undrawn.
    if (!object) {
        return;
    }
    auto* arrow = object->GetComponentInChildren<TileConnectionArrow>();
    // Has to precede StartAnimation, which places the pieces along the arc that is made here.
    arrow->SetFromTo(from, to, outgoing);
    if (newlyCreated) {
        arrow->StartAnimation();
    }
    m_SupplyChainArrows.emplace_back(arrow);
}

void GameWorldScreen::RemoveAllArrows() {
    // The exchange empties the member before the arrows are destroyed, so it keeps no pointer to
    // them.
    for (const TileConnectionArrow* arrow : std::exchange(m_SupplyChainArrows, {})) {
        if (arrow) {
            arrow->Object()->Destroy();
        }
    }
}
