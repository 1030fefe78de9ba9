/*
 * Checks which picture names SpriteManager returns for buildings, resources, items, rewards,
 * ships, skills, landscape effects and research tasks. The first test walks enum ranges and asks
 * Sprites whether the pictures exist, while the later ones compare names with lists written out by
 * hand. Many of those lists are indexed by the integer value of the enum, so renumbering an enum
 * moves its expectations to other rows. A research task yields two names, a main icon followed by
 * a modifier icon, and has two tests: one for how the main icon is chosen and one for the pair
 * each listed reward type gives.
 */
#include "platform/widgets/Sprites.h"
#include "progression/research/ResearchTaskData.h"
#include "tests/support/SceneTest.h"
#include "ui/SpriteManager.h"
#include "world/regions/LandscapeTile.h"

namespace {

// Counts through the underlying integers with both ends included, so 1 to 5 gives five values, and
// a first above last gives an empty vector. An integer between the ends that has no enumerator is
// cast and returned as well, so a gap in an enum still reaches the function under test.
template <class Enum>
std::vector<Enum> Between(Enum first, Enum last) {
    std::vector<Enum> values;
    for (int value = int(first); value <= int(last); ++value) {
        values.push_back(Enum(value));
    }
    return values;
}

}  // namespace

using SpriteManagerTest = SceneTest;

TEST_F(SpriteManagerTest, EveryKindOfThingHasAPictureOfItsOwn) {
    QStringList names;
    // The generic parameters let one body serve several enums: the type of the two ends selects
    // the GetSpriteName overload at compile time. Both ends must therefore belong to the same
    // enum, or Between cannot deduce its type.
    const auto add = [&](auto first, auto last) {
        for (const auto kind : Between(first, last)) {
            names << SpriteManager::GetSpriteName(kind);
        }
    };
    add(EBuildingType::Residential, EBuildingType::AtmosphericProcessor);
    add(EResourceType::None, EResourceType::Population);
    add(EITemType::Cash, EITemType::VirtualCurrency);
    add(EMissionRewardType::VirtualCurrency, EMissionRewardType::XPBoost);
    add(EShipTypes::Ship01, EShipTypes::Ship05);
    // This lookup spells the picture buildingicon_SensorArray, while GetSpriteName gives
    // buildingicon_Sensor_Array for the same building. Both spellings have to exist as pictures,
    // so the second one is added by hand.
    names << SpriteManager::GetIconForBuildingType(EBuildingType::SensorArray);
    for (const auto skill : Between(SkillSystem::ESkillID::None, SkillSystem::ESkillID::MAX)) {
        names << SpriteManager::GetSpriteForSkill(skill);
    }
    // Asking Sprites alone would not reveal a kind that fell back to a placeholder which is itself
    // a picture, hence the second condition. Repeated names are accepted: three item types share
    // research_booster.
    for (const QString& name : names) {
        EXPECT_TRUE(Sprites::Has(name) && name != SpriteManager::PLACEHOLDER) << name.toStdString();
    }
    // The fallback is reached in two ways: by a real building type that has no icon in this
    // lookup, and by a number that lies beyond the item types.
    EXPECT_EQ(SpriteManager::GetIconForBuildingType(EBuildingType::BaseStation), SpriteManager::PLACEHOLDER);
    EXPECT_EQ(SpriteManager::GetSpriteName(EITemType(99)), SpriteManager::PLACEHOLDER);
}

TEST_F(SpriteManagerTest, AResearchIconComesFromItsRewardThenItsBuildingThenItsCategory) {
    using Reward = ResearchTaskData::EResearchRewardType;
    // Each row makes one source win. UnlockBuilding shows icon_newbuilding although a building is
    // set; BuildingCapacity has both a building and a category and takes the building's picture;
    // ConstructionCost has only a category and takes icon_industrial; UnlockShip has neither and
    // ends at the placeholder. The second name follows the reward type, so it can be a real icon
    // even when the first is not.
    const std::tuple<Reward, EBuildingType, EBuildingCategory, QStringList> cases[] = {
        {Reward::UnlockBuilding, EBuildingType::GRS, {}, {"icon_newbuilding", "replace_me"}},
        {Reward::BuildingCapacity,
         EBuildingType::Storage,
         EBuildingCategory::Commercial,
         {"buildingicon_Warehouse", "icon_modifier_capacity"}},
        {Reward::ConstructionCost,
         {},
         EBuildingCategory::Industrial,
         {"icon_industrial", "icon_modifier_lowercost"}},
        {Reward::UnlockShip, {}, {}, {"replace_me", "ship_speed"}},
    };
    for (const auto& [type, building, category, expected] : cases) {
        // A new task for each row keeps the building or category of one case from leaking into the
        // next.
        ResearchTaskData task;
        task.m_Reward.m_RewardType = type;
        task.m_Reward.m_Building = building;
        task.m_Reward.m_BuildingCategory = category;
        EXPECT_EQ(SpriteManager::GetSpriteName(task), expected);
    }
}

// Every name as the lists of the interface's pictures give it.
TEST_F(SpriteManagerTest, EachKindGivesTheNameThatItsTableHolds) {
    // The position in the list is the building's integer value. Row 0 only holds the place so that
    // the others line up, and the loop starts at 1.
    const QStringList buildings = {"",
                                   "buildingicon_Residential",
                                   "buildingicon_CrystalExtractor",
                                   "buildingicon_Factory",
                                   "buildingicon_Warehouse",
                                   "buildingicon_Commercial",
                                   "buildingicon_HydroFarm",
                                   "buildingicon_Mine",
                                   "buildingicon_HQ",
                                   "buildingicon_GasHarvester",
                                   "buildingicon_Sensor_Array",
                                   "buildingicon_GRS",
                                   "buildingicon_CommunityPark",
                                   "buildingicon_Hospital",
                                   "buildingicon_RoboticCenter",
                                   "buildingicon_SalineFiltrationPlant",
                                   "buildingicon_Tradeport",
                                   "buildingicon_AtmosphericProcessor"};
    for (int type = 1; type < buildings.size(); ++type) {
        EXPECT_EQ(SpriteManager::GetSpriteName(EBuildingType(type)), buildings[type]) << type;
        EXPECT_EQ(SpriteManager::GetTextureName(EBuildingType(type)), buildings[type]) << type;
        // The reward lookup differs from the other two in just these rows: 8 has no icon, and 10
        // drops the underscore inside the name. The remaining types must agree across all three
        // functions.
        const QString reward = type == 8    ? "replace_me"
                               : type == 10 ? "buildingicon_SensorArray"
                                            : buildings[type];
        EXPECT_EQ(SpriteManager::GetIconForBuildingType(EBuildingType(type)), reward) << type;
    }
    EXPECT_EQ(SpriteManager::GetIconForBuildingType(EBuildingType::None), "replace_me");
    const QStringList categories = {"", "icon_residential", "icon_commercial", "icon_industrial", ""};
    for (int category = 0; category < categories.size(); ++category) {
        EXPECT_EQ(SpriteManager::GetIconForBuildingCategory(EBuildingCategory(category)),
                  categories[category]);
    }

    // Value 0 has a picture name of its own here, unlike the mission rewards and ships below,
    // whose row 0 is the placeholder.
    const QStringList products = {"space_map_sector_text",
                                  "food",
                                  "ore",
                                  "crystals",
                                  "gas_container",
                                  "construction_materials",
                                  "computer_parts",
                                  "quantum_batteries",
                                  "robots",
                                  "fusion_engine",
                                  "topbar_icon_cash",
                                  "population"};
    for (int product = 0; product < products.size(); ++product) {
        EXPECT_EQ(SpriteManager::GetSpriteName(EResourceType(product)), products[product]) << product;
    }
    const QStringList items = {
        "box_cash",        "time_orb",        "XP_icon",          "box_energycells",  "UpgradeKit_Superior",
        "UpgradeKit_Rare", "UpgradeKit_Epic", "research_booster", "research_booster", "research_booster",
        "resources",       "cargobox",        "energy_cell"};
    // Runs one step past each end. With 13 names, -1 and 13 lie outside the list, so value() hands
    // back its default and the function must return the placeholder for both.
    for (int item = -1; item <= items.size(); ++item) {
        EXPECT_EQ(SpriteManager::GetSpriteName(EITemType(item)), items.value(item, "replace_me")) << item;
    }
    const QStringList rewards = {"replace_me",
                                 "energy_cell",
                                 "buildingicon_Commercial",
                                 "buildingicon_Warehouse",
                                 "buildingicon_Mine",
                                 "buildingicon_Factory",
                                 "buildingicon_CrystalExtractor",
                                 "buildingicon_GasHarvester",
                                 "buildingicon_RoboticCenter",
                                 "UpgradeKit_Superior",
                                 "UpgradeKit_Rare",
                                 "UpgradeKit_Epic",
                                 "time_orb",
                                 "research_booster",
                                 "box_cash",
                                 "XP_icon",
                                 "replace_me"};
    // The list carries its own row past the last reward, 16, so the bound is strict here and only
    // -1 relies on the default of value().
    for (int reward = -1; reward < rewards.size(); ++reward) {
        EXPECT_EQ(SpriteManager::GetSpriteName(EMissionRewardType(reward)),
                  rewards.value(reward, "replace_me"))
            << reward;
    }
    // Rows 4 and 5 both begin with Ship04, so a ship's picture name cannot be built from its
    // number and has to be looked up.
    const QStringList ships = {"replace_me",  "Ship01_Galaxy", "Ship02_Orion", "Ship03_Comet",
                               "Ship04_Nova", "Ship04_Titan",  "replace_me"};
    for (int ship = 0; ship < ships.size(); ++ship) {
        EXPECT_EQ(SpriteManager::GetSpriteName(EShipTypes(ship)), ships[ship]) << ship;
    }
    const QStringList skills = {"",
                                "exploration_cost",
                                "exploration_faster",
                                "ship_speed",
                                "effect_lake",
                                "more_tax_income",
                                "growth_rate",
                                "",
                                "lower_foodconsumption",
                                "bonus_xp",
                                "more_startcash",
                                "effect_mountains",
                                "lower_pollution",
                                "effect_ocean",
                                "hexes",
                                "artifact",
                                "bridge_slots",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "",
                                "connection_range",
                                "insta_complete",
                                "more_startcash",
                                ""};
    // For -1, value() without a default returns a default-constructed QString, so a skill outside
    // the list is expected to give an empty name instead of the placeholder.
    for (int skill = -1; skill < skills.size(); ++skill) {
        EXPECT_EQ(SpriteManager::GetSpriteForSkill(SkillSystem::ESkillID(skill)), skills.value(skill))
            << skill;
    }
    using Effect = ModifierEffectsTable::EModifierEffects;
    EXPECT_EQ(SpriteManager::GetSpriteName(Effect::StorageBonus), "ship_cargobay");
    EXPECT_EQ(SpriteManager::GetSpriteName(Effect::ProductionBonus), "replace_me");

    using Origin = LandscapeTile::EOutgoingEffectOrigin;
    // Only the first element names std::tuple; the element type is deduced from it and the other
    // braces convert to it. The rows show that terrain counts only when the origin is Terrain:
    // Lake gives effect_lake there, but the placeholder under Climate. Sea has no picture even
    // with a Terrain origin.
    for (const auto& [origin, terrain, name] :
         {std::tuple(Origin::Terrain, ETerrainType::Lake, "effect_lake"),
          {Origin::Terrain, ETerrainType::Mountain, "effect_mountains"},
          {Origin::Terrain, ETerrainType::Sea, "replace_me"},
          {Origin::Climate, ETerrainType::Lake, "replace_me"},
          {Origin::Unkown, ETerrainType::Lake, "replace_me"}}) {
        const LandscapeTile::SModifierEffectInfo effect{.m_ModifierOrigin = origin};
        // Building and climate stay fixed in all rows, so a Climate origin is tried with Ice
        // alone.
        EXPECT_EQ(SpriteManager::GetSpriteName(effect, EBuildingType::None, terrain, EPlanetClimate::Ice),
                  name);
    }
}

TEST_F(SpriteManagerTest, EveryKindOfResearchRewardHasItsTwoIcons) {
    using Reward = ResearchTaskData::EResearchRewardType;
    // All rows run with the same building, Factory, and the same category, Commercial. A main icon
    // other than buildingicon_Factory therefore comes from the reward type itself, as with
    // icon_colonists or the buildingicon_Commercial of CommercialCashOutput. The category's
    // icon_commercial never appears because the building is preferred, even for
    // ConstructionSpeedCategory. UnlockShip shows the factory here, but the placeholder in the
    // earlier test, where no building is set.
    const std::vector<std::tuple<Reward, QString, QString>> rows = {
        {Reward::BuildingCapacity, "buildingicon_Factory", "icon_modifier_capacity"},
        {Reward::UnlockBuilding, "icon_newbuilding", "replace_me"},
        {Reward::UnlockBuildingAdjacencyBonus, "buildingicon_Factory", "icon_modifier_adjacency"},
        {Reward::UnlockBuildingUpgradeLevel2, "buildingicon_Factory", "icon_modifier_upgrade"},
        {Reward::UnlockBuildingUpgradeLevel3, "buildingicon_Factory", "icon_modifier_upgrade"},
        {Reward::ConstructionSpeedBuilding, "buildingicon_Factory", "icon_modifier_speed"},
        {Reward::ConstructionSpeedCategory, "buildingicon_Factory", "icon_modifier_speed"},
        {Reward::ConstructionCost, "buildingicon_Factory", "icon_modifier_lowercost"},
        {Reward::ConstructionCostCategory, "buildingicon_Factory", "replace_me"},
        {Reward::ColonistGrowthRate, "icon_colonists", "icon_modifier_efficiency"},
        {Reward::ColonistFoodConsumption, "icon_colonists", "icon_modifier_efficiency"},
        {Reward::CommercialCashOutput, "buildingicon_Commercial", "icon_modifier_efficiency"},
        {Reward::BuildingProductOutput, "buildingicon_Factory", "replace_me"},
        {Reward::ExplorationSpeed, "icon_exploration", "icon_modifier_speed"},
        {Reward::ExplorationCost, "icon_exploration", "icon_modifier_lowercost"},
        {Reward::XPBonus, "icon_space", "icon_modifier_efficiency"},
        {Reward::HigherOfflineProduction, "icon_space", "icon_modifier_efficiency"},
        {Reward::UnlockShip, "buildingicon_Factory", "ship_speed"},
        {Reward::TradePortTimerReduction, "buildingicon_Factory", "icon_modifier_speed"},
        {Reward::None, "buildingicon_Factory", "replace_me"},
    };
    for (const auto& [type, main, modifier] : rows) {
        ResearchTaskData task;
        task.m_Reward.m_RewardType = type;
        task.m_Reward.m_Building = EBuildingType::Factory;
        task.m_Reward.m_BuildingCategory = EBuildingCategory::Commercial;
        // Order matters in this comparison: main icon first, modifier second. The reward's number
        // is printed on failure because the loop carries on after a mismatch.
        EXPECT_EQ(SpriteManager::GetSpriteName(task), QStringList({main, modifier})) << int(type);
    }
}
