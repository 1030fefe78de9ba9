/*
 * Builds the rows that describe a building's current modifiers, each with a caption key, a text
 * for the screen and one for speech. RowsOf starts with construction cost and speed and adds the
 * rows that OwnRowsOf picks by the building's upgrade benefit; the base station has a tax row
 * instead. Boosts and database values are read anew on each call. Two scales meet here: factors,
 * where 1 means no change, and percents, where 0 does; FactorOfPercent leads from the second to
 * the first.
 */
#include "progression/profile/BuildingStats.h"

#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "foundation/types/BuildingKinds.h"
#include "platform/scene/Maths.h"
#include "platform/text/Localization.h"
#include "progression/ProgressionSupport.h"
#include "world/boosts/BoostManagement.h"
#include "world/buildings/Housing.h"
#include "world/buildings/SensorArray.h"

using namespace progression;

namespace {

using Row = BuildingStats::Row;
using Effect = EModifierBoostEffect;

constexpr int UPGRADE_LEVELS = 4;
// Assumes ticks of 2 seconds; if the tick length changes, the tax per minute shown by
// TaxPerColonist must follow.
constexpr int TICKS_PER_MINUTE = 30;

// A template because the index may be a building type or a category; the effect decides which of
// the two the number means.
template <class Index>
float Factor(Effect effect, Index index) {
    return BoostManagement::GetPercentageModifier(effect, static_cast<int>(index));
}

float Flat(Effect effect, EBuildingType building) {
    return BoostManagement::GetFlatModifier(effect, static_cast<int>(building));
}

float FactorOfPercent(float percent) {
    // 25 becomes 1.25, -10 becomes 0.9 and 0 becomes 1.
    return (percent + 100) / 100;
}

/// "+5%", "-10%" or "±0%".
Row DeltaPercent(const QString& captionKey, float factor) {
    const QString delta = NumberFormat::Format(factor * 100 - 100, "0.##");
    // Compares the rounded text, not the factor, so a change too small to show, such as 1.00001,
    // reads "±0%" and is not marked as changed.
    const bool isChanged = delta != "0";
    // A negative number brings its own minus, so a sign is added just for a rise. Speech gets the
    // number without "±" or "+".
    const QString sign = !isChanged ? "±" : factor > 1 ? "+" : "";
    return {captionKey, sign + delta + "%", isChanged, delta + "%"};
}

Row Capacity(const QString& captionKey, EBuildingType building) {
    // Rounded before the sign is chosen, so an addition of 0.3 reads "±0" and not "+0". Here the
    // third field is set for a gain alone, whereas DeltaPercent sets it for a loss too.
    const int added = RoundToInt(Flat(Effect::BuildingCapacity, building));
    const QString sign = added == 0 ? "±" : added > 0 ? "+" : "";
    return {captionKey, sign + Grouped(added), added > 0, Grouped(added)};
}

/// "+5%/+10%/+15%/+20%": the effect at each upgrade level.
template <class FactorAtLevel>
Row BuildUpgradeStats(const QString& captionKey, FactorAtLevel factorAt) {
    QStringList levels;
    for (int level = 1; level <= UPGRADE_LEVELS; ++level) {
        // The format has one part for positive and one for negative numbers, so a rise shows its
        // plus: a factor of 1.05 gives "+5%" and 0.9 gives "-10%".
        levels << NumberFormat::Format((factorAt(level) - 1) * 100, "+0.##;-0.##") + "%";
    }
    // The row lists what the levels offer, whatever boosts are active, so it is not marked as
    // changed. Commas replace the slashes for speech.
    return {captionKey, levels.join('/'), false, levels.join(", ")};
}

template <class PercentAtLevel>
Row BuildUpgradePercents(const QString& captionKey, PercentAtLevel percentAt) {
    // Goes by way of a factor to share the formatting above: 15 becomes 1.15 and comes out as
    // "+15%".
    return BuildUpgradeStats(
        captionKey, [&](int level) { return FactorOfPercent(static_cast<float>(percentAt(level))); });
}

Row Efficiency(const QString& captionKey, EBuildingType building) {
    return DeltaPercent(captionKey, FactorOfPercent(Flat(Effect::BuildingProductionEfficiency, building)));
}

Row TaxPerColonist() {
    const float factor = GameManager::GetGlobalTaxRateModifier();
    // With a factor of 1.1 and a base of 0.02 per tick, 1.1 * 0.02 * 30 gives 0.66, shown behind
    // "+10%" as "$0.66" per minute.
    const float perMinute =
        factor * Database::GetColonyBaseProductionPerTick(EResourceType::Cash) * TICKS_PER_MINUTE;
    const QString money = "$" + NumberFormat::Format(perMinute, "N2");
    const QString minute = Localization::Get("@G_MinutesShort");
    Row row = DeltaPercent("@G_TaxPerColonist", factor);
    // Appended to both texts separately, as speech has a word in place of the slash.
    row.value += " (" + money + "/" + minute + ")";
    row.spokenValue += " (" + money + " " + Localization::Get("@A_Per") + " " + minute + ")";
    return row;
}

Row TradePortWait() {
    const float saved = Flat(Effect::TradePortTimer, EBuildingType::TradePort);
    const float wait = Database::GetTradePortWaitTimeBetweenDealsInMinutes();
    QString text = Grouped(wait) + " " + Localization::Plural("@G_MinutesLong", RoundToInt(wait));
    // The saving is named in brackets and not subtracted here: a wait of 20 with 5 saved shows 20,
    // then -5.
    if (saved > 0) {
        text += " (-" + Grouped(saved) + " " + Localization::Get("@G_MinutesShort") + ")";
    }
    return {"@G_TradeportOfferWaitTime", text, saved > 0, text};
}

QList<Row> OwnRowsOf(EBuildingType building) {
    const BuildingKind* kind = BuildingKinds().Find(building);
    // An unknown building counts as having no benefit and gets no own rows. The branches that read
    // kind are therefore reached with a valid pointer.
    switch (kind ? kind->upgradeBenefit : EUpgradeBenefit::None) {
        case EUpgradeBenefit::HousingCapacity:
            return {
                DeltaPercent("@M_ShortDesc_ColonistGrowthRate", Factor(Effect::ColonistGrowthRate, building)),
                Capacity("@M_ShortDesc_BuildingCapacity", building),
                DeltaPercent("@M_ShortDesc_ColonistConsumption",
                             Housing::GetGlobalFoodConsumptionModifier())};
        case EUpgradeBenefit::StorageCapacity: return {Capacity("@R_Task_RewardTypeStorageSpace", building)};
        case EUpgradeBenefit::Exploration:
            return {
                BuildUpgradeStats("@M_ShortDesc_ExplorationDuration", ::SensorArray::GetExplorationModifier),
                BuildUpgradeStats("@M_ShortDesc_ExplorationCost", ::SensorArray::GetExplorationModifier)};
        case EUpgradeBenefit::Tax:
            return {BuildUpgradeStats("@M_ShortDesc_ColonyTaxGeneration", Database::GetGRSTaxModifierValue)};
        case EUpgradeBenefit::Growth:
            return {BuildUpgradeStats("@M_ShortDesc_ColonistGrowthRate",
                                      Database::GetHospitalGrowthModifierValue)};
        case EUpgradeBenefit::Pollution:
            return {BuildUpgradePercents("@M_ShortDesc_BuildingCapacity",
                                         Database::GetCommunityParkModifierValue)};
        case EUpgradeBenefit::FarmOutput:
            return {BuildUpgradePercents("@M_ShortDesc_BuildingProductionEfficiency_Farm",
                                         Database::GetSalineFiltrationPlantModifierValue)};
        case EUpgradeBenefit::Climate:
            return {BuildUpgradePercents("@M_ShortDesc_BiomeEffect",
                                         Database::GetAtmosphericProcessorFlatBonusPercent)};
        case EUpgradeBenefit::TradeWait: return {TradePortWait()};
        case EUpgradeBenefit::Output:
        case EUpgradeBenefit::Runs:
            // The same efficiency boost is captioned as cash output when the building's products
            // include cash.
            return {Efficiency(kind->products.contains(EResourceType::Cash)
                                   ? "@R_Task_RewardTypeCommericalCashOutput"
                                   : "@R_Task_RewardTypeEfficiency",
                               building)};
        case EUpgradeBenefit::None: break;
    }
    return {};
}

}  // namespace

QList<Row> BuildingStats::RowsOf(EBuildingType building) {
    if (building == EBuildingType::BaseStation) {
        return {TaxPerColonist()};
    }
    const EBuildingCategory category = Database::GetBuildingCategoryOfBuilding(building);
    // The boosts for the building and for its category multiply: 0.9 and 0.8 give 0.72, shown as
    // "-28%" and not as the sum of -30%.
    const float cost = Factor(Effect::ConstructionCostBuilding, building) *
                       Factor(Effect::ConstructionCostCategory, category);
    const float time = Factor(Effect::ConstructionSpeedBuilding, building) *
                       Factor(Effect::ConstructionSpeedCategory, category);
    // The shared rows come first, so a building without own rows still returns these two.
    return QList{DeltaPercent("@M_ShortDesc_ConstructionCostBuilding", cost),
                 DeltaPercent("@M_ShortDesc_ConstructionSpeedBuilding", time)} +
           OwnRowsOf(building);
}

QString BuildingStats::SpokenSummary(EBuildingType building) {
    // The name leads, then each row follows as "caption: value", all in one comma-separated
    // sentence that uses the spoken values.
    QStringList facts = {Database::GetBuildingName(building)};
    for (const Row& row : RowsOf(building)) {
        facts << Localization::Get(row.captionKey) + ": " + row.spokenValue;
    }
    return facts.join(", ");
}
