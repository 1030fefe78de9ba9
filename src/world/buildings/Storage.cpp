/*
 * Keeps the stock of one product and settles it once per tick. During the tick, goods are added
 * without regard to the capacity and removed down to zero at most; DiscardOverhead then offers the
 * stock to linked trade ports, cuts the rest to the capacity and closes the tick's statistics. The
 * capacity is cached in m_StorageCapacity, which has to be refreshed through UpdateCapacity
 * whenever the level or the tile's effects change.
 */
#include "world/buildings/Storage.h"

#include "foundation/Database.h"
#include "foundation/SaveGame.h"
#include "platform/scene/Maths.h"
#include "progression/skills/ModifierEffectData.h"
#include "world/buildings/TradePort.h"
#include "world/regions/LandscapeTile.h"

namespace {
constexpr int RESEARCH_INDEX = static_cast<int>(EBuildingType::Storage);
}

float Storage::GetStorageModifier() const {
    return m_LandscapeTile->SumEffects([](const ModifierEffectData& data) {
        return data.m_Effect.m_BuildingType == EBuildingType::Storage &&
               data.m_Effect.m_ModifierEffect == EModifierBoostEffect::BuildingCapacity;
    });
}

// The flat research bonus joins the base before the tile's modifier multiplies both. With a base
// of 100, a bonus of 20 and a modifier of 1.5 the capacity is 180.
quint32 Storage::GetStorageCapacity() const {
    const float base =
        static_cast<float>(Database::GetStorageCapacity(m_UpgradeLevel)) +
        BoostManagement::GetFlatModifier(EModifierBoostEffect::BuildingCapacity, RESEARCH_INDEX);
    return RoundToInt<quint32>(base * GetStorageModifier());
}

void Storage::UpdateCapacity() {
    m_StorageCapacity = GetStorageCapacity();
}

bool Storage::HasFreeStorageForProduct(EResourceType product) const {
    return product == m_Product && m_StorageAmount < static_cast<float>(m_StorageCapacity);
}

QString Storage::GetOutgoingAdjacencyEffectID() const {
    const bool isUnlocked =
        BoostManagement::IsEffectUnlocked(EModifierBoostEffect::BuildingAdjacencyBonus, RESEARCH_INDEX);
    return isUnlocked ? "StorageAdjacency" : "";
}

void Storage::DiscardOverhead() {
    // Ports are served before the cut, so goods above the capacity can still reach them. With 130
    // in stock, a capacity of 100 and a port with room for 20, 110 come back and 100 remain.
    for (Building* receiver : GetReceivers()) {
        if (receiver->IsRunBy(EBehaviour::TradePort) && m_StorageAmount > 0) {
            // The part that did not fit becomes the new stock, so the next port is offered only
            // what the previous one left.
            m_StorageAmount =
                static_cast<TradePort*>(receiver)->TryToStoreProduct(m_Product, m_StorageAmount);
        }
    }
    m_StorageAmount = std::min(m_StorageAmount, static_cast<float>(m_StorageCapacity));
    // Moves the running totals into the figures that the getters show, and starts the next tick at
    // zero.
    m_LastTickIncoming = std::exchange(m_CurrentTickIncoming, 0);
    m_LastTickOutgoing = std::exchange(m_CurrentTickOutgoing, 0);
}

// The capacity starts at 0 and must be worked out here, or DiscardOverhead would cut the stock to
// nothing.
void Storage::OnConstructionFinished() {
    UpdateCapacity();
    Building::OnConstructionFinished();
}

void Storage::OnSetProductType(EResourceType type) {
    // Choosing the product that is already set keeps the stock; a real change drops it, because
    // one amount cannot stand for two products.
    if (std::exchange(m_Product, type) == type) {
        return;
    }
    m_StorageAmount = 0;
    for (Building* receiver : GetReceivers()) {
        receiver->DetermineErrorStatus();
    }
}

void Storage::OnLoad(const Building_Data& data) {
    // A product that this building cannot handle is ignored along with its amount, which leaves
    // the stock at its initial zero. A negative saved amount is raised to zero.
    if (CanHandleProduct(data.product)) {
        m_Product = data.product;
        m_StorageAmount = std::max(0.0f, SaveGame::ToFloat(data.ContentCount));
    }
}

void Storage::OnBuildingSave(Building_Data& data) const {
    data.product = m_Product;
    data.ContentCount = SaveGame::FromFloat(m_StorageAmount);
}
