/*
 * Loads the list of modifier effects when the component is created and searches it by ID, falling
 * back to neutral results for an unknown one.
 */
#include "progression/skills/ModifierEffectManager.h"

#include "platform/text/Content.h"
#include "platform/text/Log.h"

namespace {
constexpr Log LOG("Modifier Effects");
}

void ModifierEffectManager::OnCreate() {
    instance = this;
    LoadModifierEffects();
}

void ModifierEffectManager::LoadModifierEffects() {
    m_AllModifierEffectData = Content::Load<QList<ModifierEffectData>>("data/modifier_effects.json");
    // Values worked out from the previous list are stale now, so the revision moves on.
    InvalidateValues();
}

const ModifierEffectData& ModifierEffectManager::GetModifierEffectByID(const QString& id) const {
    for (const ModifierEffectData& effect : m_AllModifierEffectData) {
        if (effect.m_ModifierEffectID == id) {
            return effect;
        }
    }
    LOG.Error("There is no modifier effect with the ID " + id);
    // Static, because the caller receives a reference that must outlive this call.
    static const ModifierEffectData NO_EFFECT;
    return NO_EFFECT;
}

float ModifierEffectManager::GetModifierEffectValueByID(const QString& id) const {
    const ModifierEffectData& effect = GetModifierEffectByID(id);
    // The empty ID marks the fallback effect, whose own total would be 0 rather than 1.
    return effect.m_ModifierEffectID.isEmpty() ? 1 : effect.GetTotalEffectValue();
}
