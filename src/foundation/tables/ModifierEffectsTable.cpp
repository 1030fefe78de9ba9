/*
 * Answers three questions about an effect with one lookup: its simulation kind, its subject and
 * its wording are read from the row of MEANINGS that MeaningOf finds for its type. A missing row
 * or an empty field does not stop the caller: it is logged, and a fallback value or a visible
 * placeholder text is returned. The effects themselves come from the table's loaded list, searched
 * by ID and handed out as copies.
 */
#include "foundation/tables/ModifierEffectsTable.h"

#include "platform/text/Log.h"
#include "platform/text/NumberFormat.h"

namespace {

using enum ModifierEffectsTable::EModifierEffects;
using Kind = BoostManagement::EModifierBoostEffect;

const Log LOG("Database");

/// What some effects have in common. Those without wording have no texts.
struct Meaning {
    QList<ModifierEffectsTable::EModifierEffects> effects;
    // Empty means that no row was found, which is not the same as Kind::None: the row of the
    // effect None names that kind on purpose, so converting it logs nothing.
    std::optional<Kind> kind = {};
    QString subject = {};
    /// "%1" stands for the signed value.
    QString wording = {};
};

// The first row that contains an effect wins, so an effect belongs in one row only. In a wording,
// arg replaces "%1" and leaves the percent sign after it in place.
const QList<Meaning> MEANINGS = {
    {{None}, Kind::None},
    {{ProductionBonus}, Kind::BuildingProductionEfficiency, "Factory Production", "%1% efficiency"},
    {{FoodProduction}, Kind::BuildingProductionEfficiency, "Food Production", "%1% food production"},
    {{FarmProduction}, Kind::BuildingProductionEfficiency, "Food Production"},
    {{OreProduction}, Kind::BuildingProductionEfficiency, "Ore Mining", "%1% higher ore production"},
    {{CashProduction}, Kind::BuildingProductionEfficiency, "Cash Generation"},
    {{AllMiningProduction},
     Kind::BuildingProductionEfficiency,
     {},
     "%1% higher ore, crystal, and gas production"},
    {{StorageBonus}, Kind::BuildingCapacity, "Storage", "%1% capacity"},
    {{ResidentialCapacity}, Kind::BuildingCapacity, "Housing Capacity", "%1% capacity"},
    {{ColonyTaxGeneration}, Kind::ColonyTaxGeneration, "Tax Rate"},
    {{ResidentialAdjacency}, Kind::BuildingAdjacencyBonus, "Housing Capacity", "%1% capacity"},
    {{CommunityParkAdjacency_L1, CommunityParkAdjacency_L2, CommunityParkAdjacency_L3,
      CommunityParkAdjacency_L4},
     Kind::BuildingAdjacencyBonus,
     "Housing Capacity",
     "Community Park: %1% capacity"},
    {{StorageAdjacencyBonus}, Kind::BuildingAdjacencyBonus, "Storage Capacity", "%1% capacity"},
    {{ResidentialConstructionSpeed, CommercialComplexConstructionSpeed, FarmConstructionSpeed,
      StorageConstructionSpeed, FactoryConstructionSpeed},
     Kind::ConstructionSpeedBuilding},
    {{ResidentialBuildCost, CommercialComplexBuildCost, FarmBuildCost, OreExtractorBuildCost,
      CrystalExtractorBuildCost, StorageBuildCost, FactoryBuildCost},
     Kind::ConstructionCostBuilding},
    {{ColonistGrowthRate}, Kind::ColonistGrowthRate, "Growth Rate", "%1% colonist growth rate"},
    {{ColonistConsumption}, Kind::ColonistConsumption, "Food Consumption"},
    {{IndustrialConstructionSpeed}, Kind::ConstructionSpeedCategory},
    {{XPBonus}, Kind::XPBonus},
    {{ExplorationSpeed}, Kind::ExplorationSpeed},
    {{ExplorationCost}, Kind::ExplorationCost},
    {{OfflineProduction}, Kind::OfflineProduction},
};

// Without a matching row the result is a default Meaning, with no kind and empty texts, so callers
// test the field that they need rather than the lookup.
Meaning MeaningOf(ModifierEffectsTable::EModifierEffects effect) {
    const auto found = std::ranges::find_if(
        MEANINGS, [&](const Meaning& meaning) { return meaning.effects.contains(effect); });
    return found != MEANINGS.end() ? *found : Meaning{};
}

}  // namespace

bool ModifierEffectsTable::ModifierEffect::RequiresUnlock() const {
    return m_Effect == StorageBonus || m_Effect == ResidentialAdjacency;
}

// Several effects share one kind, so the conversion cannot be reversed: OreProduction and
// CashProduction both become BuildingProductionEfficiency.
Kind ModifierEffectsTable::ModifierEffect::GetModifierBoostEffectID() const {
    const std::optional<Kind> kind = MeaningOf(m_Effect).kind;
    if (!kind) {
        LOG.Error("There's no conversion for modifier effect " + EnumName(m_Effect));
    }
    return kind.value_or(Kind::None);
}

QString ModifierEffectsTable::ModifierEffect::GetAdjacencyModifierTypeDescription() const {
    const QString subject = MeaningOf(m_Effect).subject;
    if (subject.isEmpty()) {
        LOG.Warning("Getting description text for modifier failed. Modifier: " + EnumName(m_Effect));
    }
    return subject.isEmpty() ? "Effect Not Found" : subject;
}

// The three parts of the format serve positive, negative and zero values. For StorageBonus with
// 12.5 the number becomes "+12.5" and the result "+12.5% capacity". An effect may have a subject
// and still no wording, as FarmProduction does, and then takes the early return.
QString ModifierEffectsTable::ModifierEffect::GetEffectDescription() const {
    const QString wording = MeaningOf(m_Effect).wording;
    if (wording.isEmpty()) {
        LOG.Warning("No effect description for " + m_ID + " type " + EnumName(m_Effect));
        return "MISSING DESCRIPTION! (Effect Type: " + EnumName(m_Effect);
    }
    return wording.arg(NumberFormat::Format(m_EffectValue, "+0.#;-0.#;0"));
}

// The ID must match exactly, and the first of several equal IDs wins. After a failed search the
// caller gets an effect of type None with value 0, which converts to Kind::None without a second
// error.
ModifierEffectsTable::ModifierEffect ModifierEffectsTable::GetModifierEffectByID(const QString& ID) const {
    const auto found = std::ranges::find(m_ModifierEffectsList, ID, &ModifierEffect::m_ID);
    if (found == m_ModifierEffectsList.end()) {
        LOG.Error("Modifier Effect Not Found. Returned empty. ID: " + ID);
        return {};
    }
    return *found;
}
