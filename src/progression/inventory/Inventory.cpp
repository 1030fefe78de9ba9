/*
 * Translates the backend's item records into the game's kinds and answers what they are called,
 * what they are worth and how many there are. GetItemType is the base for this: it turns a backend
 * string into a kind, and a string it does not know becomes None, which is not shown. The slot
 * methods work on a filtered copy of the mirror, while the lookups by kind walk the mirror itself,
 * so a slot index is not a position in the mirror.
 */
#include "progression/inventory/Inventory.h"

#include <map>

#include "foundation/GameManager.h"
#include "foundation/types/ItemKinds.h"
#include "online/OnlineServices.h"
#include "platform/scene/Maths.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "progression/ProgressionSupport.h"

using namespace progression;

namespace {

using enum EITemType;

const Log LOG("Inventory");

// Item ids and item classes share this table, so several strings may lead to one kind, as
// "EnergyCells" and "EnergyCellContainer" do. The match is exact and case-sensitive.
const std::map<QString, EITemType> BACKEND_ITEMS = {
    {"Cash", Cash},
    {"CashContainer", Cash},
    {"TimeOrb", TimeOrb},
    {"XPBoost", XPBoost},
    {"EnergyCells", VirtualCurrencyBox},
    {"EnergyCellContainer", VirtualCurrencyBox},
    {"UpgradeKit_Small", UpgradeKit_Superior},
    {"UpgradeKit_Medium", UpgradeKit_Rare},
    {"UpgradeKit_Large", UpgradeKit_Epic},
    {"ResearchBoost_Medium", ResearchBoost_Medium},
    {"AsteroidProspecting", MinedAsteroidContainer},
    {"AsteroidProspectingResult", MinedAsteroidContainer},
    {"TradePortQuestReward", TradePortQuestReward},
};

// Filters its own copy, which leaves the mirror untouched and keeps the order of the remaining
// items. Unknown items map to None and drop out here too, with a warning from GetItemType at each
// call.
QList<SInventoryItem> ShownItems() {
    QList<SInventoryItem> shown = OnlineServices::m_Inventory;
    shown.removeIf([](const SInventoryItem& item) {
        return !Inventory::ItemVisibleInInventory(Inventory::GetItemType(item.itemClass));
    });
    return shown;
}

// An empty text is logged and replaced by the fallback, so a missing translation still gives the
// player something to read.
QString TextOr(const QString& text, const QString& fallback, const QString& what, EITemType type) {
    if (text.isEmpty()) {
        LOG.Warning("No Item " + what + " for item of type " + EnumName(type));
    }
    return text.isEmpty() ? fallback : text;
}

QString DescriptionOf(EITemType type, bool includeValue) {
    if (type == TradePortQuestReward) {
        return Localization::Get("@G_TradePortRewardDesc");
    }
    // The value is always part of the cash text, whatever includeValue says. The flag matters only
    // for XP boosts and research boosters, which have a second text with a number in it.
    if (type == Cash) {
        return TextWith("@I_Item_Desc_Cash", Grouped(Inventory::GetItemValue(Cash)));
    }
    if (includeValue && (type == XPBoost || Inventory::IsResearchBooster(type))) {
        return CountedText("@I_Item_DescXX_" + EnumName(type), Inventory::GetItemValue(type));
    }
    return Localization::Get("@I_Item_Desc_" + EnumName(type));
}

}  // namespace

EITemType Inventory::GetItemType(const QString& itemClass) {
    const auto known = BACKEND_ITEMS.find(itemClass);
    if (known == BACKEND_ITEMS.end()) {
        LOG.Warning("Unhandled item type: " + itemClass + ". Please add appropriate code.");
        return None;
    }
    return known->second;
}

bool Inventory::CanBeUsedFromInventory(EITemType type) {
    // Everything from UpgradeKit_Superior to ResearchBoost_Large, both included, is refused. This
    // and IsResearchBooster compare positions in EITemType, so reordering that enum or inserting a
    // kind changes their answers.
    return type < UpgradeKit_Superior || type > ResearchBoost_Large;
}

bool Inventory::NeedsPlanet(EITemType type) {
    return type == Cash || type == TimeOrb;
}

bool Inventory::ItemVisibleInInventory(EITemType type) {
    return type != None && type != MinedAsteroidContainer;
}

bool Inventory::IsResearchBooster(EITemType type) {
    return type >= ResearchBoost_Small && type <= ResearchBoost_Large;
}

QString Inventory::GetItemName(EITemType type) {
    return TextOr(Localization::Get("@I_Item_Name_" + EnumName(type)), "Item", "name", type);
}

QString Inventory::GetItemName(EITemType type, qint64 count) {
    return TextOr(Localization::Plural("@I_Item_Name_" + EnumName(type), count), "Item", "name", type);
}

QString Inventory::GetItemDescription(EITemType type, bool includeValue) {
    return TextOr(DescriptionOf(type, includeValue), "Inventory Item", "description", type);
}

// A kind without an entry is worth 0 and logs an error, so callers can calculate with the result
// without checking it.
int Inventory::GetItemValue(EITemType type) {
    const ItemKind* kind = ItemKinds().Find(type);
    if (!kind) {
        LOG.Error("Don't have a value for item of type " + EnumName(type));
        return 0;
    }
    return kind->value;
}

int Inventory::GetXPValue(EITemType type) {
    if (type != XPBoost) {
        return 0;
    }
    const GameManager::PlayerXPLevelInfo level = GameManager::GetPlayerLevelInfo();
    // The boost is a percentage of the whole current level, not of what is left of it. For a boost
    // of 10 and a level from 1000 to 1505 XP, the span is 505, a tenth of it is 50.5, and rounding
    // up gives 51.
    const auto span = static_cast<float>(level.m_NextLevelXPRequirement - level.m_CurrentLevelXPRequirement);
    return CeilToInt(static_cast<float>(GetItemValue(XPBoost)) / 100 * span);
}

int Inventory::GetItemCountOfTypeInInventory(EITemType type) {
    // Stops at the first match, so further stacks of the same kind are not added; 0 means that
    // there is none.
    for (const SInventoryItem& item : std::as_const(OnlineServices::m_Inventory)) {
        if (GetItemType(item.itemClass) == type) {
            return item.count;
        }
    }
    return 0;
}

QString Inventory::GetItemInstanceIDOfType(EITemType type) {
    for (const SInventoryItem& item : std::as_const(OnlineServices::m_Inventory)) {
        if (GetItemType(item.itemID) == type) {
            return item.instanceID;
        }
    }
    return {};
}

// Counts the same filtered list that GetInventorySlot indexes, so 0 up to this count minus 1 are
// valid slots until the mirror changes.
int Inventory::GetUsedSlotCount() {
    return static_cast<int>(ShownItems().size());
}

SInventoryItem Inventory::GetInventorySlot(int index) {
    const QList<SInventoryItem> shown = ShownItems();
    if (index < 0 || index >= shown.size()) {
        LOG.Error(
            QString("Accessing a non-existent inventory slot! Slot Index: %1 but there are only %2 slots!")
                .arg(index)
                .arg(OnlineServices::m_Inventory.size()));
    }
    // For an index out of range, value() returns a default-constructed item, so the call logs an
    // error but does not read past the list.
    return shown.value(index);
}

void Inventory::LogCurrentInventory() {
    QString line = QString("Current Inventory (%1 slots used): ").arg(OnlineServices::m_Inventory.size());
    for (const SInventoryItem& item : std::as_const(OnlineServices::m_Inventory)) {
        line += item.itemID + ": " + QString::number(item.count) + "  ";
    }
    LOG.Info(line);
}

EITemType Inventory::IdentifyBoxContent(const QStringList& receivedItems) {
    // Only the first item decides. An empty list and an unknown name both end up as None and take
    // the error path below.
    const EITemType content = receivedItems.isEmpty() ? None : GetItemType(receivedItems.first());
    if (content != None) {
        return content;
    }
    LOG.Error("Couldn't determine cargo box item. " +
              (receivedItems.isEmpty() ? "No Items in box" : "Item Name: " + receivedItems.first()));
    return TradePortQuestReward;
}
