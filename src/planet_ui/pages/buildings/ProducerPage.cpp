/*
 * Drives the parts of the bottom menu that producing buildings have in common. Open switches on
 * the shared controls and gives the ring its product sprite, UpdateUIElements refreshes the stats
 * and effects, and Animate moves the ring. All three read BottomMenu::m_CurrentBuilding, which
 * must be set before they run.
 */
#include "planet_ui/pages/buildings/ProducerPage.h"

#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/menu/ProductionRing.h"
#include "platform/widgets/Label.h"
#include "ui/SpriteManager.h"

void ProducerPage::Open() {
    BottomMenuPage::Open();
    // The label is an optional reference, so a page without a description leaves it null.
    if (m_DescriptionLabel) {
        m_DescriptionLabel->SetText(
            Database::GetBuildingDescription(BottomMenu::m_CurrentBuilding->GetBuildingType()));
    }
    BottomMenu::ShowRegionalProperties(true);
    BottomMenu::ShowUpgradeButtons(true);
    BottomMenu::ShowWorkerSettings(true);
    BottomMenu::ShowBoostSelectionContainer(true);
    BottomMenu::ShowConnectionContainer(true, false, true);
    BottomMenu::Ring().Show(SpriteManager::GetSpriteName(BottomMenu::m_CurrentBuilding->GetProductType()),
                            ProductionRing::Role::Button);
}

void ProducerPage::UpdateUIElements() {
    const Building& building = *BottomMenu::m_CurrentBuilding;
    BottomMenu::Ring().ShowProductionFX(building.m_IsActivelyProducing);
    BottomMenu::ShowProductionStats(building, building.m_ProductionData.perTickOutput,
                                    IsOutputBlocked(building));
}

void ProducerPage::Animate() {
    const Building& building = *BottomMenu::m_CurrentBuilding;
    ProductionRing& ring = BottomMenu::Ring();
    if (building.m_IsActivelyProducing) {
        ring.SetProductionCircleProgress(building);
    } else {
        // An idle building clears the ring, or the last progress and amount would stay on it.
        ring.SetProgress(0);
        ring.SetAmount({});
    }
}
