/*
 * Fills a storage's page from the building that BottomMenu currently holds. Open sets what depends
 * on the chosen product: the spoken header, the icon and which of two labels is visible.
 * UpdateUIElements rewrites only the stock and capacity figures, so a new product shows up when
 * the page is opened again.
 */
#include "planet_ui/pages/goods/BM_StorageFacility.h"

#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "platform/scene/Maths.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "ui/SpriteManager.h"
#include "world/buildings/Storage.h"

void BM_StorageFacility::Open() {
    BottomMenuPage::Open();
    const EResourceType product = BottomMenu::m_CurrentBuilding->GetProductType();
    const bool hasProduct = product != EResourceType::None;
    const QString name =
        hasProduct ? Database::GetProductName(product) : Localization::Get("@G_NoProductSelected");
    if (hasProduct && MenuText::IsSpoken()) {
        BottomMenu::SetHeader(Database::GetBuildingName(BottomMenu::m_CurrentBuilding->GetBuildingType()) +
                              ' ' + name);
    }
    m_CurrentProduct->SetSpriteName(SpriteManager::GetSpriteName(product));
    m_StorageCountLabel->SetActive(hasProduct);
    m_NoProductLabel->SetActive(!hasProduct);
    MenuText::Speak(m_ProductButton, name);

    BottomMenu::ShowRegionalProperties(true);
    BottomMenu::ShowUpgradeButtons(true);
    BottomMenu::ShowConnectionContainer(true, true, true);
}

void BM_StorageFacility::UpdateUIElements() {
    const Storage& storage = *BottomMenu::CurrentBuildingAs<Storage>();
    const quint32 capacity = storage.GetStorageCapacity();
    // Rounded down, and used for both the bar and the text so that they agree: a stock of 9.7
    // counts as 9 in each.
    const int stock = FloorToInt(storage.m_StorageAmount);
    m_StorageLevelBar->SetValue(MenuText::Share(stock, capacity));
    m_StorageCountLabel->SetText(MenuText::OutOf(QString::number(stock), QString::number(capacity)));
    m_LocalCapacity->SetText(NumberFormat::Format(capacity, "N0"));
    // Tinted as better only when the storage holds more than the database gives for its upgrade
    // level; an equal capacity stays normal.
    m_LocalCapacity->SetColor(capacity > Database::GetStorageCapacity(storage.m_UpgradeLevel) ? Tint::Better
                                                                                              : Tint::Normal);
}

void BM_StorageFacility::SellButtonClicked() {
    BottomMenu::GoToPage(EPageID::SellProduct);
}
