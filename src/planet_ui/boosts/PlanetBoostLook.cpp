/*
 * Finds the table entry for a boost type and builds its texts in the current language, with the
 * boost's strength put in for the placeholder.
 */
#include "planet_ui/boosts/PlanetBoostLook.h"

#include "platform/text/Localization.h"
#include "platform/text/NumberFormat.h"
#include "world/buildings/MainBase.h"

namespace {

QString ValueOf(EPlanetBoostType type) {
    switch (type) {
        // The strength is a fraction and is shown as a percentage: 0.25 becomes "25".
        case EPlanetBoostType::Harvesting: return NumberFormat::Format(MainBase::sHarvestingBoost * 100, "0");
        case EPlanetBoostType::Exploration:
            return NumberFormat::Format(MainBase::sExplorationBoost * 100, "0");
        case EPlanetBoostType::Construction:
            return NumberFormat::Format(MainBase::sConstructionBoost * 100, "0");
        // BagOfGold ends up here, with an amount per minute instead of a percentage.
        default: return NumberFormat::Format(MainBase::GetBagOfGoldPerMin(), "N0");
    }
}

}  // namespace

const PlanetBoostLook* PlanetBoostLook::Of(EPlanetBoostType type) {
    const auto* found = std::ranges::find(PLANET_BOOSTS, type, &PlanetBoostLook::type);
    // A type that the table lacks, such as None, gives null, so callers must test the result.
    return found == PLANET_BOOSTS.end() ? nullptr : found;
}

QString PlanetBoostLook::Name() const {
    return Localization::Get(nameKey);
}

QString PlanetBoostLook::Description() const {
    return Localization::Get(descriptionKey).replace("XX", ValueOf(type));
}
