/*
 * Works out the figure, icon and spoken text that an upgrade level gives a building. Of picks the
 * calculation by the benefit that the building's kind names, and the helpers above it turn table
 * values into text. Some tables hold factors, some shares and some ready percentages, so each case
 * converts its own value.
 */
#include "planet_ui/pages/buildings/UpgradeBenefit.h"

#include "foundation/Database.h"
#include "foundation/tables/ModifierEffectsTable.h"
#include "foundation/types/BuildingKinds.h"
#include "planet_ui/MenuText.h"
#include "platform/scene/Maths.h"
#include "ui/SpriteManager.h"
#include "world/boosts/BoostManagement.h"
#include "world/buildings/Building.h"
#include "world/buildings/Housing.h"
#include "world/buildings/SensorArray.h"
#include "world/buildings/Storage.h"

namespace {

// Adds the flat research bonus for this building type to the table value and rounds the sum: 200
// with a bonus of 25.4 gives 225.
int CapacityWithResearch(quint32 tableCapacity, EBuildingType type) {
    return RoundToInt(
        static_cast<float>(tableCapacity) +
        BoostManagement::GetFlatModifier(EModifierBoostEffect::BuildingCapacity, static_cast<int>(type)));
}

UpgradeBenefit HousingCapacity(Housing& house, int level) {
    const int capacity =
        level == house.m_UpgradeLevel
            ? static_cast<int>(house.GetHousingCapacity())
            : CapacityWithResearch(Database::GetResidentialCapacity(level), house.GetBuildingType());
    return {NumberFormat::Format(capacity, "N0"), SpriteManager::GetSpriteName(EResourceType::Population),
            QString::number(capacity) + ' ' + Localization::Plural("@A_Colonists", capacity)};
}

UpgradeBenefit StorageCapacity(const Storage& storage, int level) {
    const int capacity =
        level == storage.m_UpgradeLevel
            ? static_cast<int>(storage.GetStorageCapacity())
            : CapacityWithResearch(Database::GetStorageCapacity(level), storage.GetBuildingType());
    return {NumberFormat::Format(capacity, "N0"),
            SpriteManager::GetSpriteName(ModifierEffectsTable::EModifierEffects::StorageBonus),
            Localization::Get("@B_Capacity") + ' ' + QString::number(capacity)};
}

// Serves the cases where the spoken text is simply the shown value followed by its name.
UpgradeBenefit Named(const QString& value, const QString& sprite, const QString& nameKey) {
    return {value, sprite, value + ' ' + Localization::Get(nameKey)};
}

UpgradeBenefit Efficiency(EBuildingType type, int level, const QString& sprite) {
    // The scale is a factor, so 1.5 gives 150 - 100 and reads as "+50%".
    const int gain = RoundToInt(Database::GetProductionScaleFromBuildingLevel(level, type) * 100 - 100);
    return Named(QString("+%1%").arg(gain), sprite, "@M_ShortDesc_BuildingProductionEfficiency");
}

}  // namespace

UpgradeBenefit UpgradeBenefit::Of(Building& building, int level) {
    const auto productSprite = [](EResourceType product) { return SpriteManager::GetSpriteName(product); };
    const auto percent = [](float value) { return NumberFormat::Format(value, "0.##") + '%'; };

    const EBuildingType type = building.GetBuildingType();
    switch (building.Kind().upgradeBenefit) {
        case EUpgradeBenefit::HousingCapacity:
            if (auto* house = qobject_cast<Housing*>(&building)) {
                return HousingCapacity(*house, level);
            }
            // An empty result makes UpgradeInfoElement hide itself, so a building whose class does
            // not match its kind shows no figure.
            return {};
        case EUpgradeBenefit::StorageCapacity:
            if (const auto* storage = qobject_cast<const Storage*>(&building)) {
                return StorageCapacity(*storage, level);
            }
            return {};
        // Runs and Output share one calculation and one text and differ only in the icon.
        case EUpgradeBenefit::Runs: return Efficiency(type, level, "icon_double");
        case EUpgradeBenefit::Output: return Efficiency(type, level, "icon_modifier_efficiency");
        case EUpgradeBenefit::Exploration: {
            const QString change =
                NumberFormat::Format((SensorArray::GetExplorationModifier(level) - 1) * 100, "0");
            // A modifier of 0.8 gives "-20". The shown value keeps the sign, while the spoken
            // sentence gets 20 without it. The removal works on a copy because it changes the
            // string in place.
            return {change + '%', "icon_exploration",
                    Localization::Get("@G_Boost_Planet_3_Desc").replace("XX", QString(change).remove('-'))};
        }
        case EUpgradeBenefit::Tax: {
            // The table holds a share, so 0.05 becomes "5%".
            const QString rate = percent(Database::GetGRSTaxModifierValue(level) * 100);
            return {rate, productSprite(EResourceType::Cash),
                    Localization::Get("@M_ShortDesc_ColonyTaxRate") + ' ' + rate};
        }
        case EUpgradeBenefit::Pollution:
            return Named(percent(Database::GetCommunityParkModifierValue(level)), "effect_adjacency",
                         "@M_ShortDesc_BuildingPollution");
        case EUpgradeBenefit::Growth:
            // The table holds a factor here, so the 1 is taken off first: 1.2 passes 0.2 on to be
            // written as a percentage.
            return Named('+' + MenuText::Percent(Database::GetHospitalGrowthModifierValue(level) - 1),
                         productSprite(EResourceType::Population), "@M_ShortDesc_ColonistGrowthRate");
        case EUpgradeBenefit::FarmOutput:
            // Unlike the growth value, this one is already a percentage and only gets its signs.
            return Named('+' + percent(Database::GetSalineFiltrationPlantModifierValue(level)),
                         productSprite(EResourceType::Food),
                         "@M_ShortDesc_BuildingProductionEfficiency_Farm");
        case EUpgradeBenefit::Climate:
            return Named(QString("+%1%").arg(Database::GetAtmosphericProcessorFlatBonusPercent(level)),
                         "effect_planetType", "@M_ShortDesc_BiomeEffect");
        // These kinds have no figure to show and fall through to the empty result.
        case EUpgradeBenefit::TradeWait:
        case EUpgradeBenefit::None: break;
    }
    return {};
}
