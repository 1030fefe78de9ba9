import QtQuick
import Starstead

OfferCard {
    id: card

    required property string itemId
    required property WindowShop shop
    property alias spokenKey: booster.m_SpokenKey

    buy.objectName: "Buy " + itemId
    offer: ShopOffer {
        id: booster
        m_BuyButtonReader: card.buy.reader
        m_CostLabel: card.buy.label
        m_ItemID: card.itemId
    }
    onBought: shop.BuyBoosterPack(itemId)
}
