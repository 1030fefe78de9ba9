#pragma once

#include <vector>

#include "world/buildings/Building.h"

/// A building that turns ingredients into goods in timed runs: it gathers what one run needs, counts the run
/// down by its share of workers, and delivers one unit or, by chance, two.
class ProcessingBuilding : public Building {
    Q_OBJECT

public:
    /// What one run needs of an ingredient.
    float GetRequiredIngredientAmount(EResourceType ingredient) const;
    /// The length of a run with all workers present; 0 without a product.
    virtual float GetProductionTimeInTicks(bool applyModifiers) const;
    float GetProductionDurationModifier() const;
    float GetIngredientConsumptionModifier() const;
    bool HasSufficientIngredientsToStartProduction() const;
    float GetChanceForDoubleProduction() const;
    float GetAmountToBePushedNext() const { return m_ProductAmountToPushOnCompletion; }
    float GetTicksRemainingInActiveProduction() const { return m_ProductionTicksRemaining; }
    STickProductionData GetTickProductionData_WithoutWorkers() const;
    void UpdateProductionStatus() { DetermineActivelyProducing(); }
    QString GetOutgoingAdjacencyEffectID() const override { return QStringLiteral("FactoryPollution"); }

    /// What the current run will deliver; below 1 until it has been drawn.
    float m_ProductAmountToPushOnCompletion = -1;

protected:
    using Building::Building;

    void OnLoad(const Building_Data& data) override;
    void OnBuildingSave(Building_Data& data) const override;
    void OnSetProductType(EResourceType type) override;
    void CalculateTickProductionData() override;
    void OnUpdateTick() override;
    BuildingErrorStatus FindOwnError() const override;

private:
    struct Requirement {
        EResourceType ingredient;
        float amount;
    };

    void DetermineProductionAmount();
    void StartRun();
    void AdvanceRun(bool canDeliver);
    void GatherIngredients();

    float m_ProductionTicksRemaining = -1;
    // Worked out with the production data, so that a tick looks nothing up.
    float m_RunLength = 0;
    float m_DoubleChance = 0;
    std::vector<Requirement> m_Recipe;
};
