#pragma once

#include "world/buildings/Building.h"

/// Holds one product, and serves it to the houses, factories and trade ports that it is linked to.
class Storage : public Building {
    Q_OBJECT

public:
    explicit Storage(GameWorld& world, EBuildingType type = EBuildingType::Storage) : Building(world, type) {}

    float GetProductCount() const { return m_StorageAmount; }
    float GetLastTickIncoming() const { return m_LastTickIncoming; }
    float GetLastTickOutgoing() const { return m_LastTickOutgoing; }
    quint32 GetStorageCapacity() const;
    float GetStorageModifier() const;
    bool HasFreeStorageForProduct(EResourceType product) const override;
    QString GetOutgoingAdjacencyEffectID() const override;

    /// Ignores the capacity: `DiscardOverhead` applies it at the end of the tick.
    void AddToStorage(float amount) {
        if (!m_UnderConstruction)
            m_StorageAmount += amount;
    }
    void AddToStorageStats(float amount) {
        if (!m_UnderConstruction)
            m_CurrentTickIncoming += amount;
    }
    /// All of `amount` counts as outgoing, even what the stock does not cover: the figure shows the demand.
    void RemoveFromStorage(float amount, bool countAsOutgoing) {
        if (countAsOutgoing)
            m_CurrentTickOutgoing += amount;
        m_StorageAmount = m_StorageAmount > amount ? m_StorageAmount - amount : 0;
    }
    void EmptyStorage(bool countAsOutgoing) { RemoveFromStorage(m_StorageAmount, countAsOutgoing); }
    /// Ends the tick: passes the stock on to trade ports, then drops what exceeds the capacity.
    void DiscardOverhead();

    float m_StorageAmount = 0;
    float m_LastTickIncoming = 0;
    float m_LastTickOutgoing = 0;

protected:
    void OnConstructionFinished() override;
    void OnUpgraded() override { UpdateCapacity(); }
    void OnLoad(const Building_Data& data) override;
    void OnBuildingSave(Building_Data& data) const override;
    void OnSetProductType(EResourceType type) override;
    void OnTileModifierEffectsChanged() override { UpdateCapacity(); }

private:
    void UpdateCapacity();

    quint32 m_StorageCapacity = 0;
    float m_CurrentTickIncoming = 0;
    float m_CurrentTickOutgoing = 0;
};
