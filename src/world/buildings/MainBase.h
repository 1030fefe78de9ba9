#pragma once

#include "foundation/types/PlanetTypes.h"
#include "world/buildings/Building.h"

/// The colony's base. It holds the three slots for planet boosts and lights up when the mission can be turned
/// in.
class MainBase : public Building {
    Q_OBJECT

public:
    using EPlanetBoostType = ::EPlanetBoostType;
    using PlanetBoostSlot = ::PlanetBoostSlot;

    static constexpr int BOOSTSLOTCOUNT = 3;
    static constexpr float sHarvestingBoost = 0.3f;
    static constexpr float sExplorationBoost = 0.3f;
    static constexpr float sConstructionBoost = 0.3f;
    /// Money in a minute.
    static constexpr float sBagOfGoldBoost = 1000;

    explicit MainBase(GameWorld& world) : Building(world, EBuildingType::BaseStation) {}

    /// An empty slot for an index that has none.
    static PlanetBoostSlot GetBoostSlot(int index);
    /// Replaces whatever the slot held. False for an index that names no slot.
    bool StartBoost(int slotIndex, EPlanetBoostType newBoost);
    void CancelBoost(int slotIndex);
    void UpdateTimers(float deltaTime);

    static float GetBagOfGoldPerMin();
    static float GetBagOfGoldBoostMoneyPerTick();
    static float GetTotalHarvestingBoostModifier();
    static float GetTotalConstructionCostModifier();
    static float GetTotalExplorationCostAndTimeModifier();

    void ShowMissionCompletionLight(bool show);
    bool IsMissionCompletionLightOn() const { return m_MissionCompleteLight; }

protected:
    void OnUpdateTick() override;

private:
    bool m_MissionCompleteLight = false;
};
