/*
 * Keeps the item catalog fetched from the backend, answers questions about prices and contents
 * from it, and buys items with virtual currency. All lookups read the shared m_CatalogItemList,
 * which stays empty until UpdateCatalogItems has received an answer; until then items count as
 * unknown and nothing can be bought. A purchase is checked against the local price and balance
 * first, then sent to the backend, which has the final word. On success the local balance and
 * items are adjusted at once and a fresh inventory is requested.
 */
#include "online/GameAnalytics.h"
#include "online/OnlineServicesShared.h"
#include "progression/inventory/Inventory.h"

namespace {

// The fallback lets callers tell a missing entry from a zero one: prices pass -1, so that 0 still
// means free, while contents pass 0.
int AmountIn(const CurrencyAmounts& amounts, const QString& currencyCode, int fallback) {
    const auto entry = amounts.find(currencyCode);
    return entry != amounts.end() ? entry->second : fallback;
}

// A bundle takes precedence over a container, and an unknown item gives empty contents, so callers
// need no null check. The result is a copy and does not depend on the catalog staying in place.
CatalogItem::Contents ContentsOf(const QString& itemID) {
    const CatalogItem* item = OnlineServices::GetCatalogItemInfo(itemID);
    return item ? item->bundle.value_or(item->container.value_or(CatalogItem::Contents()))
                : CatalogItem::Contents();
}

std::pair<ResultCode, QString> PurchaseFailure(const BackendError& error) {
    switch (error.number) {
        case EBackendError::WrongCurrency: return {ResultCode::VC_PriceInvalid, "Wrong currency provided"};
        case EBackendError::PriceChanged:
            return {ResultCode::VC_PriceInvalid, Localization::Get("@G_VirtualCurrency_PriceChanged")};
        case EBackendError::NotEnoughFunds:
            return {ResultCode::VC_InsufficientFunds, Localization::Get("@G_VirtualCurrency_NotEnough")};
        default: return {ResultCode::ConnectionError, NoConnectionText() + error.message};
    }
}

}  // namespace

std::vector<CatalogItem> OnlineServices::m_CatalogItemList;

void OnlineServices::UpdateCatalogItems() {
    if (!IsLoggedIn()) {
        return;
    }
    Log("Querying Item Catalog");
    Backend().Call<CatalogResult>(
        "catalog", {}, this,
        [this](const CatalogResult& result) {
            Log("Received Item Catalog");
            // The exchange stores the new list and hands back the old one. Only when the old one
            // was empty is the inventory fetched here, so later catalog refreshes do not trigger
            // it again.
            if (std::exchange(m_CatalogItemList, result.items).empty()) {
                UpdatePlayerInventory();  // it has been waiting for this
            }
        },
        [](const BackendError&) { LogError("Error getting item catalog from server"); });
}

const CatalogItem* OnlineServices::GetCatalogItemInfo(const QString& itemID) {
    const auto item = std::ranges::find(m_CatalogItemList, itemID, &CatalogItem::id);
    if (item != m_CatalogItemList.end()) {
        // Points into m_CatalogItemList, which the next catalog answer replaces.
        return &*item;
    }
    LogWarning(m_CatalogItemList.empty() ? QString("No catalog loaded, returning null")
                                         : "Catalog item " + itemID + " not found, returning null");
    return nullptr;
}

int OnlineServices::GetVirtualCurrencyPriceForItem(const QString& itemID, const QString& currencyCode) {
    const CatalogItem* item = GetCatalogItemInfo(itemID);
    return item ? AmountIn(item->prices, currencyCode, -1) : -1;
}

int OnlineServices::GetItemCountInContainerOrBundle(const QString& containerID, const QString& searchItemID) {
    return static_cast<int>(ContentsOf(containerID).items.count(searchItemID));
}

quint32 OnlineServices::GetVirtualCurrencyInItem(const QString& currencyCode, const QString& itemID) {
    // Clamped before the conversion to unsigned, where -1 would become 4294967295.
    return std::max(AmountIn(ContentsOf(itemID).currencies, currencyCode, 0), 0);
}

BundleContent OnlineServices::GetBundleContentForItemID(const QString& itemID) {
    BundleContent content;
    const CatalogItem* item = IsLoggedIn() ? GetCatalogItemInfo(itemID) : nullptr;
    if (!item || !item->bundle) {
        return content;
    }

    content.m_BundlePrice_VC = AmountIn(item->prices, ENERGY_CELLS, -1);
    content.m_VirtualCurrencyAmount = AmountIn(item->bundle->currencies, ENERGY_CELLS, 0);
    // m_ItemTypes and m_ItemCount run in parallel and must grow together. Items are merged by
    // kind, not by ID: two items of one kind and one of another give the counts 2 and 1. An item
    // of unknown kind is logged and left out.
    for (const QString& id : item->bundle->items) {
        const EITemType kind = Inventory::GetItemType(id);
        if (kind == EITemType::None) {
            LogError("Cannot determine inventory type of item " + id + " in bundle " + itemID);
        } else if (const qsizetype index = content.m_ItemTypes.indexOf(kind); index >= 0) {
            ++content.m_ItemCount[index];
        } else {
            content.m_ItemTypes.append(kind);
            content.m_ItemCount.append(1);
        }
    }
    return content;
}

void OnlineServices::PurchaseItemForVirtualCurrency(const QString& itemID, const QString& currencyCode,
                                                    OnlineServicesPurchaseCallback resultCallback) {
    if (!IsLoggedIn()) {
        Log("Attempting to purchase item '" + itemID + "', but there's no game server connection.");
        Answer(resultCallback, itemID, ResultCode::ConnectionError, NoConnectionText());
        return;
    }
    const int price = GetVirtualCurrencyPriceForItem(itemID, currencyCode);
    Log(QString("Attempting to purchase item %1 for currency %2. Catalog price: %3")
            .arg(itemID, currencyCode)
            .arg(price));
    if (price < 0) {
        Answer(resultCallback, itemID, ResultCode::VC_ItemCannotBePurchased,
               Localization::Get("@G_ServerError"));
        return;
    }
    // The amount is unsigned and the price signed, hence std::cmp_less. This check only spares a
    // request; the backend can still answer NotEnoughFunds.
    if (std::cmp_less(GetVirtualCurrencyAmount(currencyCode), price)) {
        Answer(resultCallback, itemID, ResultCode::VC_InsufficientFunds,
               Localization::Get("@G_VirtualCurrency_NotEnough"));
        return;
    }

    const auto onResult = [=](const GrantResult& result) {
        Log("Successfully purchased item " + itemID);
        GameAnalytics::LogVCSpendingEvent(itemID, "EnergyCells", price);
        // Price and items are applied locally first, so that the callback already sees them while
        // the requested inventory is still on its way.
        ModifyVirtualCurrencyTemporarily(currencyCode, -price);
        for (const ItemInstance& item : result.items) {
            ReceiveItem(item);
        }
        Instance->UpdatePlayerInventory();
        Answer(resultCallback, itemID, ResultCode::NoError, QString());
    };
    const auto onError = [=](const BackendError& error) {
        LogError("Purchase could not be completed. Error Message: " + error.message);
        const auto [code, message] = PurchaseFailure(error);
        Answer(resultCallback, itemID, code, message);
    };
    // The price the player was shown goes along with the request; a PriceChanged answer is turned
    // into VC_PriceInvalid by PurchaseFailure.
    Backend().Call<GrantResult>(
        "purchase", {{"itemId", ToJson(itemID)}, {"currency", ToJson(currencyCode)}, {"price", price}},
        Instance, onResult, onError);
}
