/*
 * Manages the supply links between buildings and moves goods along them. Each link is held on both
 * sides, in the supplier's m_Receivers and the receiver's m_Suppliers, and AddOutgoingPort and
 * RemoveOutgoingPort keep the two in step. Goods are pushed to the first receiver but pulled from
 * the supplying storages in list order. ConsumeProduct does the pulling, and
 * MoveIngredientsToInternalStorage uses it to fill a building's own store. Every change of a link
 * asks both ends to check their production and status again.
 */
#include "foundation/types/BuildingKinds.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/buildings/Storage.h"
#include "world/buildings/TradePort.h"

namespace {

/// A few units in the last place of a float, relative to the amount.
constexpr float COVERING_TOLERANCE = 1e-5F;

}  // namespace

// By the link rules a building's suppliers are storages unless it is one itself, and only storages are ever
// drawn from.

int Building::SupportedOutgoingConnections() const {
    return Kind().outgoingLinks;
}

int Building::SupportedIncomingConnections() const {
    return Kind().incomingLinks;
}

bool Building::CanSupply(EBuildingType receiverType) const {
    return Kind().supplies.contains(receiverType);
}

bool Building::HasSupplier(const Building* building) const {
    return std::ranges::find(m_Suppliers, building) != m_Suppliers.end();
}

bool Building::HasProductSupplier(EResourceType product) const {
    return std::ranges::any_of(
        m_Suppliers, [product](const Building* supplier) { return supplier->m_Product == product; });
}

bool Building::Accepts(const Building& receiver, bool countBuildingsInConstruction,
                       bool allowFullStorage) const {
    // Each flag waives one condition: the first lets unfinished receivers pass, the second those
    // without room for this building's product.
    return (countBuildingsInConstruction || !receiver.m_UnderConstruction) &&
           (allowFullStorage || receiver.HasFreeStorageForProduct(m_Product));
}

bool Building::HasValidReceivers(bool countBuildingsInConstruction, bool allowFullStorage) const {
    for (const Building* receiver : m_Receivers) {
        // A trade port takes whatever comes, while other receivers must hold the same product. Two
        // buildings without a product don't count as a match.
        const bool takesProduct = receiver->IsRunBy(EBehaviour::TradePort) ||
                                  (receiver->m_Product == m_Product && m_Product != EResourceType::None);
        if (takesProduct && Accepts(*receiver, countBuildingsInConstruction, allowFullStorage)) {
            return true;
        }
    }
    return false;
}

bool Building::IsValidReceiver(const Building* target, bool countBuildingsInConstruction,
                               bool allowFullStorage) const {
    // Asks the receiver's list for the link, so the target must already be connected. The product
    // has to match only if the target is a storage.
    return target && target->HasSupplier(this) &&
           Accepts(*target, countBuildingsInConstruction, allowFullStorage) &&
           (!target->IsRunBy(EBehaviour::Storage) || target->m_Product == m_Product);
}

void Building::AddOutgoingPort(Building* receiver, bool setAsFirst) {
    m_ReevaluateProducing = true;
    m_DetermineErrorStatus = true;
    // A repeated link is ignored, even if setAsFirst asks for another place; the flags above are
    // raised all the same.
    if (!m_Receivers.contains(receiver)) {
        m_Receivers.insert(setAsFirst ? 0 : m_Receivers.size(), receiver);
        receiver->AddIncomingPort(this);
    }
}

void Building::AddIncomingPort(Building* supplier) {
    m_ReevaluateProducing = true;
    m_DetermineErrorStatus = true;
    // Runs before the supplier joins the list, so SetProductType notifies only the earlier
    // suppliers. The new one has already raised its own flags in AddOutgoingPort.
    if (IsRunBy(EBehaviour::Storage) && m_Product == EResourceType::None) {
        SetProductType(supplier->m_Product);
    }
    m_Suppliers.append(supplier);
}

void Building::RemoveOutgoingPort(Building* receiver) {
    m_ReevaluateProducing = true;
    m_DetermineErrorStatus = true;
    m_Receivers.removeOne(receiver);
    receiver->RemoveIncomingPort(this);
}

void Building::RemoveIncomingPort(Building* supplier) {
    m_ReevaluateProducing = true;
    m_DetermineErrorStatus = true;
    m_Suppliers.removeOne(supplier);
}

void Building::ConnectSupplyPorts() {
    // The exchange empties the saved list first, so a second call finds nothing to connect.
    for (const int index : std::exchange(m_OutgoingPorts, {})) {
        const LandscapeTile* region = m_World.GetAllTiles().value(index);
        Building* receiver = region ? region->GetBuilding() : nullptr;
        if (!receiver) {
            // HasFreePorts counts the links made so far in this loop: with room for two, a third
            // saved link is dropped, so the saved order decides which ones stay.
            WORLD_LOG.Warning("This building is trying to push to an empty landscape tile!");
        } else if (!CanSupply(receiver->m_BuildingType) || !HasFreePorts()) {
            WORLD_LOG.Warning(QString("Dropped a saved link from a %1 to a %2 that the rules do not allow.")
                                  .arg(EnumName(m_BuildingType), EnumName(receiver->m_BuildingType)));
        } else {
            AddOutgoingPort(receiver, false);
        }
    }
}

float Building::GetProductCountAvailableThisTick(EResourceType product) const {
    float available = 0;
    for (const Building* supplier : m_Suppliers) {
        if (supplier->m_Product == product && supplier->IsRunBy(EBehaviour::Storage)) {
            // The cast relies on the IsRunBy check just above; keep the two together.
            available += static_cast<const Storage*>(supplier)->m_StorageAmount;
        }
    }
    return available;
}

// Walks the matching storages until the demand is met. For 10 units and stocks of 4 and 8 it takes
// 4, then 6, and answers true. With stocks of 4 and 3 it takes 7, asks the last storage for the
// missing 3 as well, and answers false with amountAvailable at 7. Without a matching storage the
// amount stays 0.
bool Building::ConsumeProduct(EResourceType product, float amount, float& amountAvailable) {
    amountAvailable = 0;
    Storage* lastSeen = nullptr;
    for (Building* supplier : GetSuppliers()) {
        if (supplier->m_Product != product || !supplier->IsRunBy(EBehaviour::Storage)) {
            continue;
        }
        lastSeen = static_cast<Storage*>(supplier);
        const float stock = lastSeen->m_StorageAmount;
        // Stock and demand are sums of single-precision shares, so a stock that covers the demand exactly can
        // fall a few units in the last place short of it; what lies within that rounding counts as enough.
        const bool covers = stock >= amount * (1 - COVERING_TOLERANCE);
        // Never more than the stock, even when the tolerance called it enough: a demand of 10 met
        // by 9.99995 takes 9.99995.
        const float taken = std::min(stock, amount);
        lastSeen->RemoveFromStorage(taken, true);
        amountAvailable += taken;
        if (covers) {
            return true;
        }
        amount -= taken;
    }
    if (lastSeen) {
        // The demand that nobody covered shows in the last storage's figures.
        lastSeen->RemoveFromStorage(amount, true);
    }
    return false;
}

void Building::PushProducedProductToReceivers(float amountProducedThisTick) {
    if (m_Receivers.isEmpty()) {
        return;
    }
    Building* receiver = GetReceivers().first();
    if (receiver->IsRunBy(EBehaviour::Storage)) {
        // The stock grows by what was delivered, the statistics by what was made in this tick; the
        // two can differ for a building that doesn't deliver every fraction at once.
        static_cast<Storage*>(receiver)->AddToStorage(m_ProductAmountPushedLastTick);
        static_cast<Storage*>(receiver)->AddToStorageStats(amountProducedThisTick);
    } else if (receiver->IsRunBy(EBehaviour::TradePort)) {
        static_cast<TradePort*>(receiver)->TryToStoreProduct(m_Product, m_ProductAmountPushedLastTick);
    } else {
        WORLD_LOG.Warning(
            "Building " + EnumName(m_BuildingType) +
            " tries to push its produced goods into a building that is NOT a storage building or Trade "
            "Port, or doesn't exist at all.");
    }
}

float Building::GetIngredientAmountInInternalStorage(EResourceType product) const {
    const auto index = static_cast<size_t>(product);
    return index < m_IngredientStorage.size() ? m_IngredientStorage[index] : 0;
}

bool Building::MoveIngredientsToInternalStorage(EResourceType product, float amount, float maxStorage) {
    float& held = m_IngredientStorage[static_cast<size_t>(product)];
    // A full store needs nothing, which counts as covered, and the suppliers are left alone.
    if (held >= maxStorage) {
        return true;
    }
    // A store filled in equal shares sums them in single precision, and can end a few units in the last place
    // short of full; within that rounding it counts as full, or the next run would wait a tick for crumbs.
    const bool fillsUp = held + amount >= maxStorage * (1 - COVERING_TOLERANCE);
    float taken = 0;
    // Asks for no more than fits: holding 8 of 10 with an amount of 3, it requests 2.
    const bool covered = ConsumeProduct(product, fillsUp ? maxStorage - held : amount, taken);
    // A covered filling sets the store to exactly maxStorage, so that rounding errors don't pile
    // up; otherwise only what was really taken is added.
    held = covered && fillsUp ? maxStorage : held + taken;
    return covered;
}
