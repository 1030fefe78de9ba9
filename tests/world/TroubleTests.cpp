/*
 * Checks which trouble a building is said to have, what advice goes with it, and how a stalled
 * goal is traced back to the building that causes it. Each case writes a small colony, loads it,
 * lets a tick or two pass and asks BuildingTrouble about one cell. The regions declared first are
 * shared building blocks: a house with workers, food for it and an ore Warehouse. A test that
 * starts another colony leaves the current one first.
 */
#include "foundation/GameManager.h"
#include "platform/text/Localization.h"
#include "tests/world/WorldTest.h"
#include "world/buildings/BuildingTrouble.h"

namespace {

constexpr Cell HOME{4, 4}, PANTRY{6, 4}, ORE{6, 8}, ORES{8, 8}, FIELD{8, 4};

// Full at level 1 with 50 colonists, so it supplies workers but cannot grow. It needs FULL_PANTRY
// beside it to be fed, since the link runs from the Warehouse to the house.
const ColonyPlan::Region FED_HOUSE{HOME, Kind::Residential, 1, 50};
const ColonyPlan::Region FULL_PANTRY{PANTRY, Kind::Storage, 4, 200, Product::Food, {HOME}};
// Empty, so a mine linked to it has room to deliver; a level 1 Warehouse is full at 50, as in
// `fullOres` below.
const ColonyPlan::Region ORE_FOR{ORES, Kind::Storage, 1, 0, Product::Ore};

class Trouble : public WorldTest {
protected:
    static QString TroubleAt(Cell cell) { return BuildingTrouble::Of(At(cell)).name; }
    /// A Habitat of room for 75 whose colonists eat 0.1 food a tick each, from a Warehouse that holds `food`.
    static void StartHungryHouse(float food, int colonists = 20) {
        Start({{HOME, Kind::Residential, 2, static_cast<float>(colonists)},
               {PANTRY, Kind::Storage, 4, food, Product::Food, {HOME}}});
    }
};

TEST_F(Trouble, WhatStopsABuildingIsNamedAlsoWhereItsStatusSeesNothing) {
    struct Case {
        const char* situation;
        QList<ColonyPlan::Region> regions;
        Cell at;
        QString trouble;
        Status status;
    };
    const ColonyPlan::Region fullOres{ORES, Kind::Storage, 1, 50, Product::Ore};
    // Only the unfed house has an error status. The other troubles leave it at NoError, which is
    // why name and status are compared separately.
    const QList<Case> cases = {
        {"a mine that no colonist is free to work",
         {{ORE, Kind::OreExtractor, 1, 0, {}, {ORES}}, ORE_FOR},
         ORE,
         "NoWorkers",
         Status::NoError},
        {"a full warehouse", {FED_HOUSE, FULL_PANTRY, fullOres}, ORES, "StorageFull", Status::NoError},
        {"a mine whose warehouse is full",
         {FED_HOUSE, FULL_PANTRY, {ORE, Kind::OreExtractor, 1, 25, {}, {ORES}}, fullOres},
         ORE,
         "ReceiversFull",
         Status::NoError},
        {"a house that nothing feeds", {FED_HOUSE}, HOME, "MissingFood", Status::MissingFood},
        {"a mine with room and workers",
         {FED_HOUSE, FULL_PANTRY, {ORE, Kind::OreExtractor, 1, 25, {}, {ORES}}, ORE_FOR},
         ORE,
         "",
         Status::NoError},
    };
    for (const Case& test : cases) {
        Start(test.regions);
        Tick(2);
        EXPECT_EQ(TroubleAt(test.at), test.trouble) << test.situation;
        EXPECT_EQ(At(test.at).GetErrorStatus(), test.status) << test.situation;
        const BuildingTrouble trouble = BuildingTrouble::Of(At(test.at));
        // Title and advice must be there exactly when a trouble is named, so a working building
        // shows neither.
        EXPECT_EQ(trouble.Title().isEmpty(), test.trouble.isEmpty()) << test.situation;
        EXPECT_EQ(trouble.Advice().isEmpty(), test.trouble.isEmpty()) << test.situation;
        // Localization keys start with '@', so a title that does is a key without its text.
        EXPECT_FALSE(trouble.Title().startsWith('@')) << test.situation;
        Leave();
    }
}

TEST_F(Trouble, ABuildingWithNoWarehouseAndNoOneToWorkInItIsToldBoth) {
    const QString noWorkers = Localization::Get("@B_TroubleAdviceNoWorkers");
    Start({{ORE, Kind::OreExtractor, 1, 0}});
    Tick(2);
    const BuildingTrouble alone = BuildingTrouble::Of(At(ORE));
    // Two things are wrong here: the mine has no link and there are no colonists. The name can
    // hold just one of them, so the second has to appear in the advice.
    EXPECT_NE(alone.name, "NoWorkers") << "the missing link comes first";
    EXPECT_TRUE(alone.Advice().contains(noWorkers)) << alone.Advice().toStdString();
    Leave();

    // The same mine without a link, but now with fed colonists. The name must stay the same while
    // the sentence about workers goes away.
    Start({FED_HOUSE, FULL_PANTRY, {ORE, Kind::OreExtractor, 1, 0}});
    Tick(2);
    const BuildingTrouble staffed = BuildingTrouble::Of(At(ORE));
    EXPECT_EQ(staffed.name, alone.name);
    EXPECT_FALSE(staffed.Advice().contains(noWorkers)) << "free colonists come to work";
}

TEST_F(Trouble, AStalledProductIsTracedToTheBuildingThatMakesItAndATaskWaitingForItSaysSo) {
    Start({{ORE, Kind::OreExtractor, 1, 0, {}, {ORES}}, ORE_FOR});
    Tick(2);
    const QString noWorkers =
        Localization::Get("@B_Mine_Name") + ": " + Localization::Get("@A_BuildingErrorNoWorkers");
    // The answer is the name of the building at fault, a colon and its trouble. The goal value
    // that counts ore in storage has to give the very same text.
    EXPECT_EQ(BuildingTrouble::WhyStalled(World(), Product::Ore), noWorkers);
    EXPECT_EQ(GameManager::GetGamePlayValueStall("OreInStorage"), noWorkers);
    EXPECT_EQ(GameManager::GetGamePlayValueStall("OreExtractorCount"), "") << "a count grows by building";
    // Nothing in this colony makes crystals, so there is no building to blame and the answer is
    // empty.
    EXPECT_EQ(BuildingTrouble::WhyStalled(World(), Product::Crystals), "");
    Leave();

    Start({FED_HOUSE, FULL_PANTRY, {ORE, Kind::OreExtractor, 1, 0, {}, {ORES}}, ORE_FOR});
    Tick(2);
    EXPECT_EQ(BuildingTrouble::WhyStalled(World(), Product::Ore), "") << "free colonists come to work";
}

TEST_F(Trouble, AHabitatTellsNoFoodFromTooLittleToGrowAndSaysHowMuchMoreWouldFillIt) {
    struct Case {
        const char* situation;
        float food;
        int colonists;
        QString trouble;
        Status status;
    };
    // Twenty colonists eat 20 * 0.1 = 2 food a tick. A stock of 1 feeds half of them; 2.05 feeds
    // all but leaves 0.05, less than the 0.1 that one more would eat; 2.15 leaves 0.15, which is
    // enough.
    const QList<Case> cases = {
        {"an empty Warehouse", 0, 20, "MissingFood", Status::MissingFood},
        {"food for half of them", 1, 20, "TooLittleFood", Status::MissingFood},
        {"food for all, and none for one more", 2.05f, 20, "TooLittleFood", Status::NoError},
        {"food for one more", 2.15f, 20, "", Status::NoError},
        {"plenty", 200, 20, "", Status::NoError},
        {"an empty house, which grows without food", 0, 0, "", Status::NoError},
    };
    for (const Case& test : cases) {
        StartHungryHouse(test.food, test.colonists);
        // One tick only: the house eats up to 2 food in it, so a second tick would judge a
        // different stock, and 2.15 would no longer be enough.
        Tick();
        const BuildingTrouble trouble = BuildingTrouble::Of(At(HOME));
        EXPECT_EQ(trouble.name, test.trouble) << test.situation;
        EXPECT_EQ(At(HOME).GetErrorStatus(), test.status) << test.situation;
        if (test.trouble == "TooLittleFood") {
            EXPECT_FALSE(trouble.IsSigned())
                << "it comes and goes as colonists arrive and leave: " << test.situation;
            const float perMinute = 60 / World().TickDurationInSeconds();
            // A full house of 75 eats 75 * 0.1 = 7.5 a tick. With 2.05 at hand it lacks 5.45 a
            // tick, which is multiplied by the ticks in a minute.
            EXPECT_NEAR(trouble.moreFoodPerMinute, (75 * 0.1f - test.food) * perMinute, 0.01f)
                << test.situation;
            // The advice shows the missing food rounded up to a whole number, so following it is
            // enough to fill the house.
            EXPECT_TRUE(trouble.Advice().contains(QString::number(qCeil(trouble.moreFoodPerMinute))))
                << trouble.Advice().toStdString();
            EXPECT_EQ(BuildingTrouble::WhyStalled(World(), Product::Population),
                      Localization::Get("@B_Housing_Name") + ": " +
                          Localization::Get("@A_BuildingErrorTooLittleFood"))
                << "the goal's hint names it: " << test.situation;
        }
        Leave();
    }
}

TEST_F(Trouble, AHungryHabitatNamesWhatKeepsItsFoodBackAndSoDoesTheGoal) {
    Start({{HOME, Kind::Residential, 2, 20},
           {PANTRY, Kind::Storage, 4, 0, Product::Food, {HOME}},
           {FIELD, Kind::Farm, 1, 0, {}, {PANTRY}}});
    // Without workers the farm makes nothing, so the Warehouse between it and the house stays
    // empty. The target is set before the first tick, so that no food is made.
    At(FIELD).SetWorkerTarget(0);
    Tick(2);
    const BuildingTrouble farmTrouble = BuildingTrouble::Of(At(FIELD));
    // An assertion that ends the test, since the checks below compare with the text of this very
    // trouble.
    ASSERT_TRUE(farmTrouble.IsSigned()) << farmTrouble.name.toStdString();
    const QString stuck = farmTrouble.InBuilding(At(FIELD));
    const BuildingTrouble trouble = BuildingTrouble::Of(At(HOME));
    // The cause is found two links up, from the house through the Warehouse to the farm. House,
    // advice and goal must all quote the farm's trouble, not the empty Warehouse.
    EXPECT_EQ(trouble.supplier, stuck);
    EXPECT_TRUE(trouble.Advice().contains(stuck)) << trouble.Advice().toStdString();
    EXPECT_EQ(BuildingTrouble::WhyStalled(World(), Product::Population), stuck);
    Leave();
}

TEST_F(Trouble, WhenEveryHabitatIsFullTheGoalSaysSo) {
    Start({FED_HOUSE, FULL_PANTRY});
    Tick(2);
    EXPECT_EQ(BuildingTrouble::WhyStalled(World(), Product::Population),
              Localization::Get("@B_TroubleAllHabitatsFull"));
    Leave();
    // 20 colonists in a house for 75, with plenty of food: growth is possible, so no reason is
    // given.
    StartHungryHouse(200);
    Tick(2);
    EXPECT_EQ(BuildingTrouble::WhyStalled(World(), Product::Population), "") << "one with room grows";
}

TEST_F(Trouble, ABuildingWithoutAProductIsToldWhatToChooseInTheWordsOfItsKind) {
    // The same missing product is worded differently for a Warehouse, which stores one, and a
    // Factory, which makes one.
    for (const auto& [kind, advice] : {std::pair(Kind::Storage, "@B_TroubleAdviceNoProductSelectedStorage"),
                                       std::pair(Kind::Factory, "@B_TroubleAdviceNoProductSelected")}) {
        Start({{ORE, kind}});
        Tick();
        // No colonist is free to work in it either, which the advice adds.
        EXPECT_TRUE(BuildingTrouble::Of(At(ORE)).Advice().startsWith(Localization::Get(advice))) << advice;
        Leave();
    }
}

}  // namespace
