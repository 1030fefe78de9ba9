/*
 * Compares what the profile pages tell the player with what the game really does. Skills are
 * bought level by level while a gauge reads the figure each one changes, and the statistics rows
 * are read before and after modifiers are added. The leaderboard and the experience bar are plain
 * calculations and need no planet, so they are tested without a fixture.
 */
#include "progression/LevelRun.h"
#include "progression/profile/BuildingStats.h"
#include "progression/profile/LeaderboardPaging.h"
#include "progression/profile/ParagonPage.h"
#include "progression/profile/SkillTreePage.h"
#include "tests/progression/ColonyFigures.h"
#include "world/boosts/ArtifactEffects.h"

namespace {

using Skill = SkillSystem::ESkillID;
using SkillTree = ColonyFigures;
using Statistics = WorldTest;

/// The skills without a gauge switch something on, or act by chance or in space.
TEST_F(SkillTree, EachLevelChangesPlayByWhatItsTextPromises) {
    // Keeps the value from the moment the gauge is made and gives later readings as a percentage
    // of it. Each level is therefore measured in points of the starting value: from 200 to 190 to
    // 180 is 5 points each time. The start must not be 0.
    const auto percentOf = [](auto read) {
        return [read, start = double(read())] { return 100 * read() / start; };
    };
    // The number is the sign of the expected change, as PromisedIn drops the sign of the text. The
    // map has to be built before the first upgrade, because percentOf takes its starting values
    // here.
    const std::map<Skill, std::pair<int, std::function<double()>>> gauges = {
        {Skill::ExplorationCheaper, {-1, percentOf([] { return World().GetExplorationPrice(); })}},
        {Skill::ExplorationFaster, {-1, percentOf([] {
                                        return Region({0, 0}).GetExplorationDuration();
                                    })}},
        {Skill::GrowthRate, {1, percentOf([] { return Housing::GetColonyGrowthRate(World()); })}},
        {Skill::LowerFoodConsumption,
         {-1, percentOf([] { return Housing::GetColonyFoodPerColonist(World()); })}},
        {Skill::HigherTaxIncome, {1, percentOf([] { return World().GetPerColonistTaxRate(); })}},
        {Skill::XPBonus, {1, percentOf([] { return World().GetXPRewardValues().totalXP; })}},
        {Skill::HigherProductSalePrices,
         {1, percentOf([] { return Database::GetSalePriceForProduct(Product::FusionEngines); })}},
        {Skill::LakeAdjacency, {1, [] { return Effect("LakeAdjacency"); }}},
        {Skill::MountainAdjacency, {-1, [] { return Effect("MountainAdjacency"); }}},
        {Skill::LowerPollution, {-1, [] { return Effect("FactoryPollution"); }}},
        {Skill::StartingCash, {1, GameManager::GetStartingMoney}},
        {Skill::MoreBoostCash, {1, MainBase::GetBagOfGoldPerMin}},
        {Skill::ConnectionRange, {1, GameWorld::GetBuildingConnectionRange}},
        {Skill::ExploreArtifacts, {-1, ArtifactEffects::GetArtifactActivationPrice}},
    };

    // Only the last two words are compared. With a range of 3 the text must end in "4 regions".
    EXPECT_EQ(SkillSystem::GetSkillCurrentBonus(Skill::ConnectionRange).section(' ', -2),
              QString::number(GameWorld::GetBuildingConnectionRange() + 1) + " regions")
        << "the range counts the regions from the supplier's own to the farthest that a link reaches";

    int allLevels = 0;
    for (const SkillTreePage::Node& node : SkillTreePage::LoadLayout()) {
        allLevels += node.maxLevel;
        EXPECT_FALSE(SkillSystem::GetSkillDescription(node.skill).contains(QRegularExpression("XX|%%")));
        const auto gauge = gauges.find(node.skill);
        // Skills without a gauge skip this loop, but their levels and texts are still checked
        // above. Upgrades add up over the whole layout, which is why the value before is read anew
        // for each level.
        for (int level = 1; level <= node.maxLevel && gauge != gauges.end(); ++level) {
            const auto& [sign, read] = gauge->second;
            const double before = read();
            SkillSystem::UpgradeSkill(node.skill);
            // The tolerance of 0.6 leaves room for figures that the game rounds to whole numbers.
            EXPECT_NEAR(read() - before, sign * PromisedIn(SkillSystem::GetSkillDescription(node.skill)), 0.6)
                << EnumName(node.skill).toStdString() << " " << level;
        }
    }
    // With fewer levels in the whole tree, a player could not spend the points that the paragon
    // page asks for.
    EXPECT_GE(allLevels, ParagonPage::POINTS_TO_UNLOCK);
    EXPECT_GE(Effect("FactoryPollution"), 0) << "pollution must never turn into a bonus";
}

TEST_F(Statistics, ShowWhatResearchHasChanged) {
    // Joins the rows into one string and marks improved ones with "!", so that one comparison
    // covers values, order and marks.
    const auto values = [](Kind kind) {
        QStringList texts;
        for (const BuildingStats::Row& row : BuildingStats::RowsOf(kind)) {
            texts << row.value + (row.isImproved ? " !" : "");
        }
        return texts.join(" | ");
    };
    EXPECT_EQ(values(Kind::BaseStation), "±0% ($0.50/min)");
    EXPECT_EQ(values(Kind::Storage), "±0% | ±0% | ±0");
    EXPECT_EQ(values(Kind::TradePort), "±0% | ±0% | 120 minutes");
    EXPECT_EQ(values(Kind::AtmosphericProcessor), "±0% | ±0% | +20%/+30%/+50%/+75%");

    using enum EModifierBoostEffect;
    // The trade port gets both cuts, which multiply: 0.9 * 0.9 = 0.81, shown as -19%. Storage gets
    // only the one for its category, -10%. The timer and the capacity change by plain amounts, 120
    // - 15 = 105 minutes and +25.
    BoostManagement::AddModifier(ConstructionCostBuilding, -10, int(Kind::TradePort));
    BoostManagement::AddModifier(ConstructionCostCategory, -10, int(EBuildingCategory::Commercial));
    BoostManagement::AddModifier(TradePortTimer, 15, int(Kind::TradePort));
    BoostManagement::AddModifier(BuildingCapacity, 25, int(Kind::Storage));
    EXPECT_EQ(values(Kind::TradePort), "-19% ! | ±0% | 105 minutes (-15 min) !");
    EXPECT_EQ(values(Kind::Storage), "-10% ! | ±0% | +25 !");
}

TEST(Leaderboards, OpenOnAPageThatHoldsThePlayer) {
    constexpr int ROWS = 8;
    for (const int count : {1, 8, 9, 100, 105}) {
        SLeaderboard board;
        for (int index = 0; index < count; ++index) {
            // Positions start at 500, so paging must go by the place in the list and not by the
            // position number.
            board.m_Leaderboard.append({.position = 500 + index});
        }
        for (int index = 0; index < count; ++index) {
            board.m_PlayerPosition = 500 + index;
            const LeaderboardPaging paging(board, ROWS);
            const int row = index - paging.FirstEntryOf(paging.PlayersPage());
            // The first 12 entries lie on plain pages of 8, so index 11 is in row 3 of the second
            // page. From 12 on the page is shifted to keep the player in row 3: index 20 is on a
            // page that starts at 17.
            EXPECT_TRUE(index < 12 ? row == index % ROWS : row == 3)
                << index << " of " << count << " in row " << row;
            EXPECT_LE(paging.PlayersPage(), paging.LastPage());
        }
        // No entry has position 0, so this is a board without the player on it.
        board.m_PlayerPosition = 0;
        EXPECT_EQ(LeaderboardPaging(board, ROWS).LastPage(), int(count / 8.5));
    }
    EXPECT_EQ(LeaderboardPaging({}, ROWS).LastPage(), 0);
}

TEST(ExperienceBar, RunsThroughEveryLevelAndEndsExactly) {
    // Levels 4, 5 and 6 begin at 600, 1,000 and 1,500.
    LevelRun run(800, 1650);
    int levelUps = 0;
    int steps = 0;
    for (float share = 0; !run.IsOver(); share = run.Share(), ++steps) {
        levelUps += run.Advance(0.01f);
        // An assertion that ends the test, since a share that stops growing would keep the loop
        // running for ever.
        ASSERT_GT(run.Share(), share);
    }
    EXPECT_EQ(levelUps, 2);
    // Half of level 4, all of level 5 and a quarter of level 6 make 1.75 levels, or 175 steps of
    // 0.01. One step either way is left to rounding.
    EXPECT_NEAR(steps, 175, 1);
    EXPECT_EQ(run.Level(), 6);
    EXPECT_FLOAT_EQ(run.Progress(), 0.25f);
    EXPECT_EQ(run.Share(), 1);
    // A run without any gain is complete from the start, where dividing by the gain would be 0 /
    // 0.
    EXPECT_EQ(LevelRun(800, 800).Share(), 1);
}

}  // namespace
