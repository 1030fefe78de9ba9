#pragma once

#include <QString>

#include "foundation/types/ItemTypes.h"
#include "online/OnlineCallbacks.h"

struct SInventoryItem;

/// The game's vocabulary for the items that the backend holds for the player: what kind each one is, what it
/// is called and worth, and what using it does. It has no state; it reads the backend client's mirror.
class Inventory {
public:
    using EITemType = ::EITemType;

    /// The kind behind a backend item id or item class; None, with a warning, for an unknown one.
    static EITemType GetItemType(const QString& itemClass);
    static bool CanBeUsedFromInventory(EITemType type);
    /// Cash and time orbs act on the planet being played; in space they would be spent for nothing.
    static bool NeedsPlanet(EITemType type);
    static bool ItemVisibleInInventory(EITemType type);
    static bool IsResearchBooster(EITemType type);

    static QString GetItemName(EITemType type);
    /// The name in the form that follows the count, for "2 Time Orbs".
    static QString GetItemName(EITemType type, qint64 count);
    static QString GetItemDescription(EITemType type, bool includeValue);
    /// Money, minutes, percent, cells or hours, by kind; 1 for the others.
    static int GetItemValue(EITemType type);
    /// The experience that one item would give now.
    static int GetXPValue(EITemType type);

    /// The size of the first stack of this kind.
    static int GetItemCountOfTypeInInventory(EITemType type);
    /// Empty when the player has none.
    static QString GetItemInstanceIDOfType(EITemType type);
    static int GetUsedSlotCount();
    /// A copy, since the mirror is rebuilt at every refresh.
    static SInventoryItem GetInventorySlot(int index);
    static void LogCurrentInventory();

    /// Has the backend consume the item; its effect follows when the backend has answered.
    static void UseInventoryItem(EITemType item, const QString& itemInstanceID);
    /// Each answers whether it gave what the item brings.
    static bool ApplyXPBoostResultCallback(OnlineServices_ErrorCodes resultCode, const QString& errorMessage);
    static bool ActivateTimeOrbResultCallback(OnlineServices_ErrorCodes resultCode,
                                              const QString& errorMessage);

    /// The kind of the first item out of an opened box; the cargo box itself, with an error, if it is
    /// unknown.
    static EITemType IdentifyBoxContent(const QStringList& receivedItems);
};
