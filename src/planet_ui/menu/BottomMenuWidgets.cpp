/*
 * Shows, hides and refreshes the widgets that the pages share: the production ring, the links
 * panel, and the worker, boost, upgrade and instant completion controls. A page switches on what
 * it needs, and HideSharedWidgets clears it all when the page closes. While the menu is open,
 * UpdateUIElements runs at intervals and refreshes the active ones from m_CurrentBuilding. Most of
 * these functions go through Instance, so the menu has to be initialised first.
 */
#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/GameWorldScreen.h"
#include "planet_ui/MenuDialogs.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/PlanetUiLog.h"
#include "planet_ui/PlanetUnlocks.h"
#include "planet_ui/boosts/BoostContainer.h"
#include "planet_ui/menu/InstaCompleteButton.h"
#include "planet_ui/menu/LinksPanel.h"
#include "planet_ui/menu/ProductionRing.h"
#include "planet_ui/menu/RegionalPropertiesButton.h"
#include "planet_ui/menu/TroubleNote.h"
#include "planet_ui/menu/WorkerWidget.h"
#include "planet_ui/pages/buildings/UpgradeLevels.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Sprite.h"
#include "world/GameWorld.h"
#include "world/buildings/BuildingTrouble.h"
#include "world/buildings/ProcessingBuilding.h"

ProductionRing& BottomMenu::Ring() {
    return *Instance->m_ProductionCircle;
}

LinksPanel& BottomMenu::Links() {
    return *Instance->m_ConnectionContainer;
}

// Init calls this right after it sets Instance, which the helpers below dereference.
void BottomMenu::HideSharedWidgets() {
    Ring().Hide();
    ShowConnectionContainer(false, false, false);
    ShowRegionalProperties(false);
    ShowUpgradeButtons(false);
    ShowWorkerSettings(false);
    ShowBoostSelectionContainer(false);
    ShowInstaCompleteButton(false);
}

// Lets LinksPanel leave out its own error line while the trouble note on the building's own page
// already names a problem.
bool BottomMenu::IsTroubleTold() {
    const Building* building = Instance ? m_CurrentBuilding.data() : nullptr;
    return building && Instance->IsOwnPageOpen(*building) && !BuildingTrouble::Of(*building).IsNone();
}

void BottomMenu::UpdateUIElements() {
    // Worked out before the early return below, so that the note is also told to show nothing when
    // there is no current building.
    const bool isBuildingPage = m_CurrentBuilding && IsOwnPageOpen(*m_CurrentBuilding);
    m_TroubleNote->Show(isBuildingPage ? m_CurrentBuilding.data() : nullptr);
    if (!m_CurrentBuilding) {
        return;
    }
    // A widget that no page has switched on is skipped, so activating it is what signs it up for
    // the refresh.
    if (m_WorkerSettingContainer->Object()->IsActiveSelf()) {
        m_WorkerSettingContainer->ShowWorkers(*m_CurrentBuilding);
    }
    if (m_ConnectionContainer->Object()->IsActiveSelf()) {
        m_ConnectionContainer->ShowFlows(*m_CurrentBuilding);
    }
    if (m_BoostContainer->Object()->IsActiveSelf()) {
        m_BoostContainer->UpdateBoostProgress();
    }
    // An upgrade takes effect a moment after it was bought.
    m_UpgradeLevelSprite->SetSpriteName(UpgradeLevels::Of(m_CurrentBuilding->m_UpgradeLevel).sprite);
}

// Showing the row needs a current region, because each button is set up for it anew.
void BottomMenu::ShowRegionalProperties(bool show) {
    SceneObject& row = *Instance->m_RegionalPropertiesContainer;
    row.SetActive(show);
    if (show) {
        for (RegionalPropertiesButton* button : row.GetComponentsInChildren<RegionalPropertiesButton>()) {
            button->Init(*m_CurrentTile);
        }
    }
}

// The two buttons have separate conditions. Demolishing is offered here only while accessibility
// is enabled, and never for the main base, but it does not depend on the upgrade unlock.
void BottomMenu::ShowUpgradeButtons(bool show) {
    Instance->m_UpgradeButton->SetActive(show && PlanetUnlocks::HasBuildingUpgrades());
    Instance->m_DemolishButton->SetActive(show && Ormlyn_AccessibilityManager::IsEnabled() && m_CurrentTile &&
                                          m_CurrentTile->HasBuilding() && !m_CurrentTile->IsMainBase());
}

void BottomMenu::ShowWorkerSettings(bool show) {
    Instance->m_WorkerSettingContainer->Object()->SetActive(show);
}

void BottomMenu::ShowBoostSelectionContainer(bool show) {
    Instance->m_BoostContainer->Object()->SetActive(show && PlanetUnlocks::HasBuildingBoosts());
}

// The panel is filled whenever a page asks for it, even if links are not unlocked and it stays
// inactive. ShowProductionStats relies on this, since it asks the panel whether the goods can be
// delivered.
void BottomMenu::ShowConnectionContainer(bool show, bool needsIncoming, bool needsOutgoing) {
    Links().Object()->SetActive(show && PlanetUnlocks::HasBuildingConnections());
    if (show) {
        Links().ShowSides(needsIncoming, needsOutgoing);
        UpdateConnectionContainer();
    }
}

void BottomMenu::UpdateConnectionContainer() {
    if (Instance && m_CurrentBuilding) {
        Links().ShowLinks(*m_CurrentBuilding);
    }
}

void BottomMenu::ShowInstaCompleteButton(bool show) {
    Instance->m_InstaCompleteButton->Object()->SetActive(show && InstaCompleteButton::IsLearned());
}

// The links must have been shown for this building before, as IsDelivering returns what the last
// ShowLinks found.
void BottomMenu::ShowProductionStats(const Building& building, float perTickOutput, bool errorActive) {
    Links().ShowOutput(building, perTickOutput, errorActive);
    // What modifiers do for a building with a recipe is the chance of a double yield, which its details show.
    if (!Links().IsDelivering() || !building.m_IsActivelyProducing ||
        qobject_cast<const ProcessingBuilding*>(&building)) {
        // Clears the percentage that an earlier refresh may have left, for instance from before
        // the link was cut.
        Ring().SetEfficiency({});
        return;
    }
    const float outputScale = building.GetOutputScale();
    const float levelScale =
        Database::GetProductionScaleFromBuildingLevel(building.m_UpgradeLevel, building.GetBuildingType());
    // The level adds only its part above 1: an output scale of 1.2 and a level scale of 1.5 give
    // 1.2 + 0.5 = 1.7. The tint weighs the output scale alone against 1, so a higher level does
    // not change the colour.
    Ring().SetEfficiency(MenuText::Percent(outputScale + (levelScale - 1), "0.0"),
                         Tint::Against(outputScale, 1));
}

// Repeats the conditions of the button, because the region may have changed since
// ShowUpgradeButtons last ran.
void BottomMenu::DemolishCurrentBuilding() {
    if (m_CurrentTile && m_CurrentTile->HasBuilding() && !m_CurrentTile->IsMainBase()) {
        MenuDialogs::AskToDestroy(m_CurrentTile);
    }
}

void BottomMenu::EnterConnectionMode() {
    if (GameWorldScreen::Instance) {
        GameWorldScreen::Instance->ToggleConnectionMode();
    }
}

void BottomMenu::UpgradeSelectedBuilding(Building* building, int newLevel) {
    if (!building || !GameWorld::Instance) {
        return;
    }
    // A level above the maximum is lowered rather than refused: asking for 5 where 3 is the limit
    // logs a warning and upgrades to 3.
    if (const int maxLevel = building->GetMaxUpgradeLevel(); newLevel > maxLevel) {
        PLANET_UI_LOG.Warning(
            QString("Trying to upgrade to level %1 but max level is %2").arg(newLevel).arg(maxLevel));
        newLevel = maxLevel;
    }
    GameWorld::Instance->UpgradeTile(building->m_LandscapeTile, newLevel);
    // Rebuilds the page only if the menu is open on this very building; an upgrade elsewhere
    // leaves the player's page alone.
    if (IsOpen() && building == m_CurrentBuilding) {
        Instance->UpdateContent();
    }
}
