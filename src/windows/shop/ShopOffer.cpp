#include "windows/shop/ShopOffer.h"

#include "accessibility/Ormlyn_BaseElement.h"
#include "online/OnlineServices.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "progression/inventory/Inventory.h"
#include "ui/SpriteManager.h"
#include "windows/WindowSupport.h"

using WindowSupport::Grouped;

namespace {

/// In the order of the kinds, which puts the kits by rarity and the energy cells last.
std::map<EITemType, int> CountsByKind(const BundleContent& content) {
    std::map<EITemType, int> counts;
    for (qsizetype index = 0; index < content.m_ItemTypes.size(); ++index) {
        counts[content.m_ItemTypes[index]] = content.m_ItemCount[index];
    }
    if (content.m_VirtualCurrencyAmount > 0) {
        counts[EITemType::VirtualCurrency] = content.m_VirtualCurrencyAmount;
    }
    return counts;
}

}  // namespace

bool ShopOffer::ShowCatalogEntry() {
    const BundleContent content = OnlineServices::GetBundleContentForItemID(m_ItemID);
    const int price = content.m_BundlePrice_VC;
    const QString priceText = price >= 0 ? Grouped(price) : QString("–");
    m_CostLabel->SetText(priceText);
    m_CostLabel->SetColor(std::cmp_less(OnlineServices::GetVirtualCurrencyAmount(), price) ? Qt::red
                                                                                           : Qt::white);

    QVariantList shown;
    QStringList spoken;
    for (const auto& [kind, count] : CountsByKind(content)) {
        const QString amount = Grouped(count);
        shown.append(QVariantMap{{"sprite", SpriteManager::GetSpriteName(kind)}, {"amount", amount}});
        spoken.append(amount + " " + Inventory::GetItemName(kind, count));
    }
    SetContents(shown);
    m_BuyButtonReader->SetCustomText(Localization::Get(m_SpokenKey).replace("5", priceText) + ", " +
                                     Localization::Get("@A_ShopThisPackContains") + ": " +
                                     (spoken + SpokenDetails()).join(", "));
    return price >= 0;
}
