/*
 * Checks how missions are made from templates and how their progress is read. Templates are turned
 * into tasks for a sector, and the tests compare amounts, fallbacks, texts and needed raw
 * materials with fixed numbers or with the recipes in the database. The later tests hand tasks to
 * MissionGoals, which reads its figures from the running planet. Sector and unlocks are set
 * directly in the save game, as the choice of templates depends on them.
 */
#include <QRegularExpression>

#include "foundation/Database.h"
#include "progression/missions/MissionGoalGenerator.h"
#include "progression/missions/MissionGoals.h"
#include "tests/world/WorldTest.h"

namespace {

using Missions = WorldTest;
using Goal = EMissionGoalTypes;

// Puts the pattern into the first slot of an otherwise default template and returns only that
// slot's task.
MissionTaskData Generate(const MissionGoalTemplate::SMissionTaskTemplate& pattern, int sector) {
    MissionGoalTemplate mission;
    mission.m_Task1 = pattern;
    return mission.GenerateMissionForSectorIndex(sector).Task1;
}

// Product number n is bit n - 1, so number 1 gives 1 and number 3 gives 4. A product numbered 0
// must not be passed, as it would shift by -1.
int MaskOf(Product product) {
    return 1 << (static_cast<int>(product) - 1);
}

TEST_F(Missions, TargetsGrowWithTheSector) {
    struct Case {
        MissionGoalTemplate::SMissionTaskTemplate pattern;
        std::map<int, int> targetBySector;
    };
    // Sectors are counted from 0. Cash stays at 10,000 up to sector 3, starts to grow at 4 and is
    // the same at 102 and 500, so growth has an upper end. Amounts also depend on the product:
    // sector 3 asks for 120 crystals but only 10 robots.
    for (const auto& [pattern, targets] : std::initializer_list<Case>{
             {{Goal::Cash}, {{0, 10000}, {3, 10000}, {4, 15000}, {102, 25000000}, {500, 25000000}}},
             {{Goal::Colonists}, {{3, 200}, {4, 290}, {102, 10000}}},
             {{Goal::Explore}, {{3, 10}, {52, 55}, {102, 100}}},
             {{Goal::TaxIncome}, {{3, 100}, {52, 1280}, {102, 2500}}},
             {{Goal::CashIncomePerMin}, {{3, 1500}, {52, 13000}}},
             {{Goal::SalesIncome}, {{3, 2500}, {4, 12500}, {102, 1000000}}},
             {{Goal::BuildingsOfType, Kind::Farm}, {{3, 4}, {102, 50}}},
             {{Goal::ProductSold, Kind::None, MaskOf(Product::Food)}, {{3, 280}, {102, 7660}}},
             {{Goal::ProductInStorage, Kind::None, MaskOf(Product::Crystals)}, {{3, 120}, {102, 3940}}},
             {{Goal::ProductInStorage, Kind::None, MaskOf(Product::Robots)}, {{3, 10}}}}) {
        for (const auto& [sector, target] : targets) {
            EXPECT_EQ(Generate(pattern, sector).Amount, target)
                << int(pattern.m_TaskType) << " in " << sector;
        }
    }
}

TEST_F(Missions, AFaultyTemplateStillGivesAPlayableTaskOrNone) {
    // An empty product mask falls back to Food and a building type that cannot be asked for falls
    // back to Residential, while a goal that cannot be met here gives an unset task. The three
    // together log three errors.
    EXPECT_EQ(Generate({Goal::ProductSold, Kind::None, 0}, 0).ProductType, Product::Food);
    EXPECT_EQ(Generate({Goal::BuildingsOfType, Kind::BaseStation}, 0).BuildingType, Kind::Residential);
    EXPECT_FALSE(Generate({Goal::BuildingsUpgraded}, 0).IsSet());
    EXPECT_EQ(TakeErrors().size(), 3);
}

TEST_F(Missions, TemplatesOpenWithTheSectorAndTheUnlocks) {
    // Looks at the first slot only, so a goal that a template has in its second slot is not found.
    const auto asksFor = [](Goal goal) {
        return std::ranges::any_of(
            MissionGoalGenerator::GetAllAvailableMissionTemplates(),
            [goal](const auto* mission) { return mission->m_Task1.m_TaskType == goal; });
    };
    const qsizetype atFirst = MissionGoalGenerator::GetAllAvailableMissionTemplates().size();
    EXPECT_GT(atFirst, 0);

    SaveGame::saveGame->spaceMapData->m_CurrentSectorIndex = 4;
    // TradePort is left out on purpose: its quest must be missing with all of these unlocked and
    // appear through that one unlock alone.
    for (const Kind kind : {Kind::Storage, Kind::CommercialComplex, Kind::OreExtractor, Kind::Factory,
                            Kind::CrystalExtractor, Kind::GasHarvester, Kind::RoboticsCenter}) {
        SaveGame::saveGame->unlockData->UnlockBuilding(kind, true);
    }
    EXPECT_GE(MissionGoalGenerator::GetAllAvailableMissionTemplates().size(), 16);
    EXPECT_FALSE(asksFor(Goal::TradeportQuest));
    SaveGame::saveGame->unlockData->UnlockBuilding(Kind::TradePort, true);
    EXPECT_TRUE(asksFor(Goal::TradeportQuest));

    // Goes through the templates whether or not they are open now. Both slots must hold a positive
    // amount, and no placeholder such as XX may be left in the text.
    for (const MissionGoalTemplate& mission : MissionGoalGenerator::GetAllTemplates()) {
        const MissionTasks tasks = mission.GenerateMissionForSectorIndex(10);
        for (const MissionTaskData& task : {tasks.Task1, tasks.Task2}) {
            EXPECT_GT(task.Amount, 0) << mission.name.toStdString();
            EXPECT_FALSE(task.GetTaskDescription().contains(QRegularExpression("XX|PP|BB")));
        }
    }
}

/// Sectors give a planet the deposits that its mission needs, so these answers must follow the real recipes.
TEST_F(Missions, TheRawMaterialsOfATaskAreThoseOfItsRecipe) {
    // A std::function, because the lambda calls itself. A product counts as made of itself, and
    // the search follows ingredients of ingredients, so it ends only as long as no recipe leads
    // back to its own product.
    const std::function<bool(Product, Product)> isMadeOf = [&](Product product, Product raw) {
        return product == raw || std::ranges::any_of(Database::GetIngredientsForProduct(product),
                                                     [&](Product part) { return isMadeOf(part, raw); });
    };
    for (int number = int(Product::Food); number <= int(Product::FusionEngines); ++number) {
        // The first slot stays empty, so the answer has to come from the second. The loop relies
        // on the product numbers from Food to FusionEngines having no gaps.
        const MissionTasks tasks{{}, {Goal::ProductSold, Kind::None, Product(number), 1}};
        for (const Product raw : {Product::Ore, Product::Crystals, Product::Gas}) {
            EXPECT_EQ(MissionGoalGenerator::RequiresResource(tasks, raw), isMadeOf(Product(number), raw))
                << number << " of " << int(raw);
        }
    }
}

TEST_F(Missions, ProgressIsReadFromThePlanet) {
    Start({{.at = {12, 13}, .building = Kind::Residential, .content = 30},
           {.at = {13, 13}, .building = Kind::Storage, .content = 12.9f, .product = Product::Ore}});
    // The buildings were put down with their contents, so the planet's stock has to be summed up
    // before a task can read it.
    World().ReCalculateAllStorage();
    // Stock counts in whole units, so 12.9 ore reads as 12 and gives 12 / 24 = 0.5. Progress stops
    // at 1 even for 3 of 2 buildings. A target of 0 counts as met for sales, without a division by
    // zero, but an artifact goal then asks for 1.
    for (const auto& [task, text, progress] :
         std::initializer_list<std::tuple<MissionTaskData, const char*, float>>{
             {{Goal::Colonists, Kind::None, Product::None, 200}, "30 / 200", 0.15f},
             {{Goal::Cash, Kind::None, Product::None, 4000}, "1,000 / 4,000", 0.25f},
             {{Goal::ProductInStorage, Kind::None, Product::Ore, 24}, "12 / 24", 0.5f},
             {{Goal::BuildingsOfType, Kind::Residential, Product::None, 2}, "1 / 2", 0.5f},
             {{Goal::BuildingsCount, Kind::None, Product::None, 2}, "3 / 2", 1},
             {{Goal::Explore, Kind::None, Product::None, 10}, "0 / 10", 0},
             {{Goal::AlientArtifact, Kind::None, Product::None, 0}, "0 / 1", 0},
             {{Goal::ProductSold, Kind::None, Product::Ore, 0}, "0 / 0", 1}}) {
        // In the second slot, as a save may have it.
        MissionGoals goals;
        goals.InitializeGoals({{}, task}, {});
        // Index 0 although the task is in the second slot: empty slots are not counted as goals.
        // With a single goal, the overall progress is that goal's own.
        EXPECT_EQ(goals.GetProgressAsString(0), QString(text));
        EXPECT_FLOAT_EQ(goals.GetProgressOverallAsFloat(), progress) << text;
        EXPECT_EQ(goals.AreAllMissionGoalsReached(), progress == 1) << text;
    }
}

TEST_F(Missions, AMissionWithoutARewardIsReplaced) {
    const MissionTasks tasks{{Goal::Colonists, Kind::None, Product::None, 7}, {}};
    const MissionGoals goals = MissionGoals::CreateMissionGoals(tasks, {}, false);
    // The mission passed in had one goal, so a count of 2 shows that another took its place. It
    // brings one reward, and asking for a second gives null.
    EXPECT_EQ(goals.GetMissionGoalCount(), 2);
    EXPECT_EQ(goals.GetMissionRewardsCount(), 1);
    EXPECT_EQ(goals.GetMissionRewardValue(0), 1);
    EXPECT_EQ(goals.GetMissionRewardByIndex(1), nullptr);
}

}  // namespace
