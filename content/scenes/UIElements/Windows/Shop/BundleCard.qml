import QtQuick
import Starstead

OfferCard {
    id: card

    required property string itemId
    property alias isWeekendDeal: bundle.m_IsWeekendDeal
    required property WindowShop shop

    descriptionKey: "@G_ProductDesc_" + itemId
    nameKey: "@G_ProductName_" + itemId
    buy.objectName: "Buy " + itemId
    offer: BundleButton {
        id: bundle
        m_BuyButtonReader: card.buy.reader
        m_CostLabel: card.buy.label
        m_ItemID: card.itemId
        m_LimitedTimeOfferLabel: card.limitedTime
        m_SpokenKey: "@A_ProductName_" + card.itemId
    }
    onBought: shop.BuyBundle(itemId)
}
