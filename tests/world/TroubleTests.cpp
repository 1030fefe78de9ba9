#include "foundation/GameManager.h"
#include "platform/text/Localization.h"
#include "tests/world/WorldTest.h"
#include "world/buildings/BuildingTrouble.h"

namespace {

constexpr Cell HOME{4, 4}, PANTRY{6, 4}, ORE{6, 8}, ORES{8, 8};

const ColonyPlan::Region FED_HOUSE{HOME, Kind::Residential, 1, 50};
const ColonyPlan::Region FULL_PANTRY{PANTRY, Kind::Storage, 4, 200, Product::Food, {HOME}};
const ColonyPlan::Region ORE_FOR{ORES, Kind::Storage, 1, 0, Product::Ore};

class Trouble : public WorldTest {
protected:
    static QString TroubleAt(Cell cell) { return BuildingTrouble::Of(At(cell)).name; }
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
        EXPECT_EQ(trouble.Title().isEmpty(), test.trouble.isEmpty()) << test.situation;
        EXPECT_EQ(trouble.Advice().isEmpty(), test.trouble.isEmpty()) << test.situation;
        EXPECT_FALSE(trouble.Title().startsWith('@')) << test.situation;
        Leave();
    }
}

TEST_F(Trouble, AStalledProductIsTracedToTheBuildingThatMakesItAndATaskWaitingForItSaysSo) {
    Start({{ORE, Kind::OreExtractor, 1, 0, {}, {ORES}}, ORE_FOR});
    Tick(2);
    const QString noWorkers =
        Localization::Get("@B_Mine_Name") + ": " + Localization::Get("@A_BuildingErrorNoWorkers");
    EXPECT_EQ(BuildingTrouble::WhyStalled(World(), Product::Ore), noWorkers);
    EXPECT_EQ(GameManager::GetGamePlayValueStall("OreInStorage"), noWorkers);
    EXPECT_EQ(GameManager::GetGamePlayValueStall("OreExtractorCount"), "") << "a count grows by building";
    EXPECT_EQ(BuildingTrouble::WhyStalled(World(), Product::Crystals), "");
    Leave();

    Start({FED_HOUSE, FULL_PANTRY, {ORE, Kind::OreExtractor, 1, 0, {}, {ORES}}, ORE_FOR});
    Tick(2);
    EXPECT_EQ(BuildingTrouble::WhyStalled(World(), Product::Ore), "") << "free colonists come to work";
}

}  // namespace
