/*
 * Sells goods from the current storage for money. Open notes the product and its unit price, which
 * hold until the page is opened again. The slider and the three buttons each work out a number of
 * whole units and pass it to SellProduct, which moves goods and money, records the sale and
 * refreshes the labels.
 */
#include "planet_ui/pages/goods/BM_SellProduct.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/Database.h"
#include "foundation/SaveGame.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "planet_ui/popups/PopUpPool.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Maths.h"
#include "platform/text/EnumNames.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "tutorials/Pellarin.h"
#include "ui/SpriteManager.h"
#include "world/GameWorld.h"
#include "world/buildings/Storage.h"

namespace {

// Gives 0 when the current building is not a storage, so every amount derived from it is 0 too.
float Stock() {
    const auto* storage = BottomMenu::CurrentBuildingAs<Storage>();
    return storage ? storage->m_StorageAmount : 0;
}

}  // namespace

void BM_SellProduct::Open() {
    BottomMenuPage::Open();
    m_Product = BottomMenu::m_CurrentBuilding->GetProductType();
    m_SellSlider->SetValueSilently(0);
    m_SalesContainer->SetActive(m_Product != EResourceType::None);
    // No price is read on this path, so the sales controls have to stay hidden.
    if (m_Product == EResourceType::None) {
        m_DescriptionLabel->SetText(Localization::Get("@G_NoProductSelected2"));
        return;
    }
    m_PricePerUnit = Database::GetSalePriceForProduct(m_Product);
    m_DescriptionLabel->SetText(Localization::Get("@G_PricePerUnit") + ": " +
                                NumberFormat::Format(m_PricePerUnit, "N0"));
    m_CurrentProduct->SetSpriteName(SpriteManager::GetSpriteName(m_Product));
}

// Rounds down because a part of a unit is not for sale here: 7.9 in store counts as 7.
int BM_SellProduct::WholeUnitsInStore() const {
    return FloorToInt(Stock());
}

// The slider holds a share of the stock, not a count: 10.4 in store at 0.5 gives 5.2, so 5 units.
int BM_SellProduct::UnitsOnSlider() const {
    return RoundToInt(Stock() * m_SellSlider->Value());
}

void BM_SellProduct::UpdateUIElements() {
    const int units = UnitsOnSlider();
    m_CurrentProductAmountInStorage->SetText(
        NumberFormat::Format(std::max(WholeUnitsInStore() - units, 0), "N0"));
    m_CurrentSalePriceTotal->SetText(NumberFormat::Format(qint64{units} * m_PricePerUnit, "N0"));
    // The label shows what the sale would leave, the reader names the whole stock. With 10 in
    // store and 4 on the slider, the label shows 6 and the reader says 10.
    MenuText::Speak(m_CurrentProductAmountInStorage, NumberFormat::Format(WholeUnitsInStore(), "N0") + ' ' +
                                                         Database::GetProductName(m_Product));
}

void BM_SellProduct::SellSliderMovement() {
    Audio::Play("sale_slider_moved");
    UpdateUIElements();
}

void BM_SellProduct::ThumbReleased() {
    // The units are read before the slider goes back to 0, or there would be nothing left to sell.
    // The refresh after the sale then finds the slider at 0.
    const int units = UnitsOnSlider();
    m_SellSlider->SetValueSilently(0);
    // Closing the page also lets go of the thumb, and that is no sale.
    if (IsOpen()) {
        SellProduct(units);
    }
}

void BM_SellProduct::SellOne() {
    // With less than one unit in store this passes 0, which SellProduct ignores.
    SellProduct(std::min(WholeUnitsInStore(), 1));
}

void BM_SellProduct::SellHalf() {
    // Whole-number division rounds down: 7 units sell 3, and a single unit sells none.
    SellProduct(WholeUnitsInStore() / 2);
}

void BM_SellProduct::SellAll() {
    SellProduct(WholeUnitsInStore());
}

void BM_SellProduct::SellProduct(int productCount) {
    if (productCount <= 0) {
        return;
    }
    // The callers here derive their count from Stock, which is above 0 only for a storage, so a
    // positive count means that the cast succeeds.
    Storage& storage = *BottomMenu::CurrentBuildingAs<Storage>();
    const quint32 value = static_cast<quint32>(productCount) * m_PricePerUnit;
    storage.RemoveFromStorage(static_cast<float>(productCount), false);
    GameWorld::AddMoney(value);

    SaveGame::PlanetData_LowFrequency& record = *SaveGame::saveGame->planetData_LowFrequency;
    record.RecordSale(m_Product, static_cast<quint32>(productCount), value);
    record.Save();

    // Must follow the removal, so that the labels show the stock after the sale.
    UpdateUIElements();
    PopUpPool::SpawnProductionPopUp(EResourceType::Cash, storage.m_LandscapeTile->GetPivotAttachPoint(),
                                    static_cast<float>(value));
    Audio::Play("getting_cash");
    Ormlyn_AccessibilityManager::Say(Localization::Get("@A_YouReceive") + " $" +
                                     Ormlyn_AccessibilityManager::FormatNumberToCurrentLocale(value));
    Pellarin::SendGamePlayEvent("Product Sold", EnumName(m_Product));
}
