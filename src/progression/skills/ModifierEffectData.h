#pragma once

#include <QString>

#include "foundation/types/BuildingTypes.h"
#include "progression/skills/SkillSystem.h"
#include "world/boosts/BoostManagement.h"

/// One authored percentage effect that a building, a terrain or a climate has on a region.
struct ModifierEffectData {
    struct SEffect {
        EModifierBoostEffect m_ModifierEffect = EModifierBoostEffect::None;
        /// None means every kind of building.
        EBuildingType m_BuildingType = EBuildingType::None;
        /// The category or product that the descriptions name.
        int m_IntValue = -1;
        SkillSystem::ESkillID m_SkillDependency = SkillSystem::ESkillID::None;
        /// In percent.
        float m_EffectValue = 0;

        JSON_FIELDS(m_ModifierEffect, m_BuildingType, m_IntValue, m_SkillDependency, m_EffectValue)
    };

    /// The entry of the research registry that scales the effect.
    struct SEffect_Modifier {
        EModifierBoostEffect m_ModifierType = EModifierBoostEffect::None;
        int m_IntValue = -1;

        JSON_FIELDS(m_ModifierType, m_IntValue)
    };

    /// The base value with what the atmospheric processor and the skill add, in percent.
    float GetEffectValue(bool debug = false) const;
    float GetEffectValueScale() const;
    /// What the simulation applies, in percent.
    float GetTotalEffectValue(bool debug = false) const;
    float GetUnmodifiedBaseEffectValue() const { return m_Effect.m_EffectValue; }

    QString GetModifierEffectDescription() const;
    /// The short form for region stickers.
    QString GetAdjacencyModifierTypeDescription() const;

    QString m_ModifierEffectID;
    SEffect m_Effect;
    SEffect_Modifier m_EffectModifier;
    bool m_IsBonus = false;
    bool m_IsClimateEffect = false;

    JSON_FIELDS(m_ModifierEffectID, m_Effect, m_EffectModifier, m_IsBonus, m_IsClimateEffect)
};
