#pragma once

#include <QPointer>
#include <array>
#include <vector>

#include "platform/scene/Component.h"

/// The permanent bonuses that research has earned, by kind of effect and by index (a building kind, a
/// category, or 0 for the whole planet). It is not saved: the research manager fills it again at every start.
class BoostManagement : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class EModifierBoostEffect {
        None,
        OfflineProduction,
        XPBonus,
        ColonyTaxGeneration,
        ColonistGrowthRate,
        ColonistConsumption,
        ExplorationCost,
        ExplorationSpeed,
        ConstructionCostBuilding,
        ConstructionSpeedBuilding,
        ConstructionCostCategory,
        ConstructionSpeedCategory,
        BuildingProductionEfficiency,
        BuildingAdjacencyBonus,
        BuildingCapacity,
        BuildingResourceConsumption,
        MiningProductionEfficiency,
        BuildingPollution,
        TradePortTimer,
        BuildingWorkerCapacity,
        BuildingProductionTimeReduction
    };
    Q_ENUM(EModifierBoostEffect)

    static inline QPointer<BoostManagement> Instance;

    /// Flat kinds add up; for the others `value` is a percentage, and they compound.
    static void AddModifier(EModifierBoostEffect effect, float value, int index);
    /// 0 when nothing is registered.
    static float GetFlatModifier(EModifierBoostEffect effect, int index = 0);
    /// A factor; 1 when nothing is registered.
    static float GetPercentageModifier(EModifierBoostEffect effect, int index = 0);
    static bool IsEffectUnlocked(EModifierBoostEffect effect, int index);

protected:
    void OnEnable() override;

private:
    static constexpr int EFFECT_COUNT =
        static_cast<int>(EModifierBoostEffect::BuildingProductionTimeReduction) + 1;

    static float GetEffectValue(EModifierBoostEffect effect, int index);

    std::array<std::vector<float>, EFFECT_COUNT> m_Modifiers;
};

using EModifierBoostEffect = BoostManagement::EModifierBoostEffect;
