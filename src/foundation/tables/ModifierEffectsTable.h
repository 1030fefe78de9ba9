/*
 * Declares a list of effects that is read from JSON, each with a type, an ID and a signed
 * percentage. A caller fetches an effect by its ID and then asks that copy for its simulation kind
 * or its texts. Changing the copy leaves the list as it was.
 */
#pragma once

#include <QList>
#include <QObject>

#include "platform/text/Json.h"
#include "world/boosts/BoostManagement.h"

/// Named percentage effects in a finer vocabulary than the simulation's, with their wording and their
/// conversion to the kinds that the simulation knows.
struct ModifierEffectsTable {
    Q_GADGET

public:
    // A new member also needs a row in MEANINGS; without one its conversion logs an error and
    // gives the simulation's None.
    enum class EModifierEffects {
        None,
        ProductionBonus,
        StorageBonus,
        FoodProduction,
        OreProduction,
        ColonyTaxGeneration,
        ResidentialCapacity,
        ResidentialAdjacency,
        ResidentialConstructionSpeed,
        ResidentialBuildCost,
        ColonistGrowthRate,
        ColonistConsumption,
        CashProduction,
        CommercialComplexBuildCost,
        CommercialComplexConstructionSpeed,
        FarmConstructionSpeed,
        StorageConstructionSpeed,
        FarmBuildCost,
        IndustrialConstructionSpeed,
        XPBonus,
        ExplorationSpeed,
        ExplorationCost,
        OreExtractorBuildCost,
        CrystalExtractorBuildCost,
        CommunityParkAdjacency_L1,
        CommunityParkAdjacency_L2,
        CommunityParkAdjacency_L3,
        CommunityParkAdjacency_L4,
        IceClimateEffect_ReducedFoodProduction,
        StorageBuildCost,
        FactoryBuildCost,
        FactoryConstructionSpeed,
        StorageAdjacencyBonus,
        OfflineProduction,
        AllMiningProduction,
        FarmProduction
    };
    Q_ENUM(EModifierEffects)

    struct ModifierEffect {
        bool RequiresUnlock() const;
        BoostManagement::EModifierBoostEffect GetModifierBoostEffectID() const;
        /// "Housing Capacity".
        QString GetAdjacencyModifierTypeDescription() const;
        /// "+12.5% capacity".
        QString GetEffectDescription() const;

        EModifierEffects m_Effect = EModifierEffects::None;
        QString m_ID;
        // Already in percent and signed: 12.5 is shown as "+12.5%", so a fraction such as 0.125
        // would be far too small.
        float m_EffectValue = 0;

        JSON_FIELDS(m_Effect, m_ID, m_EffectValue)
    };

    ModifierEffect GetModifierEffectByID(const QString& ID) const;
    // The sign alone decides, whatever the type. Zero counts as well, so the empty effect that a
    // failed lookup returns is a malus too.
    static bool IsMalus(const ModifierEffect& effect) { return effect.m_EffectValue <= 0; }

    // Searched from the front by ID, so a later entry with the same ID is never found.
    QList<ModifierEffect> m_ModifierEffectsList;

    JSON_FIELDS(m_ModifierEffectsList)
};
