/*
 * Sums the effects on the farm's own tile that name the Farm type and raise either production
 * efficiency or the adjacency bonus. The tile must be set first.
 */
#include "world/buildings/Farm.h"

#include "progression/skills/ModifierEffectData.h"
#include "world/regions/LandscapeTile.h"

float Farm::GetProductionModifier() const {
    return m_LandscapeTile->SumEffects([](const ModifierEffectData& data) {
        const EModifierBoostEffect kind = data.m_Effect.m_ModifierEffect;
        return data.m_Effect.m_BuildingType == EBuildingType::Farm &&
               (kind == EModifierBoostEffect::BuildingProductionEfficiency ||
                kind == EModifierBoostEffect::BuildingAdjacencyBonus);
    });
}
