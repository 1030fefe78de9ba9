/*
 * Shows how the service's upgrade level scales taxes, next to the colony's tax income and the rate
 * for one colonist. Open prepares the ring as a plain picture, and UpdateUIElements fills in the
 * figures.
 */
#include "planet_ui/pages/buildings/BM_GalacticRevenueService.h"

#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/menu/ProductionRing.h"
#include "platform/widgets/Label.h"
#include "ui/SpriteManager.h"
#include "world/GameWorld.h"

void BM_GalacticRevenueService::Open() {
    BottomMenuPage::Open();
    BottomMenu::ShowRegionalProperties(true);
    BottomMenu::ShowUpgradeButtons(true);
    BottomMenu::Ring().Show(SpriteManager::GetSpriteName(EResourceType::Cash), ProductionRing::Role::Picture);
}

void BM_GalacticRevenueService::UpdateUIElements() {
    const float modifier = Database::GetGRSTaxModifierValue(BottomMenu::m_CurrentBuilding->m_UpgradeLevel);
    // A modifier of 1 is the neutral point for the tint; 1.25 reads as 125%.
    BottomMenu::Ring().SetEfficiency(MenuText::Percent(modifier, "0.##"), Tint::Against(modifier, 1));

    // These taxes are those of the whole colony, not of this building.
    const QVector2D tax = GameWorld::Instance->GetTaxIncomeInformation();
    m_TaxIncomeLabel->SetText(MenuText::TightRate(NumberFormat::Format(tax.x(), "N1")));
    m_TaxRateLabel->SetText(NumberFormat::Format(tax.y(), "N1") + '/' + Localization::Get("@G_Colonist"));
}
