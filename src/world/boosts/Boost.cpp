/*
 * Gives each boost type its strength and its text, and decides which boosts a building may be
 * offered. Strengths are multipliers around 1, except growth, whose number is shown to the player
 * as it stands. The building kind's data supplies the list of boosts and also changes which
 * description a production boost gets.
 */
#include "world/boosts/Boost.h"

#include "foundation/Database.h"
#include "foundation/types/BuildingKinds.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "platform/text/NumberFormat.h"

namespace {

using enum EBoostType;

constexpr Log LOG("Boosts");

float ValueOf(EBoostType type) {
    switch (type) {
        case ProductionBonus: return Boost::PRODUCTION_BONUS;
        case GrowthRate: return Boost::GROWTH_BONUS;
        case CheaperConstruction: return Boost::CONSTRUCTION_BONUS;
        case LowerFoodConsumption: return Boost::FOODCONSUMPTION_BONUS;
        case CheaperExploration: return Boost::EXPLORATIONCOST_BONUS;
        case DoubleProductChance: return Boost::FACTORY_PRODUCTION_BONUS;
        // A type without a strength gets 0, not the neutral factor 1.
        default: return 0;
    }
}

const char* DescriptionKey(EBoostType type) {
    switch (type) {
        case ProductionBonus: return "@G_Boost_HigherProductionPerMin";
        case GrowthRate: return "@G_Boost_GrowthRate";
        case CheaperConstruction: return "@G_Boost_LowerProductionCost";
        case LowerFoodConsumption: return "@G_Boost_LowerFoodConsumption";
        case CheaperExploration: return "@G_CheaperExploration";
        case DoubleProductChance: return "@G_Boost_DoubleProductionChance";
        default: return nullptr;
    }
}

QString Highlighted(const QString& name) {
    return "[53e2fe]" + name + "[-]";
}

}  // namespace

// Leaves the remaining time at -1; CreateBoost is the way to get a boost with its duration filled
// in.
Boost::Boost(EBoostType type) : m_BoostType(type), m_Value(ValueOf(type)) {}

Boost Boost::CreateBoost(EBoostType type) {
    Boost boost(type);
    boost.m_RemainingTime = static_cast<float>(Database::GetBoostDurationInSec());
    return boost;
}

bool Boost::AffectsProductionData() const {
    return m_BoostType == ProductionBonus || m_BoostType == DoubleProductChance ||
           m_BoostType == LowerFoodConsumption;
}

QList<EBoostType> Boost::GetAvailableBoostsForBuilding(EBuildingType buildingType) {
    const BuildingKind* kind = BuildingKinds().Find(buildingType);
    // A building type without a registered kind is still offered cheaper construction.
    return kind ? kind->boosts : QList<EBoostType>{CheaperConstruction};
}

QString Boost::GetBoostDescription(EBoostType type, EBuildingType buildingType) {
    const BuildingKind* kind = BuildingKinds().Find(buildingType);
    const bool worksInRuns = kind && kind->worksInRuns;
    if (type == ProductionBonus && worksInRuns) {
        // Changes the text only: a building that works in runs gets the chance of a double product
        // described instead of a higher rate. Both strengths are 1.5, so the number shown is 50
        // either way.
        type = DoubleProductChance;
    }
    const char* key = DescriptionKey(type);
    if (!key) {
        LOG.Warning("No boost description set up for boost of type: " + EnumName(type));
        return "<Boost Description Not Found>";
    }
    // The distance from 1 becomes a percentage, whether the factor raises or lowers: 1.5 gives 50
    // and 0.75 gives 25. Growth skips this and shows 2.
    const float amount = type == GrowthRate ? ValueOf(type) : std::abs(ValueOf(type) - 1) * 100;
    return Localization::Get(key)
        .replace("XX", NumberFormat::Format(amount, "N0"))
        .replace("PP", Highlighted(Database::GetProductName(EResourceType::Food)))
        .replace("BB", Highlighted(Database::GetBuildingName(buildingType)));
}
