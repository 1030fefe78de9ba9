/*
 * Turns catalog, inventory, purchase and container requests into changes of the account's holdings
 * and JSON answers. The two changing operations resolve the item first and throw a BackendRefusal
 * when a rule is not met, so the steps after a check may rely on it. Balance and stacks are
 * reached through a Holdings made for the request, whose constructor first credits recharged
 * cells. Items gained are answered as the stacks that grew.
 */
#include "backend/ItemOperations.h"

#include <QRandomGenerator>
#include <numeric>

#include "backend/GrantLedger.h"
#include "backend/Holdings.h"

namespace {

BackendJson InCells(qint64 amount) {
    return BackendJson::object({{Economy::CURRENCY, amount}});
}

BackendJson ToJson(const QStringList& texts) {
    BackendJson list = BackendJson::array();
    for (const QString& text : texts) {
        list.push_back(text.toStdString());
    }
    return list;
}

// `uses` is the stack's whole count, so after a grant it tells the new total: a player with 2 who
// gains 1 is answered 3.
BackendJson ToJson(const std::vector<Holdings::Stack>& stacks) {
    BackendJson list = BackendJson::array();
    for (const Holdings::Stack& stack : stacks) {
        const std::string itemId = stack.itemId.toStdString();
        list.push_back({{"instanceId", stack.instanceId.toStdString()},
                        {"itemId", itemId},
                        {"itemClass", itemId},
                        {"uses", stack.uses}});
    }
    return list;
}

// Writes counts as repetition: {a: 2, b: 1} becomes ["a", "a", "b"]. Without cells, `currencies`
// is an empty object, not an amount of 0.
BackendJson Contents(const Economy::Amounts& items, int cells) {
    QStringList repeated;
    for (const auto& [itemId, count] : items.asKeyValueRange()) {
        repeated += QStringList(count, itemId);
    }
    return {{"items", ToJson(repeated)}, {"currencies", cells > 0 ? InCells(cells) : BackendJson::object()}};
}

BackendJson ToJson(const Economy::Item& item) {
    BackendJson entry = {{"id", item.id.toStdString()},
                         {"tags", ToJson(item.tags)},
                         {"prices", item.price ? InCells(*item.price) : BackendJson::object()}};
    if (item.IsBundle()) {
        entry["bundle"] = Contents(item.bundleItems, item.bundleCells);
    } else if (item.IsContainer()) {
        entry["container"] = Contents({}, 0);  // nothing in it is certain before it is opened
    }
    return entry;
}

// Throws for an unknown id, so callers use the result without a check.
const Economy::Item& RequestedItem(const BackendCall& call) {
    const Economy::Item* item = call.economy.FindItem(call.fields.Text("itemId"));
    if (!item) {
        throw BackendRefusal(EBackendError::NotFound, "No such item in the catalog");
    }
    return *item;
}

// Draws a key with a chance proportional to its weight. With weights 3 and 1 the roll is 0 to 3: 0
// to 2 fall below zero at the first entry, while 3 leaves 0 there and ends at the second. The
// weights must sum to more than zero, or the walk finds no entry to stop at.
QString DrawLoot(const Economy::Amounts& weights, QRandomGenerator& dice) {
    int roll = dice.bounded(std::accumulate(weights.cbegin(), weights.cend(), 0));
    auto entry = weights.cbegin();
    while ((roll -= entry.value()) >= 0) {
        ++entry;
    }
    return entry.key();
}

}  // namespace

BackendJson ItemOperations::Catalog(BackendCall& call) {
    BackendJson items = BackendJson::array();
    for (const Economy::Item& item : call.economy.items) {
        items.push_back(ToJson(item));
    }
    return {{"items", items}};
}

BackendJson ItemOperations::Inventory(BackendCall& call) {
    const Holdings holdings(call);
    return {{"items", ToJson(holdings.Stacks())},
            {"balances", InCells(holdings.Balance())},
            {"rechargeSeconds", InCells(holdings.SecondsToRecharge())}};
}

BackendJson ItemOperations::Purchase(BackendCall& call) {
    const Economy::Item& item = RequestedItem(call);
    // A price of 0 is still a price; only an item without one is not for sale.
    if (!item.price || call.fields.Text("currency") != Economy::CURRENCY) {
        throw BackendRefusal(EBackendError::WrongCurrency, "The item is not sold for this currency");
    }
    // The client names the price it expects, so a changed catalog price is refused rather than
    // charged.
    if (call.fields.Integer("price", 0, Economy::MAX_AMOUNT) != *item.price) {
        throw BackendRefusal(EBackendError::PriceChanged, "The item has another price");
    }

    // An item earned by play rather than bought is free, and comes no faster than play earns it.
    if (!item.ceiling.isEmpty() && !GrantLedger::TakeAllowance(call, item.ceiling, item.ceiling)) {
        throw BackendRefusal(EBackendError::TooManyUpdates, "This comes no faster than play earns it");
    }
    Holdings holdings(call);
    if (!holdings.Debit(*item.price)) {
        throw BackendRefusal(EBackendError::NotEnoughFunds, "Not enough energy cells");
    }
    // Credited only after the debit, so a bundle's own cells cannot help to pay for it.
    holdings.Credit(item.bundleCells);
    return {{"items",
             ToJson(holdings.Grant(item.IsBundle() ? item.bundleItems : Economy::Amounts{{item.id, 1}}))}};
}

BackendJson ItemOperations::OpenContainer(BackendCall& call) {
    const Economy::Item& item = RequestedItem(call);
    if (!item.IsContainer()) {
        throw BackendRefusal(EBackendError::Malformed, "The item is not a container");
    }
    Holdings holdings(call);
    const auto container = holdings.FindByItem(item.id);
    if (!container) {
        throw BackendRefusal(EBackendError::NotFound, "The player holds no such container");
    }

    // Draws are independent and may repeat: A, B, A gives {A: 2, B: 1}, granted in one go.
    Economy::Amounts loot;
    for (int draw = 0; draw < item.lootDraws; ++draw) {
        ++loot[DrawLoot(item.lootWeights, call.dice)];
    }
    // `container` is a copy of the stack, so its instance id can still be answered after its last
    // use is taken.
    holdings.TakeOne(*container);
    return {{"instanceId", container->instanceId.toStdString()}, {"items", ToJson(holdings.Grant(loot))}};
}
