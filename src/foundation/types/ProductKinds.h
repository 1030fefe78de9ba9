#pragma once

#include "foundation/types/BuildingTypes.h"
#include "platform/text/KindTable.h"

/// What is looked up by each product, in one row to a kind. Its name is the text of "@PR_Product_" with the
/// member's name. A new product is added before `MAX` in `EResourceType`, whose numbers saves store.
struct ProductKind {
    const char* sprite;
    /// What the bottom menu says of it; null where it says nothing more than the name.
    const char* descriptionKey;
};

const KindTable<EResourceType, ProductKind>& ProductKinds();
