/*
 * Keeps one list of values per effect, indexed by target, and combines each new bonus into the
 * value already there. Flat effects start at 0 and add, the others start at 1 and multiply. Reads
 * fall back to that neutral value when there is no instance or entry.
 */
#include "world/boosts/BoostManagement.h"

#include "progression/skills/ModifierEffectManager.h"

namespace {

bool IsFlat(EModifierBoostEffect effect) {
    using enum EModifierBoostEffect;
    return effect == OfflineProduction || effect == ColonyTaxGeneration ||
           effect == BuildingProductionEfficiency || effect == BuildingCapacity || effect == TradePortTimer ||
           effect == BuildingWorkerCapacity;
}

float DefaultValue(EModifierBoostEffect effect) {
    return IsFlat(effect) ? 0 : 1;
}

}  // namespace

void BoostManagement::OnEnable() {
    Instance = this;
    ModifierEffectManager::InvalidateValues();
}

void BoostManagement::AddModifier(EModifierBoostEffect effect, float value, int index) {
    if (!Instance || index < 0) {
        return;
    }
    std::vector<float>& values = Instance->m_Modifiers.at(static_cast<size_t>(effect));
    // Only ever grows the list, filling gaps with the neutral value: index 3 on an empty list
    // makes four entries.
    values.resize(std::max<size_t>(values.size(), index + 1), DefaultValue(effect));
    // Two flat bonuses of 10 give 20; two percentages of 10 give 1.1 * 1.1 = 1.21.
    values[index] = IsFlat(effect) ? values[index] + value : values[index] * ((value + 100) / 100);
    ModifierEffectManager::InvalidateValues();
}

float BoostManagement::GetEffectValue(EModifierBoostEffect effect, int index) {
    const auto kind = static_cast<size_t>(effect);
    // A negative index turns into a huge unsigned number here and so also gets the default.
    if (!Instance || kind >= EFFECT_COUNT ||
        static_cast<size_t>(index) >= Instance->m_Modifiers[kind].size()) {
        return DefaultValue(effect);
    }
    return Instance->m_Modifiers[kind][index];
}

float BoostManagement::GetFlatModifier(EModifierBoostEffect effect, int index) {
    return IsFlat(effect) ? GetEffectValue(effect, index) : 0;
}

float BoostManagement::GetPercentageModifier(EModifierBoostEffect effect, int index) {
    return IsFlat(effect) ? 1 : GetEffectValue(effect, index);
}

bool BoostManagement::IsEffectUnlocked(EModifierBoostEffect effect, int index) {
    // Bonuses that cancel out, such as flat 5 and -5, read as not unlocked.
    return GetEffectValue(effect, index) != DefaultValue(effect);
}
