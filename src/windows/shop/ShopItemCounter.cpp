/*
 * Reads a count from the currency balance when the item id is empty, and from the inventory
 * otherwise. Reading and showing are separate, so that an animation can show the numbers between
 * the old count and the new one.
 */
#include "windows/shop/ShopItemCounter.h"

#include "accessibility/Ormlyn_BaseElement.h"
#include "online/OnlineServices.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "progression/inventory/Inventory.h"
#include "ui/SpriteManager.h"
#include "windows/WindowSupport.h"

EITemType ShopItemCounter::Kind() const {
    return m_ItemID.isEmpty() ? EITemType::VirtualCurrency : Inventory::GetItemType(m_ItemID);
}

qint64 ShopItemCounter::Owned() const {
    if (m_ItemID.isEmpty()) {
        return OnlineServices::GetVirtualCurrencyAmount();
    }
    return Inventory::GetItemCountOfTypeInInventory(Kind());
}

// The count need not be what the player owns now. The label and the spoken text use the same
// formatted number, so they agree.
void ShopItemCounter::Show(qint64 count) {
    const QString number = WindowSupport::Grouped(count);
    m_Icon->SetSpriteName(SpriteManager::GetSpriteName(Kind()));
    m_CountLabel->SetText(number);
    m_Reader->SetCustomText(Localization::Get("@A_ShopYouHave") + " " + number + " " +
                            Inventory::GetItemName(Kind(), count));
}
