/*
 * Works out what a building makes in a tick and which bonuses scale it. UpdateTick drives the
 * order: it refreshes the staffed output if flagged, runs the kind's own step, reports the yield
 * to the world, and then settles the active state and the error status. The costly factors are
 * combined only on recalculation, while the share of filled places is applied in every tick.
 * Bonuses from effects, boosts and the planet are added up, not multiplied.
 */
#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "progression/skills/ModifierEffectData.h"
#include "world/GameWorld.h"
#include "world/buildings/MainBase.h"

namespace {

/// The running average halves its weight after about this many ticks.
constexpr float AVERAGE_TICKS = 100;

bool IsMined(EResourceType product) {
    return product == EResourceType::Ore || product == EResourceType::Crystals ||
           product == EResourceType::Gas;
}

bool RaisesOutput(const ModifierEffectData& data, EBuildingType building, EResourceType product) {
    const ModifierEffectData::SEffect& effect = data.m_Effect;
    // An effect that names no building type is meant for all of them.
    const bool isMeantForIt =
        effect.m_BuildingType == EBuildingType::None || effect.m_BuildingType == building;
    if (effect.m_ModifierEffect == EModifierBoostEffect::BuildingProductionEfficiency) {
        // A climate that favours factories favours robotics centers too.
        return isMeantForIt || (data.m_IsClimateEffect && effect.m_BuildingType == EBuildingType::Factory &&
                                building == EBuildingType::RoboticsCenter);
    }
    return effect.m_ModifierEffect == EModifierBoostEffect::MiningProductionEfficiency && isMeantForIt &&
           IsMined(product);
}

}  // namespace

bool Building::RequiresValidProduct() const {
    return IsProcessing(m_BuildingType) || IsRunBy(EBehaviour::Storage);
}

bool Building::CanHandleProduct(EResourceType product) const {
    return Database::GetProductsForBuildingType(m_BuildingType).contains(product);
}

void Building::SetProductType(EResourceType type) {
    // The average and the unfinished unit belong to the old product and must not count towards the
    // new one.
    m_AveragedProductionTotal = 0;
    m_AveragedProductionTickCount = 0;
    m_ProducedFraction = 0;
    OnSetProductType(type);
    m_DetermineErrorStatus = true;
    // Whether a supplier's link is valid depends on this building's product, so the suppliers have
    // to check again.
    for (Building* supplier : GetSuppliers()) {
        supplier->ReEvaluateProduction();
        supplier->DetermineErrorStatus();
    }
    UpdateView();
}

void Building::UpdateTick() {
    // During construction the flag stays raised, so the first tick afterwards does the
    // calculation.
    if (m_RecalculateProduction && !m_UnderConstruction) {
        CalculateTickProductionData();
        m_RecalculateProduction = false;
        m_ReevaluateProducing = true;
    }
    OnUpdateTick();
    if (m_ProducedLastTick > 0 && m_Product != EResourceType::Cash) {
        m_World.AddTickProduction(m_Product, m_ProducedLastTick);
    }
    // Has to follow the step above, since the active state depends on what this tick produced.
    if (m_ReevaluateProducing) {
        DetermineActivelyProducing();
        m_ReevaluateProducing = false;
    }
    UpdateErrorState();
}

void Building::CalculateTickProductionData() {
    m_OutputWhenStaffed = GetOutputScale() * Database::GetProductionPerTick(m_Product, m_UpgradeLevel);
}

// The step of the farms and extractors: they need no ingredients and deliver every fraction as they make it.
void Building::OnUpdateTick() {
    // With 5 of 10 places filled and a staffed output of 4, the tick yields 2.
    m_ProductionData.perTickOutput = GetWorkerProductionScale() * m_OutputWhenStaffed;
    // Unlike the error check, this leaves out receivers under construction. A full storage still
    // counts, so production goes on when there is no room.
    const bool produces = m_ProductionData.perTickOutput != 0 && HasValidReceivers(false, true);
    m_ProducedLastTick = produces ? m_ProductionData.perTickOutput : 0;
    m_ProductAmountPushedLastTick = m_ProducedLastTick;
    if (produces) {
        AddToAverage(m_ProducedLastTick);
        PushProducedProductToReceivers(m_ProducedLastTick);
    }
}

void Building::AddToAverage(float produced) {
    m_AveragedProductionTickCount += 1;
    m_AveragedProductionTotal += produced;
    // Halving both figures keeps the average but lets older ticks fade: 101 ticks with a total of
    // 202 become 50.5 and 101, still 2 per tick.
    if (m_AveragedProductionTickCount > AVERAGE_TICKS && m_AveragedProductionTotal > 0.1f) {
        m_AveragedProductionTickCount /= 2;
        m_AveragedProductionTotal /= 2;
    }
}

float Building::GetAverageProductionPerTick() const {
    return m_AveragedProductionTickCount > 0 ? m_AveragedProductionTotal / m_AveragedProductionTickCount : 0;
}

void Building::DetermineActivelyProducing() {
    // While a game is loading, no tick need have produced anything yet. A kind without outgoing
    // links needs no receiver to count as active.
    SetActivelyProducing((m_ProducedLastTick != 0 || GameManager::IsLoading) &&
                         m_Product != EResourceType::None && m_WorkerCount != 0 &&
                         m_ProductionData.perTickOutput != 0 &&
                         (!m_Receivers.isEmpty() || SupportedOutgoingConnections() == 0));
}

float Building::GetProductionModifier() const {
    if (m_Product == EResourceType::None) {
        return 1;
    }
    float modifier = m_LandscapeTile->SumEffects(
        [this](const ModifierEffectData& effect) { return RaisesOutput(effect, m_BuildingType, m_Product); });
    // The modifier is a percentage, so 15 adds 0.15 to the factor.
    modifier += BoostManagement::GetFlatModifier(EModifierBoostEffect::BuildingProductionEfficiency,
                                                 static_cast<int>(m_BuildingType)) /
                100;
    // A storage may hold a mined product but doesn't mine it, so the skill leaves it out. The
    // skill's value is a factor, of which only the part above 1 is added.
    if (IsMined(m_Product) && !IsRunBy(EBehaviour::Storage)) {
        modifier += SkillSystem::GetSkillEffectValue(SkillSystem::ESkillID::ParagonIndustrial) - 1;
    }
    return modifier;
}

float Building::GetOutputScale() const {
    // Each factor gives only its part above 1: 1.2, 1.5 and 1.1 make 1.2 + 0.5 + 0.1 = 1.8, where
    // multiplying would give 1.98.
    return GetProductionModifier() + (GetBoostProductionBonusModifier() - 1) +
           (GetPlanetBoostOutputModifier() - 1);
}

float Building::GetBoostProductionBonusModifier() const {
    const Boost* boost = GetBuildingBoost();
    const bool raisesOutput = boost && (boost->BoostType() == EBoostType::ProductionBonus ||
                                        boost->BoostType() == EBoostType::DoubleProductChance);
    // The neutral factor is 1, which adds nothing in GetOutputScale.
    return raisesOutput ? boost->Value() : 1;
}

float Building::GetPlanetBoostOutputModifier() const {
    return IsMined(m_Product) ? MainBase::GetTotalHarvestingBoostModifier() : 1;
}
