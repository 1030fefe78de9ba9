/*
 * Fills in an offer's price, contents and spoken text from the catalog, and answers whether there
 * is a price so that the caller can hide the offer. The displayed and the spoken contents are both
 * built from the same map by kind, so they list the same things in the same order.
 */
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
        // The two lists run in parallel: the count at an index belongs to the type at that index,
        // so there must be a count for each type.
        counts[content.m_ItemTypes[index]] = content.m_ItemCount[index];
    }
    // Without this check an offer that holds no cells would list them with an amount of 0.
    if (content.m_VirtualCurrencyAmount > 0) {
        counts[EITemType::VirtualCurrency] = content.m_VirtualCurrencyAmount;
    }
    return counts;
}

}  // namespace

bool ShopOffer::ShowCatalogEntry() {
    const BundleContent content = OnlineServices::GetBundleContentForItemID(m_ItemID);
    const int price = content.m_BundlePrice_VC;
    // A negative price means that the catalog has none, and a dash is shown. Zero is a valid
    // price.
    const QString priceText = price >= 0 ? Grouped(price) : QString("–");
    m_CostLabel->SetText(priceText);
    // Compares by value even if the integer types differ in sign. A balance of 40 against a price
    // of 50 gives red, while 50 against 50 is enough and gives white.
    m_CostLabel->SetColor(std::cmp_less(OnlineServices::GetVirtualCurrencyAmount(), price) ? Qt::red
                                                                                           : Qt::white);

    QVariantList shown;
    for (const auto& [kind, count] : CountsByKind(content)) {
        shown.append(QVariantMap{{"sprite", SpriteManager::GetSpriteName(kind)}, {"amount", Grouped(count)}});
    }
    SetContents(shown);
    // The button buys at once, so what it costs is told beside what the player holds.
    const QString held = Localization::Get("@A_ShopYouHaveCells")
                             .replace("XX", Grouped(OnlineServices::GetVirtualCurrencyAmount()));
    // The price is put in before the balance and the contents are joined on, as the replacement
    // would otherwise also change each 5 in their numbers.
    m_BuyButtonReader->SetCustomText(Localization::Get(m_SpokenKey).replace("5", priceText) + ", " + held +
                                     ". " + Localization::Get("@A_ShopThisPackContains") + ": " +
                                     (QStringList{SpokenContents(m_ItemID)} + SpokenDetails()).join(", "));
    return price >= 0;
}

// Static, so that a purchase can be announced by its item id alone, without an offer at hand.
QString ShopOffer::SpokenContents(const QString& itemID) {
    QStringList spoken;
    for (const auto& [kind, count] : CountsByKind(OnlineServices::GetBundleContentForItemID(itemID))) {
        spoken.append(Grouped(count) + " " + Inventory::GetItemName(kind, count));
    }
    return spoken.join(", ");
}
