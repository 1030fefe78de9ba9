/*
 * Holds the player's items in memory, sorts what the service sends into stacks, unlockables,
 * level-up boxes and a welcome-gift flag, and opens or uses items through the service. A full
 * inventory answer replaces this state, while the answers to opening and using adjust it at once
 * and then request a full one, which settles the true counts. Opening and using share one busy
 * flag, so one such operation runs at a time and both the success and the error handler have to
 * clear it. A mirror on the device can save and restore the items, but not the currency balances.
 */
#include "online/OnlineServicesShared.h"
#include "online/UnansweredRequests.h"
#include "platform/device/KeyValueStore.h"
#include "progression/inventory/Inventory.h"

namespace {

constexpr const char* MIRROR_KEY = "OS_INV";
constexpr float WAIT_FOR_CATALOG = 1;
constexpr float RETRY_AFTER_ERROR = 3;

/// Counts come from outside, from the service or from the mirror on the device, and are added to and
/// subtracted from.
constexpr int MOST_IN_A_STACK = 1'000'000;

// Forces the count into range: -3 becomes 0 and 5,000,000 becomes 1,000,000.
int CountOf(const ItemInstance& item) {
    return std::clamp(item.uses, 0, MOST_IN_A_STACK);
}

// Finds the first entry whose given field equals the value, so one search serves both instance ids
// and item ids. It looks through m_Inventory alone, not the unlockables or boxes, and returns its
// end() when nothing matches. Appending to or erasing from the list makes the iterator unusable.
auto FindItem(QString SInventoryItem::*field, const QString& value) {
    QList<SInventoryItem>& items = OnlineServices::m_Inventory;
    return std::find_if(items.begin(), items.end(),
                        [&](const SInventoryItem& item) { return item.*field == value; });
}

// Sets all four parts together, so that nothing of the former inventory is left beside the new
// one. Empty content serves as a reset.
void ReplaceInventory(const InventoryContent& content) {
    OnlineServices::m_Inventory = content.m_Inventory;
    OnlineServices::m_Unlockables = content.m_Unlockables;
    OnlineServices::m_LevelUpBoxes = content.m_LevelUpBoxes;
    OnlineServices::m_HasWelcomeGift = content.m_HasWelcomeGift;
}

}  // namespace

// Sends nothing itself: it puts the timer below zero, and repeated calls leave the same value, so
// they do not add up to several requests here.
void OnlineServices::UpdateUserInventory() {
    if (Instance) {
        Instance->m_InventoryUpdateTimer = -1;
    }
}

void OnlineServices::UpdatePlayerInventory() {
    // The timer is restarted before the checks, so a call that sends nothing also sets the next
    // wait: 1 while the catalog is empty, the normal interval otherwise. The catalog has to be
    // there first because its tags decide which items are left out.
    m_InventoryUpdateTimer = m_CatalogItemList.empty() ? WAIT_FOR_CATALOG : INVENTORY_UPDATE_INTERVAL;
    if (m_CatalogItemList.empty() || !IsLoggedIn()) {
        return;
    }

    const auto onResult = [](InventoryResult result) {
        // Emptied first because the items are added one by one and box counts are summed: without
        // the reset, 3 boxes would become 6 on the second answer.
        ReplaceInventory({});
        for (const ItemInstance& item : result.items) {
            AddInventoryItem_Internal(item);
        }
        m_VirtualCurrencyBalances.clear();
        for (const auto& [code, amount] : result.balances) {
            SetVirtualCurrencyBalance(code, amount, result.rechargeSeconds[code]);
        }
        Log(QString("Received user inventory. %1 items.").arg(m_Inventory.size()));
        m_InventoryUpdatedCallback.Raise();
    };
    Backend().Call<InventoryResult>("inventory", {}, this, onResult, [this](const BackendError& error) {
        LogWarning(
            "Got error requesting user's inventory from server. Will retry in a few seconds. Error Code: " +
            error.name + " Error Message: " + error.message);
        CallAfter(RETRY_AFTER_ERROR, [this] { UpdatePlayerInventory(); });
    });
}

void OnlineServices::AddInventoryItem_Internal(const ItemInstance& item) {
    const SInventoryItem entry{item.instanceId, item.itemId, item.itemClass, CountOf(item)};
    // The order of the tests matters, since the first match decides where an item goes. The ignore
    // tag beats every class, and an item that no test recognises is dropped without an entry. An
    // item missing from the catalog has no tags to check and goes on to the later tests.
    if (const CatalogItem* info = GetCatalogItemInfo(item.itemId);
        info && info->tags.contains("InventoryIgnore")) {
        Log("Ignoring item " + item.itemId + ", because the item's tags are set to InventoryIgnore");
    } else if (item.itemId == "WelcomeGift") {
        m_HasWelcomeGift = true;
    } else if (item.itemClass == "Unlockable") {
        m_Unlockables.append(entry);
    } else if (item.itemClass == LEVELUP_REWARD_CLASSNAME) {
        m_LevelUpBoxes += entry.count;
    } else if (Inventory::GetItemType(item.itemId) != EITemType::None) {
        Log(QString("Adding inventory item: %1 (%2)").arg(item.itemId).arg(item.uses));
        m_Inventory.append(entry);
    }
}

int OnlineServices::ReceiveItem(const ItemInstance& item) {
    // The item carries the new total of its stack, so the gain is the difference: 5 held and 8
    // received gives 3. This must be computed before the old entry is removed, or the held count
    // would read 0 and the gain 8.
    const int gained = CountOf(item) - GetItemCountInInventory(item.itemId);
    RemoveItem(item.instanceId);
    AddInventoryItem_Internal(item);
    Log(QString("Received %1 %2").arg(gained).arg(item.itemId));
    return gained;
}

bool OnlineServices::HasItemOfType(const QString& itemID) {
    // Boxes are kept as a bare number and have no entry in m_Inventory, so they need their own
    // test.
    return itemID == LEVELUP_REWARD_CLASSNAME ? m_LevelUpBoxes > 0 : GetItemCountInInventory(itemID) > 0;
}

bool OnlineServices::HasItem(const QString& itemInstanceID) {
    const auto item = FindItem(&SInventoryItem::instanceID, itemInstanceID);
    return item != m_Inventory.end();
}

int OnlineServices::GetItemCountInInventory(const QString& itemID) {
    const auto item = FindItem(&SInventoryItem::itemID, itemID);
    return item != m_Inventory.end() ? item->count : 0;
}

int OnlineServices::GetLevelUpRewardBoxCount() {
    return m_LevelUpBoxes;
}

void OnlineServices::RemoveItem(const QString& itemInstanceID) {
    if (const auto item = FindItem(&SInventoryItem::instanceID, itemInstanceID); item != m_Inventory.end()) {
        // Logged before the erase, which invalidates the iterator.
        Log("Removing item " + item->itemID + " with instance id " + itemInstanceID + " from inventory");
        m_Inventory.erase(item);
    }
}

void OnlineServices::DecreaseOrRemoveItem(const QString& itemInstanceID) {
    const auto item = FindItem(&SInventoryItem::instanceID, itemInstanceID);
    // The count is lowered inside the condition, and just when the entry exists: 3 becomes 2 and
    // stays, 1 becomes 0 and the entry goes.
    if (item != m_Inventory.end() && --item->count <= 0) {
        RemoveItem(itemInstanceID);
    }
}

void OnlineServices::OpenContainer(const QString& itemID,
                                   OnlineServicesOpenContainerCallback resultCallback) {
    const auto fail = [resultCallback](ResultCode code, const QString& message) {
        Answer(resultCallback, QStringList(), code, message);
    };
    if (!Instance) {
        return fail(ResultCode::ConnectionError, NoConnectionText());
    }
    if (Instance->m_IsUsingInventoryItem) {
        return fail(ResultCode::Other, Localization::Get("@I_ItemOperationInProgress"));
    }
    if (!HasItemOfType(itemID)) {
        Log("Trying to open container with id " + itemID + ", but player has no item of this type.");
        return fail(ResultCode::INV_NoSuchItem, Localization::Get("@I_NoSuchItem"));
    }
    // An item the catalog does not know passes this test and is left for the service to judge.
    if (const CatalogItem* info = GetCatalogItemInfo(itemID); info && !info->container) {
        LogError("Trying to open container of type " + itemID +
                 " but this is NOT a container. Fix your code, plz.");
        return fail(ResultCode::Other, Localization::Get("@I_ItemCannotBeOpened"));
    }

    const auto onResult = [resultCallback](const GrantResult& result) {
        // Cleared before the callback runs, so that the callback may start the next operation.
        Instance->m_IsUsingInventoryItem = false;
        DecreaseOrRemoveItem(result.instanceId);
        QStringList received;
        for (const ItemInstance& item : result.items) {
            constexpr int MOST_OF_ONE_ITEM = 100;  // the count comes from outside
            // The list names an item once per unit gained: a gain of 3 adds its id three times. A
            // negative gain adds nothing, and more than 100 is cut to 100.
            received += QStringList(std::clamp(ReceiveItem(item), 0, MOST_OF_ONE_ITEM), item.itemId);
        }
        Instance->UpdatePlayerInventory();
        Log("Container opened. It contained: " + received.join(", "));
        Answer(resultCallback, received, ResultCode::NoError, QString());
    };
    const auto onError = [fail](const BackendError& error) {
        Instance->m_IsUsingInventoryItem = false;
        LogWarning("Error received for the container unlock request. " + error.Report());
        fail(ResultCode::ConnectionError, error.message);
    };
    Log("Trying to open container with id " + itemID);
    Instance->m_IsUsingInventoryItem = true;
    Backend().Call<GrantResult>("open-container", {{"itemId", ToJson(itemID)}}, Instance, onResult, onError);
}

void OnlineServices::OpenLevelUpRewardBox(OnlineServicesOpenContainerCallback resultCallback) {
    if (m_LevelUpBoxes <= 0) {
        Answer(resultCallback, QStringList(), ResultCode::INV_NoSuchItem,
               "There are no level up rewards available for claiming");
        return;
    }
    // Must come before the count is lowered: OpenContainer checks that a box is left, so with one
    // box the reverse order would have the request refused.
    OpenContainer(LEVELUP_REWARD_CLASSNAME, std::move(resultCallback));
    --m_LevelUpBoxes;  // whatever the answer; the next inventory brings the true count
}

void OnlineServices::UseInventoryItem(const QString& itemInstanceID,
                                      OnlineServicesSpendCallback resultCallback) {
    if (!Instance) {
        return Answer(resultCallback, ResultCode::ConnectionError, NoConnectionText());
    }
    if (Instance->m_IsUsingInventoryItem) {
        return Answer(resultCallback, ResultCode::INV_NoSuchItem,
                      Localization::Get("@I_ItemOperationInProgress"));
    }
    if (!HasItem(itemInstanceID)) {
        if (itemInstanceID.isEmpty()) {
            LogError("Invalid, undefined item instance id passed to function");
        } else {
            Log("Trying to use item with id " + itemInstanceID + ", but player has no such item.");
        }
        return Answer(resultCallback, ResultCode::INV_NoSuchItem, Localization::Get("@I_NoSuchItem"));
    }

    // The id may belong to an entry that is gone when the answer comes.
    const auto onResult = [id = itemInstanceID, resultCallback](const FunctionResult& result) {
        Instance->m_IsUsingInventoryItem = false;
        Instance->UpdatePlayerInventory();
        // Any value but true means the item was not used. The caller gets an error, and returning
        // true closes the stored request without a cancellation.
        if (result.value != true) {
            Answer(resultCallback, ResultCode::Other, Localization::Get("@I_ItemCannotBeOpened"));
            return true;
        }
        Log("Used item.");
        DecreaseOrRemoveItem(id);
        // Used up and not given: the item comes back with the next inventory.
        const bool given = resultCallback && resultCallback(ResultCode::NoError, QString());
        if (!given) {
            Log("What item " + id + " brings could not be given; it comes back");
        }
        // False makes UnansweredRequests cancel the spend. An empty callback counts as not given
        // too.
        return given;
    };
    const auto onError = [resultCallback](const BackendError& error) {
        LogError("Could not connect to server to use item. " + error.message);
        Instance->m_IsUsingInventoryItem = false;
        Answer(resultCallback, ResultCode::ConnectionError, error.message);
    };
    Log("Trying to use item with id " + itemInstanceID);
    Instance->m_IsUsingInventoryItem = true;
    Instance->m_UnansweredRequests->Spend("UseInventoryItem", {{"ItemInstanceID", ToJson(itemInstanceID)}},
                                          onResult, onError);
}

void OnlineServices::QuickSaveInventory() {
    const QString text =
        JsonText(ToJson(InventoryContent{m_Inventory, m_Unlockables, m_LevelUpBoxes, m_HasWelcomeGift}));
    KeyValueStore::SetString(MIRROR_KEY, text);
    KeyValueStore::Flush();
    Log("Quick saved inventory locally. Save string: '" + text + "'");
}

void OnlineServices::QuickLoadInventory() {
    const QString text = KeyValueStore::GetString(MIRROR_KEY);
    const auto content = ReadRecord<InventoryContent>(text);
    // A missing or unreadable mirror gives empty content, which still replaces whatever is in
    // memory.
    InventoryContent bounded = content.value_or(InventoryContent());
    for (QList<SInventoryItem>* items : {&bounded.m_Inventory, &bounded.m_Unlockables}) {
        for (SInventoryItem& item : *items) {
            item.count = std::clamp(item.count, 0, MOST_IN_A_STACK);
        }
    }
    bounded.m_LevelUpBoxes = std::clamp(bounded.m_LevelUpBoxes, 0, MOST_IN_A_STACK);
    ReplaceInventory(bounded);
    Log(content ? "Loaded inventory locally. Load string: '" + text + "'"
                : QString("No locally stored inventory found."));
}
