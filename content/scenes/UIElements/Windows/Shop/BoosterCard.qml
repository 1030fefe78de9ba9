import QtQuick
import QtQuick.Layouts
import Starstead

OfferCard {
    id: card

    property alias itemId: booster.m_ItemID
    required property WindowShop shop
    property alias spokenKey: booster.m_SpokenKey

    offer: ShopOffer {
        id: booster
        m_BuyButtonReader: card.buy.reader
        m_CostLabel: card.buy.label
    }
    onBought: shop.BuyBoosterPack(itemId)
}
