/*
 * Checks that bought skill levels and research boosts reach the numbers and texts that players
 * see. The first test buys levels and reads them back from the store before comparing value, step
 * and bonus. The second adds boosts to one building kind, then starts a small colony to see them
 * in a real Warehouse.
 */
#include <gmock/gmock.h>

#include "progression/skills/ModifierEffectManager.h"
#include "tests/world/WorldTest.h"

namespace {

using enum SkillSystem::ESkillID;
using Skills = WorldTest;
using testing::EndsWith;
using testing::HasSubstr;

TEST_F(Skills, LevelsAreStoredAndTurnedIntoValuesAndTexts) {
    // Level 20, whose 16 skill points pay for the levels below.
    SaveGame::saveGame->playerData->m_XP = 19000;
    // Stored before the loop, because LoadAll in each round reads the save back from the store.
    SaveGame::saveGame->SaveAll();
    for (const auto& [skill, levels, value, step, bonus] :
         std::initializer_list<std::tuple<SkillSystem::ESkillID, int, float, const char*, const char*>>{
             {ExplorationCheaper, 3, 0.7f, "10%", " -30%"},
             {ExplorationFaster, 2, 0.8f, "10%", " +20%"},
             {HigherTaxIncome, 0, 1, "5%", " 0%"},
             {MountainAdjacency, 2, 0.92f, "4%", " -18%"},
             {LowerPollution, 1, 0.95f, "5%", " 5%"},
             {StartingCash, 3, 1500, "500", " +1,500"},
             {ExploreArtifacts, 3, 3, "1", " 7"}}) {
        for (int level = 0; level < levels; ++level) {
            SkillSystem::UpgradeSkill(skill);
        }
        // Nothing calls SaveAll after the upgrades, so the checks below pass only if UpgradeSkill
        // stored the levels itself.
        SaveGame::saveGame->LoadAll();
        EXPECT_FLOAT_EQ(SkillSystem::GetSkillEffectValue(skill), value);
        EXPECT_THAT(SkillSystem::GetSkillDescription(skill).toStdString(), HasSubstr(step));
        EXPECT_THAT(SkillSystem::GetSkillCurrentBonus(skill).toStdString(), EndsWith(bonus));
    }
    EXPECT_EQ(SkillSystem::GetSkillEffectValue(ParagonResidential, 250), 0);
    EXPECT_EQ(SkillSystem::GetSkillEffectValue(Unused, 5), 1);
}

TEST_F(Skills, ResearchAddsUpOrCompoundsAndScalesTheEffectsThatNameIt) {
    using enum EModifierBoostEffect;
    constexpr int STORAGE = static_cast<int>(Kind::Storage);
    EXPECT_FALSE(BoostManagement::IsEffectUnlocked(BuildingAdjacencyBonus, STORAGE));
    for (int reward = 0; reward < 2; ++reward) {
        BoostManagement::AddModifier(BuildingCapacity, 25, STORAGE);
        BoostManagement::AddModifier(BuildingAdjacencyBonus, 50, STORAGE);
    }
    EXPECT_EQ(BoostManagement::GetFlatModifier(BuildingCapacity, STORAGE), 50);
    // A boost belongs to one building kind: the kind numbered just below keeps the neutral factor
    // 1.
    EXPECT_EQ(BoostManagement::GetPercentageModifier(BuildingAdjacencyBonus, STORAGE - 1), 1);
    const ModifierEffectData& effect =
        ModifierEffectManager::instance->GetModifierEffectByID("StorageAdjacency");
    EXPECT_THAT(effect.GetModifierEffectDescription().toStdString(), HasSubstr("+45%"));

    Start({{{4, 4}, Kind::Storage}, {{4, 5}, Kind::Storage}});
    // The capacity boosts add up (25 + 25 = 50) and join the 50 that a level 1 Warehouse holds.
    // The neighbour's effect, raised to 45%, then applies to the sum: 100 * 1.45 = 145.
    EXPECT_EQ(At<Storage>({4, 4}).GetStorageCapacity(), 145U);
    // An unknown ID gives the neutral factor 1, and exactly one error is reported.
    EXPECT_EQ(ModifierEffectManager::instance->GetModifierEffectValueByID("Nonsense"), 1);
    EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
