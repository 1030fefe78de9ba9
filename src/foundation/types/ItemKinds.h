#pragma once

#include "foundation/types/ItemTypes.h"
#include "platform/text/KindTable.h"

/// What is looked up by each kind of item, in one row to a kind. Its texts are "@I_Item_Name_" and
/// "@I_Item_Desc_" with the member's name. A new kind is added at the end of `EITemType`, whose numbers saves
/// store, and gets a row here.
struct ItemKind {
    const char* sprite;
    /// Cash for a cash box, percent of a level for an experience boost, hours for a research booster.
    int value;
};

const KindTable<EITemType, ItemKind>& ItemKinds();
