#include "windows/shop/ShopOffer.h"

#include "accessibility/Ormlyn_BaseElement.h"
#include "online/OnlineServices.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "progression/inventory/Inventory.h"
#include "ui/SpriteManager.h"
#include "windows/WindowSupport.h"

using WindowSupport::Grouped;

bool ShopOffer::ShowCatalogEntry() {
    BundleContent content = OnlineServices::GetBundleContentForItemID(m_ItemID);
    if (content.m_VirtualCurrencyAmount > 0) {
        content.m_ItemTypes.append(EITemType::VirtualCurrency);
        content.m_ItemCount.append(content.m_VirtualCurrencyAmount);
    }

    const int price = content.m_BundlePrice_VC;
    const QString priceText = price >= 0 ? Grouped(price) : QString("–");
    m_CostLabel->SetText(priceText);
    m_CostLabel->SetColor(std::cmp_less(OnlineServices::GetVirtualCurrencyAmount(), price) ? Qt::red
                                                                                           : Qt::white);

    QVariantList shown;
    QStringList spoken;
    for (qsizetype index = 0; index < content.m_ItemTypes.size(); ++index) {
        const EITemType kind = content.m_ItemTypes[index];
        const QString amount = Grouped(content.m_ItemCount[index]);
        shown.append(QVariantMap{{"sprite", SpriteManager::GetSpriteName(kind)}, {"amount", amount}});
        spoken.append(amount + " " + Inventory::GetItemName(kind));
    }
    SetContents(shown);
    m_BuyButtonReader->SetCustomText(Localization::Get(m_SpokenKey).replace("5", priceText) + ", " +
                                     Localization::Get("@A_ShopThisPackContains") + ": " +
                                     (spoken + SpokenDetails()).join(", "));
    return price >= 0;
}
