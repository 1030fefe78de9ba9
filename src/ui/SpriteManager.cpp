/*
 * Turns game types into sprite names. Buildings, products, items and research rewards are looked
 * up in the shared kind tables, while ships, skills, categories and terrain effects use the small
 * tables here. Mission rewards and research tasks are first resolved to an item, a building or a
 * category and then passed to the matching lookup. Most misses end in FailedToFindSprite, which
 * logs a warning and returns the placeholder, but categories and skills give an empty name and
 * buildings fall back to their enum name.
 */
#include "ui/SpriteManager.h"

#include "foundation/types/BuildingKinds.h"
#include "foundation/types/ItemKinds.h"
#include "foundation/types/ProductKinds.h"
#include "platform/text/EnumNames.h"
#include "progression/missions/MissionGoals.h"
#include "progression/research/ResearchRewardKinds.h"
#include "progression/skills/ModifierEffectData.h"
#include "progression/skills/ModifierEffectManager.h"
#include "ui/InterfaceLog.h"

namespace {

using Skill = SkillSystem::ESkillID;

template <class Kind>
using SpriteTable = std::map<Kind, QString>;

const SpriteTable<EBuildingCategory> CATEGORIES = {
    {EBuildingCategory::Residential, "icon_residential"},
    {EBuildingCategory::Commercial, "icon_commercial"},
    {EBuildingCategory::Industrial, "icon_industrial"},
};

const SpriteTable<EShipTypes> SHIPS = {
    {EShipTypes::Ship01, "Ship01_Galaxy"}, {EShipTypes::Ship02, "Ship02_Orion"},
    {EShipTypes::Ship03, "Ship03_Comet"},  {EShipTypes::Ship04, "Ship04_Nova"},
    {EShipTypes::Ship05, "Ship04_Titan"},
};

// A skill that is not listed here gets an empty sprite name and no warning.
const SpriteTable<Skill> SKILLS = {
    {Skill::ExplorationCheaper, "exploration_cost"},
    {Skill::ExplorationFaster, "exploration_faster"},
    {Skill::ShipSpeed, "ship_speed"},
    {Skill::LakeAdjacency, "effect_lake"},
    {Skill::HigherTaxIncome, "more_tax_income"},
    {Skill::GrowthRate, "growth_rate"},
    {Skill::LowerFoodConsumption, "lower_foodconsumption"},
    {Skill::XPBonus, "bonus_xp"},
    {Skill::StartingCash, "more_startcash"},
    {Skill::MountainAdjacency, "effect_mountains"},
    {Skill::LowerPollution, "lower_pollution"},
    {Skill::UncoverOceanBlobs, "effect_ocean"},
    {Skill::ChanceOfDoubleExplore, "hexes"},
    {Skill::ExploreArtifacts, "artifact"},
    {Skill::HigherProductSalePrices, "bridge_slots"},
    {Skill::ConnectionRange, "connection_range"},
    {Skill::InstaComplete, "insta_complete"},
    {Skill::MoreBoostCash, "more_startcash"},
};

const SpriteTable<ETerrainType> TERRAIN_EFFECTS = {
    {ETerrainType::Lake, "effect_lake"},
    {ETerrainType::Mountain, "effect_mountains"},
};

/// The industry but its farms, whose penalties on their neighbours are their fumes.
bool IsPolluter(EBuildingType type) {
    const BuildingKind* kind = BuildingKinds().Find(type);
    // A type without an entry in the kind table counts as not polluting.
    return kind && kind->category == EBuildingCategory::Industrial && kind->behaviour != EBehaviour::Farm;
}

// Returns by value, since the default fallback is a temporary that would be gone if a reference to
// it were returned.
template <class Kind, class Value>
Value Find(const std::map<Kind, Value>& table, Kind kind, const Value& fallback = {}) {
    const auto entry = table.find(kind);
    return entry != table.end() ? entry->second : fallback;
}

// For tables where a miss should be noticed: it is logged under the enum name and the placeholder
// is returned, where Find would quietly give its fallback.
template <class Kind>
QString FindOrWarn(const SpriteTable<Kind>& table, Kind kind) {
    return table.contains(kind) ? table.at(kind) : SpriteManager::FailedToFindSprite(EnumName(kind));
}

// Both bounds are exclusive, so None and MAX themselves have no icon, and neither does
// BaseStation.
bool HasRewardIcon(EBuildingType type) {
    return type > EBuildingType::None && type < EBuildingType::MAX && type != EBuildingType::BaseStation;
}

}  // namespace

QString SpriteManager::GetSpriteName(EBuildingType buildingType) {
    const BuildingKind* kind = BuildingKinds().Find(buildingType);
    // A type without an entry still gets a name, built from its enum name, and nothing is logged.
    // The QString conversion gives both branches the same type.
    return "buildingicon_" + (kind ? QString(kind->icon) : EnumName(buildingType));
}

QString SpriteManager::GetIconForBuildingType(EBuildingType buildingType) {
    if (!HasRewardIcon(buildingType)) {
        return FailedToFindSprite(EnumName(buildingType));
    }
    // SensorArray has a fixed name here that does not depend on the icon in its table entry.
    return buildingType == EBuildingType::SensorArray ? "buildingicon_SensorArray"
                                                      : GetSpriteName(buildingType);
}

QString SpriteManager::GetIconForBuildingCategory(EBuildingCategory category) {
    // A category that is not listed gives an empty name, which the research lookup below relies on
    // to notice that there is no icon.
    return Find(CATEGORIES, category);
}

QString SpriteManager::GetSpriteName(EResourceType product) {
    const ProductKind* kind = ProductKinds().Find(product);
    return kind ? kind->sprite : FailedToFindSprite(EnumName(product));
}

QString SpriteManager::GetSpriteName(EITemType item) {
    const ItemKind* kind = ItemKinds().Find(item);
    // None is not reported to the inventory log, as it stands for no item. Any other type without
    // an entry is logged twice: here and in FailedToFindSprite.
    if (item != EITemType::None && !kind) {
        Log("Inventory").Warning("No icon found for inventory item of type " + EnumName(item));
    }
    return kind ? kind->sprite : FailedToFindSprite(EnumName(item));
}

QString SpriteManager::GetSpriteName(EMissionRewardType reward) {
    // The item is tried first, then the building; a reward that converts to neither gets the
    // placeholder.
    if (const EITemType item = MissionGoals::ConvertRewardTypeToInventoryType(reward);
        item != EITemType::None) {
        return GetSpriteName(item);
    }
    if (const EBuildingType building = RewardData{reward}.GetBuildingUnlock();
        building != EBuildingType::None) {
        return GetIconForBuildingType(building);
    }
    return FailedToFindSprite(EnumName(reward));
}

QString SpriteManager::GetSpriteName(EShipTypes ship) {
    return FindOrWarn(SHIPS, ship);
}

QString SpriteManager::GetSpriteForSkill(SkillSystem::ESkillID skill) {
    return Find(SKILLS, skill);
}

QString SpriteManager::GetSpriteName(ModifierEffectsTable::EModifierEffects shipEffect) {
    // The braced table cannot tell the compiler its key type, so that comes from shipEffect.
    // Effects other than StorageBonus are logged and get the placeholder.
    return FindOrWarn({{ModifierEffectsTable::EModifierEffects::StorageBonus, "ship_cargobay"}}, shipEffect);
}

QString SpriteManager::GetSpriteName(const LandscapeTile::SModifierEffectInfo& effect,
                                     EBuildingType buildingType, ETerrainType terrain,
                                     EPlanetClimate /*climate*/) {
    using Origin = LandscapeTile::EOutgoingEffectOrigin;
    const Origin origin = effect.m_ModifierOrigin;
    if (origin == Origin::Building) {
        const ModifierEffectManager* effects = ModifierEffectManager::instance;
        // Without a manager the effect does not count as a penalty, so the residential icon is
        // used.
        const bool isPenalty =
            effects && !effects->GetModifierEffectByID(effect.m_ModifierEffectID).m_IsBonus;
        // Both conditions are needed for the pollution icon. A farm's penalty fails IsPolluter and
        // shows icon_residential, and so does a bonus from a factory.
        return isPenalty && IsPolluter(buildingType) ? "icon_pollution" : "icon_residential";
    }
    if (origin == Origin::Terrain && TERRAIN_EFFECTS.contains(terrain)) {
        return TERRAIN_EFFECTS.at(terrain);
    }
    // Terrain and climate may lack an icon of their own, so they skip this warning. They still
    // reach FailedToFindSprite, which logs its own line.
    if (origin != Origin::Terrain && origin != Origin::Climate) {
        INTERFACE_LOG.Warning("Can't find a good sprite for region modifier effect of origin " +
                              EnumName(origin));
    }
    return FailedToFindSprite(EnumName(origin));
}

// The result has two entries in a fixed order, the main icon and then the modifier icon, and
// neither is empty as long as the placeholder is not.
QStringList SpriteManager::GetSpriteName(const ResearchTaskData& task) {
    const ResearchTaskData::SResearchReward& reward = task.m_Reward;
    const ResearchRewardKind* kind = ResearchRewardKinds().Find(reward.m_RewardType);
    QString main = kind ? kind->mainIcon : "";
    const QString modifier = kind ? kind->modifierIcon : "";
    if (main.isEmpty()) {
        // The main icon from the reward's table entry wins, then the building, then the category.
        // HasRewardIcon is asked first because GetIconForBuildingType would answer None with the
        // placeholder, and the category would never be tried.
        main = HasRewardIcon(reward.m_Building) ? GetIconForBuildingType(reward.m_Building)
                                                : GetIconForBuildingCategory(reward.m_BuildingCategory);
    }
    // The message names the role, the task and the reward type, so a log line shows which entry
    // lacks its icon. A task that lacks both icons logs two lines.
    const auto orPlaceholder = [&](const QString& icon, const char* role) {
        return !icon.isEmpty() ? icon
                               : FailedToFindSprite(
                                     QString("Research Task %1 Icon: %2 Reward Type: %3")
                                         .arg(role, task.GetTaskFileName(), EnumName(reward.m_RewardType)));
    };
    return {orPlaceholder(main, "Main"), orPlaceholder(modifier, "Modifier")};
}

QString SpriteManager::FailedToFindSprite(const QString& item) {
    // Logged on every call, so a lookup that is repeated often also repeats its warning.
    INTERFACE_LOG.Warning("Failed to find sprite for: " + item);
    return PLACEHOLDER;
}
