/*
 * Turns ingredients into goods in timed runs. Product, level and tile effects are first condensed
 * into a run length, a recipe and a chance of a double unit, and ticks work from those cached
 * values. A tick starts a run if none is active and the storage covers the recipe, advances it by
 * the workers' share, and then gathers for the next run. A finished run that cannot be delivered
 * is held near its end. Changing the product discards the run and the gathered ingredients.
 */
#include "world/buildings/ProcessingBuilding.h"

#include "foundation/Database.h"
#include "foundation/SaveGame.h"
#include "platform/scene/Random.h"
#include "progression/skills/ModifierEffectData.h"
#include "world/regions/LandscapeTile.h"

namespace {

/// No stack of effects makes a run shorter or cheaper than this share.
constexpr float LOWEST_MODIFIER = 0.1f;

/// Drops the whole units of a progress above 1, leaving at most 1.
float WithoutFinishedUnits(float progress) {
    // 2.3 becomes 0.3, but 2.0 becomes 1, so a unit that has just been finished still shows as
    // complete.
    return progress > 1 ? progress - (std::ceil(progress) - 1) : progress;
}

}  // namespace

float ProcessingBuilding::GetProductionDurationModifier() const {
    return std::max(LOWEST_MODIFIER, m_LandscapeTile->SumEffects([](const ModifierEffectData& data) {
        // Effects meant for factories apply here whatever the building's own type is. The -1 makes
        // them count against the duration.
        const bool shortens =
            data.m_Effect.m_ModifierEffect == EModifierBoostEffect::BuildingProductionTimeReduction &&
            data.m_Effect.m_BuildingType == EBuildingType::Factory;
        return shortens ? -1 : 0;
    }));
}

float ProcessingBuilding::GetIngredientConsumptionModifier() const {
    return std::max(LOWEST_MODIFIER, m_LandscapeTile->SumEffects([this](const ModifierEffectData& data) {
        // Wider than the duration check: effects without a building type and those for this very
        // type count too.
        const EBuildingType meantFor = data.m_Effect.m_BuildingType;
        return data.m_Effect.m_ModifierEffect == EModifierBoostEffect::BuildingResourceConsumption &&
               (meantFor == EBuildingType::None || meantFor == EBuildingType::Factory ||
                meantFor == GetBuildingType());
    }));
}

float ProcessingBuilding::GetProductionTimeInTicks(bool applyModifiers) const {
    // The 0 given here becomes the run length, by which OnUpdateTick knows there is nothing to do.
    if (m_ProductionData.defaultProductionDuration <= 0 || m_Product == EResourceType::None) {
        return 0;
    }
    return m_ProductionData.defaultProductionDuration *
           (applyModifiers ? GetProductionDurationModifier() : 1);
}

float ProcessingBuilding::GetRequiredIngredientAmount(EResourceType ingredient) const {
    const auto index = static_cast<size_t>(ingredient);
    // Uses the unmodified duration, so a shortened run needs just as much: 0.5 a tick over 20
    // ticks is 10, even if the run takes 16. The call is virtual, so the rounding in
    // RoboticsCenter reaches the recipe too.
    return index < RESOURCE_TYPE_COUNT
               ? m_ProductionData.perTickIngredients[index] * GetProductionTimeInTicks(false)
               : 0;
}

bool ProcessingBuilding::HasSufficientIngredientsToStartProduction() const {
    // The length check matters because an empty recipe would pass the test for all ingredients.
    return m_RunLength > 0 && std::ranges::all_of(m_Recipe, [this](const Requirement& need) {
               return m_IngredientStorage[static_cast<size_t>(need.ingredient)] >= need.amount;
           });
}

float ProcessingBuilding::GetChanceForDoubleProduction() const {
    // Both surpluses add up: an output scale of 1.2 and a level factor of 1.25 give a chance of
    // 0.45.
    return m_Product == EResourceType::None ? 0
                                            : (GetOutputScale() - 1) + (m_ProductionData.perTickOutput - 1);
}

// Starts from the figures of the building's current level and scales output and ingredients alike,
// unlike the data that drives the runs.
STickProductionData ProcessingBuilding::GetTickProductionData_WithoutWorkers() const {
    STickProductionData data = Database::GetProductTickProductionDefaultData(m_Product, m_UpgradeLevel);
    const float scale = GetOutputScale();
    data.perTickOutput *= scale;
    for (float& amount : data.perTickIngredients) {
        amount *= GetIngredientConsumptionModifier() * scale;
    }
    return data;
}

void ProcessingBuilding::CalculateTickProductionData() {
    // The level changes neither the length of a run nor what it needs. `perTickOutput` holds the level's
    // factor, which only raises the chance of a second unit.
    const STickProductionData& levelOne = Database::GetProductTickProductionDefaultData(m_Product, 1);
    m_ProductionData.perTickOutput =
        Database::GetProductionScaleFromBuildingLevel(m_UpgradeLevel, GetBuildingType());
    m_ProductionData.defaultProductionDuration = levelOne.defaultProductionDuration;
    const float consumption = GetIngredientConsumptionModifier();
    for (int index = 0; index < RESOURCE_TYPE_COUNT; ++index) {
        m_ProductionData.perTickIngredients[index] = consumption * levelOne.perTickIngredients[index];
    }

    // The three steps from here read the production data, so it has to be complete first.
    m_RunLength = GetProductionTimeInTicks(true);
    m_DoubleChance = GetChanceForDoubleProduction();
    m_Recipe.clear();
    for (const EResourceType ingredient : Database::GetIngredientsForProduct(m_Product)) {
        m_Recipe.push_back({ingredient, GetRequiredIngredientAmount(ingredient)});
    }
}

// Gathering comes last, so what arrives in this tick can start a run in the next one at the
// earliest.
void ProcessingBuilding::OnUpdateTick() {
    m_InsufficientIngredientsLasTick.clear();
    m_ProductAmountPushedLastTick = 0;
    m_ProducedLastTick = 0;
    if (m_RunLength <= 0) {
        return;
    }
    // The amount starts at -1, which means that none has been drawn yet.
    if (m_ProductAmountToPushOnCompletion < 1) {
        DetermineProductionAmount();
    }
    if (m_ProductionTicksRemaining <= 0) {
        StartRun();
    }
    if (m_ProductionTicksRemaining > 0) {
        // Asked once, so that advancing and pushing act on the same answer.
        const bool canDeliver = HasValidReceivers(false, false);
        AdvanceRun(canDeliver);
        if (canDeliver) {
            PushProducedProductToReceivers(m_ProducedLastTick);
        }
    }
    GatherIngredients();
}

void ProcessingBuilding::DetermineProductionAmount() {
    // With a chance of 0.45, a draw of 0.3 gives two units and one of 0.6 gives one.
    m_ProductAmountToPushOnCompletion = Random::Value() <= m_DoubleChance ? 2 : 1;
}

void ProcessingBuilding::StartRun() {
    if (!HasSufficientIngredientsToStartProduction()) {
        // Without enough ingredients the shown progress falls back to nothing.
        m_ProducedFraction = 0;
        return;
    }
    m_ProducedFraction = WithoutFinishedUnits(m_ProducedFraction);
    // The storage is emptied, not reduced by the recipe, so anything above the need goes as well.
    m_IngredientStorage.fill(0);
    m_ProductionTicksRemaining = m_RunLength;
}

void ProcessingBuilding::AdvanceRun(bool canDeliver) {
    // At half the workers a run of 10 ticks loses 0.5 and gains 0.05 of progress per tick, so it
    // takes 20.
    const float work = GetWorkerProductionScale();
    m_ProductionTicksRemaining -= work;
    m_ProducedLastTick = work / m_RunLength;
    m_ProducedFraction += m_ProducedLastTick;
    // While goods cannot leave, progress is held at 1 and the tick reports no output.
    if (!canDeliver && m_ProducedFraction > 1 && m_ProductionTicksRemaining <= 1) {
        m_ProducedLastTick = 0;
        m_ProducedFraction = 1;
    }
    if (m_ProductionTicksRemaining > 0) {
        return;
    }
    if (!canDeliver) {
        // The run waits at its last tick until there is room for it.
        m_ProductionTicksRemaining = 1;
        return;
    }
    // The amount must be taken before the next draw overwrites it. The remaining time stays at or
    // below 0, which lets the next tick start a new run.
    m_ProductAmountPushedLastTick = m_ProductAmountToPushOnCompletion;
    DetermineProductionAmount();
    m_ProducedFraction = WithoutFinishedUnits(m_ProducedFraction);
}

// This goes on during a run, so that the next one can follow at once.
void ProcessingBuilding::GatherIngredients() {
    for (const Requirement& need : m_Recipe) {
        // Spreads the need over a run: 10 units at a run length of 20 are asked for at 0.5 a tick.
        // OnUpdateTick has already returned for a length of 0, so the division holds.
        if (!MoveIngredientsToInternalStorage(need.ingredient, need.amount / m_RunLength, need.amount)) {
            m_InsufficientIngredientsLasTick.append(need.ingredient);
            m_DetermineErrorStatus = true;
        }
    }
}

BuildingErrorStatus ProcessingBuilding::FindOwnError() const {
    // Reads the list left by the last tick's gathering.
    return m_InsufficientIngredientsLasTick.isEmpty()
               ? BuildingErrorStatus::NoError
               : BuildingErrorStatus::ProductionBlockedIngredientsMissing;
}

void ProcessingBuilding::OnSetProductType(EResourceType type) {
    // Choosing the same product again leaves the run alone. After a change, the cached length and
    // recipe still describe the old product until CalculateTickProductionData runs.
    if (std::exchange(m_Product, type) != type) {
        m_ProductionTicksRemaining = -1;
        m_IngredientStorage.fill(0);
        m_RecalculateProduction = true;
    }
}

void ProcessingBuilding::OnLoad(const Building_Data& data) {
    // A product this building cannot handle leaves its starting values in place.
    if (!CanHandleProduct(data.product)) {
        return;
    }
    m_Product = data.product;
    m_ProductionTicksRemaining = SaveGame::ToFloat(data.IntValue);
    m_ProducedFraction = std::max(0.0f, data.ProducedFraction);
    for (const SIngredientStorage& held : data.IngredientStorage) {
        // Stock that the product does not use is dropped, and negative amounts become 0.
        if (Database::GetIngredientsForProduct(m_Product).contains(held.Product)) {
            m_IngredientStorage[static_cast<size_t>(held.Product)] = std::max(0.0f, held.Amount);
        }
    }
}

void ProcessingBuilding::OnBuildingSave(Building_Data& data) const {
    data.product = m_Product;
    data.ProducedFraction = m_ProducedFraction;
    // A run with less than a hundredth of a tick to go must not read back as no run.
    const int hundredths = SaveGame::FromFloat(m_ProductionTicksRemaining);
    // A remainder of 0.004 ticks is stored as 1, while an idle building keeps its value at or
    // below 0.
    data.IntValue = m_ProductionTicksRemaining > 0 ? std::max(1, hundredths) : hundredths;
    for (int index = 0; index < RESOURCE_TYPE_COUNT; ++index) {
        if (m_IngredientStorage[index] > 0) {
            data.IngredientStorage.append({m_IngredientStorage[index], static_cast<EResourceType>(index)});
        }
    }
}
