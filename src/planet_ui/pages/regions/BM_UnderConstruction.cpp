/*
 * Shows a building site with its future building inside the production ring. Open sets up what
 * stays the same, and Animate updates progress, time left and the spoken header.
 */
#include "planet_ui/pages/regions/BM_UnderConstruction.h"

#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/menu/ProductionRing.h"
#include "platform/widgets/Label.h"
#include "ui/SpriteManager.h"

void BM_UnderConstruction::Open() {
    BottomMenuPage::Open();
    const EBuildingType type = BottomMenu::m_CurrentTile->GetBuildingType();
    m_BuildingNameLabel->SetText(Database::GetBuildingName(type));
    BottomMenu::Ring().ShowBuilding(SpriteManager::GetTextureName(type));
    BottomMenu::Ring().ShowProductionFX(true);
    BottomMenu::ShowInstaCompleteButton(true);
    // Fills in the ring at once; the name label must be set by then, since the spoken header reads
    // it.
    Animate();
}

void BM_UnderConstruction::Animate() {
    const LandscapeTile& tile = *BottomMenu::m_CurrentTile;
    // Guards the division below.
    if (tile.GetDuration() <= 0) {
        return;
    }
    const float remaining = tile.GetRemainingTimer();
    // With a duration of 60 and 15 remaining, the ring stands at 0.75.
    BottomMenu::Ring().SetProgress(1 - remaining / tile.GetDuration());
    BottomMenu::Ring().SetAmount(Database::GetFormattedTimeString(remaining));
    if (MenuText::IsSpoken()) {
        BottomMenu::SetHeader(Localization::Get("@B_ConstructionSite") + ": " + m_BuildingNameLabel->Text() +
                              ' ' + MenuText::SpokenRemaining(remaining));
    }
}
