#pragma once

#include "backend/BackendCall.h"

/// The catalog, the inventory, purchases and containers.
namespace ItemOperations {

BackendJson Catalog(BackendCall& call);
BackendJson Inventory(BackendCall& call);
BackendJson Purchase(BackendCall& call);
BackendJson OpenContainer(BackendCall& call);

}  // namespace ItemOperations
