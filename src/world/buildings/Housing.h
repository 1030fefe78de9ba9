#pragma once

#include "world/buildings/Building.h"

/// Where colonists live, eat and multiply.
class Housing : public Building {
    Q_OBJECT

public:
    explicit Housing(GameWorld& world, EBuildingType type = EBuildingType::Residential)
        : Building(world, type) {}

    bool IsHouseFull() const { return m_ColonistCount >= m_ColonistCapacity; }
    quint32 GetColonistsLivingHereCount() const { return m_ColonistCount; }
    bool AllColonistsFedThisTick() const { return m_AllColonistsFedThisTick; }
    /// 0 while under construction.
    quint32 GetHousingCapacity();
    /// Colonists who no longer fit leave the planet.
    void RecalculateCapacityAndColonists();
    float GetColonistCapModifier() const;

    /// Colonists gained in a tick while there is room.
    float GetColonistGrowthRate() const { return GetColonyGrowthRate(m_World); }
    float GetColonistGrowthRatePerTick() const { return IsHouseFull() ? 0 : GetColonistGrowthRate(); }
    float GetFoodConsumptionPerColonist() const { return GetColonyFoodPerColonist(m_World); }
    float GetTotalFoodConsumptionPerTick() const;
    /// The boost and the artifact.
    float GetLocalFoodConsumptionModifier() const { return GetColonyFoodModifier(m_World); }
    /// Research and skills.
    static float GetGlobalFoodConsumptionModifier();

    // Both rates are the same for every house, so the tick works them out once and hands them round.
    static float GetColonyGrowthRate(const GameWorld& world);
    static float GetColonyFoodPerColonist(const GameWorld& world);
    /// Answers whether a colonist left because there was not enough. The caller takes them off the planet.
    [[nodiscard]] bool FeedExistingColonists(float foodPerColonist);
    /// What its Warehouses held for it when it last ate, before it took its share.
    float GetFoodOfferedLastTick() const { return m_FoodOffered; }
    /// Whether what it was offered would have fed one colonist more than lived here, so that it can grow.
    bool HasFoodToGrow() const;
    /// How much more food a minute it would need to feed a full house.
    float GetFoodShortOfFullPerMinute() const;
    /// Answers how many arrived. The caller adds them to the planet.
    [[nodiscard]] quint32 SpawnNewColonists(float growthRate);

    float GetProductionModifier() const override { return GetColonistGrowthRate(); }
    QString GetOutgoingAdjacencyEffectID() const override;

    quint32 m_ColonistCount = 0;
    quint32 m_ColonistCapacity = 0;
    bool m_AllColonistsFedThisTick = false;

protected:
    void OnConstructionFinished() override;
    void OnUpgraded() override { UpdateCapacity(); }
    void OnTearDownBuilding() override;
    void OnLoad(const Building_Data& data) override;
    void OnBuildingSave(Building_Data& data) const override;
    void OnTileModifierEffectsChanged() override { RecalculateCapacityAndColonists(); }
    BuildingErrorStatus FindOwnError() const override;

private:
    static float GetColonyFoodModifier(const GameWorld& world);
    quint32 CalculateCapacity() const;
    void UpdateCapacity();

    float m_ColonistFractionToSpawn = 0;
    float m_FoodOffered = 0;
    quint32 m_ColonistsAtMeal = 0;
};
