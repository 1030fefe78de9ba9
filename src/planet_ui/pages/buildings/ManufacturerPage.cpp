/*
 * Adds the player's choice of product to the producer page. While no product is chosen, the label
 * and the spoken text ask for one instead of naming it.
 */
#include "planet_ui/pages/buildings/ManufacturerPage.h"

#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/pages/buildings/ProducerPage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/SpriteManager.h"

void ManufacturerPage::Open() {
    ProducerPage::Open();
    const EResourceType product = BottomMenu::m_CurrentBuilding->GetProductType();
    const bool hasProduct = product != EResourceType::None;
    const QString name = Database::GetProductName(product);
    m_CurrentProduct->SetSpriteName(SpriteManager::GetSpriteName(product));
    m_ProductLabel->SetText(hasProduct ? name : Localization::Get("@PR_SelectProduct"));
    MenuText::Speak(m_ProductButton,
                    hasProduct ? name : Localization::Get("@PR_SelectAProductForThisBuilding"));
}

// ProducerPage::UpdateUIElements asks this on each update and hands the answer to the production
// stats. Output counts as blocked when no receiver takes the goods or when ingredients are
// missing.
bool ManufacturerPage::IsOutputBlocked(const Building& building) const {
    return building.GetReceiverCount() == 0 ||
           building.m_ErrorStatus == BuildingErrorStatus::ProductionBlockedIngredientsMissing;
}
