#include "platform/widgets/Sprites.h"
#include "progression/research/ResearchTaskData.h"
#include "tests/support/SceneTest.h"
#include "ui/SpriteManager.h"

namespace {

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
    names << SpriteManager::GetIconForBuildingType(EBuildingType::SensorArray);
    for (const auto skill : Between(SkillSystem::ESkillID::None, SkillSystem::ESkillID::MAX)) {
        names << SpriteManager::GetSpriteForSkill(skill);
    }
    for (const QString& name : names) {
        EXPECT_TRUE(Sprites::Has(name) && name != SpriteManager::PLACEHOLDER) << name.toStdString();
    }
    EXPECT_EQ(SpriteManager::GetIconForBuildingType(EBuildingType::BaseStation), SpriteManager::PLACEHOLDER);
    EXPECT_EQ(SpriteManager::GetSpriteName(EITemType(99)), SpriteManager::PLACEHOLDER);
}

TEST_F(SpriteManagerTest, AResearchIconComesFromItsRewardThenItsBuildingThenItsCategory) {
    using Reward = ResearchTaskData::EResearchRewardType;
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
        ResearchTaskData task;
        task.m_Reward.m_RewardType = type;
        task.m_Reward.m_Building = building;
        task.m_Reward.m_BuildingCategory = category;
        EXPECT_EQ(SpriteManager::GetSpriteName(task), expected);
    }
}
