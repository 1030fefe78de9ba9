/*
 * Plays small hand-placed colonies tick by tick and checks what their buildings make, store, earn
 * and report. A test lays out a colony with Start, advances it with Tick, then reads single
 * buildings through At and totals through World. Three shared regions give many tests 50 fed
 * colonists, 25 of them on the farm, which leaves 25 for whatever else is being examined.
 * Production follows Tick, while boosts and waits are moved in seconds by UpdateTimers, so a test
 * picks the clock that it means. The last test builds its layouts from the registry with
 * PlaceToWork.
 */
#include "foundation/Database.h"
#include "foundation/types/BuildingKinds.h"
#include "progression/skills/SkillSystem.h"
#include "tests/world/WorldTest.h"
#include "world/boosts/BoostManagement.h"

namespace {

// Far enough apart for no building to have an effect on another.
constexpr Cell HOME{4, 4}, PANTRY{6, 4}, FIELD{8, 4}, WORKS{4, 8}, ORE{6, 8}, GOODS{8, 8}, PORT{10, 8};

// The fourth value depends on the kind: residents for a house, stock for a storage, workers for an
// employer. Links name the cells that a building delivers to.
const ColonyPlan::Region FED_HOUSE{HOME, Kind::Residential, 1, 50};
const ColonyPlan::Region FULL_PANTRY{PANTRY, Kind::Storage, 4, 200, Product::Food, {HOME}};
const ColonyPlan::Region STAFFED_FARM{FIELD, Kind::Farm, 1, 25, {}, {PANTRY}};

using Production = WorldTest;

// Nothing is linked at first, so one tick must give three different errors, one for each end of
// the missing food chain.
TEST_F(Production, AFedHouseFillsUpStaffsTheFarmAndPaysTax) {
    Start({{HOME, Kind::Residential}, {PANTRY, Kind::Storage, 1, 10}, {FIELD, Kind::Farm}});
    Tick();
    EXPECT_EQ(At(FIELD).GetErrorStatus(), Status::NotConnectedOutgoing);
    EXPECT_EQ(At(PANTRY).GetErrorStatus(), Status::NoProductSelected);
    EXPECT_EQ(At(HOME).GetErrorStatus(), Status::NoValidSuppliers);

    // The pantry was placed without a product and takes on food through its links, with no tick in
    // between.
    At(FIELD).AddOutgoingPort(&At(PANTRY), true);
    At(PANTRY).AddOutgoingPort(&At(HOME), true);
    EXPECT_EQ(At(PANTRY).GetProductType(), Product::Food);
    Tick(9);
    EXPECT_EQ(World().GetColonistCount(), 10U);
    Tick(100);
    EXPECT_EQ(World().GetColonistCount(), 50U);
    // Of 50 colonists the farm employs 25, which leaves 25 without work.
    EXPECT_EQ(World().GetColonistsUnemployedCount(), 25U);
    // A level 1 storage is full at 50. The 5 that leave it in a tick are 0.1 food for each of the
    // 50 residents.
    EXPECT_EQ(World().GetProductCountInStorage(Product::Food), 50U);
    EXPECT_FLOAT_EQ(At<Storage>(PANTRY).GetLastTickOutgoing(), 5);
    World().ForEachBuilding(
        [](const Building& building) { EXPECT_EQ(building.GetErrorStatus(), Status::NoError); });

    // A colonist pays one coin in 60 ticks, so 50 of them bring in about 0.83 a tick. Cutting that
    // to whole coins at each tick would earn nothing at all.
    const quint64 before = Money();
    Tick(60);
    EXPECT_NEAR(Money() - before, 50, 1) << "the fractions of the tax must be carried over";
}

// The 50 residents eat 5 a tick, so a stock of 7 feeds them once and leaves 2, which is too little
// for the second tick. The farm has no link to the pantry here and cannot refill it.
TEST_F(Production, AHungryHouseShowsItAndLosesOneColonistATickFromEverywhereButTheFarm) {
    Start({FED_HOUSE,
           {PANTRY, Kind::Storage, 1, 7, Product::Food, {HOME}},
           {FIELD, Kind::Farm, 1, 25},
           {WORKS, Kind::CommercialComplex, 1, 22}});
    Tick();
    ASSERT_EQ(At(HOME).GetErrorStatus(), Status::NoError);
    Tick(10);
    EXPECT_EQ(At(HOME).GetErrorStatus(), Status::MissingFood);
    EXPECT_EQ(At<Storage>(PANTRY).GetProductCount(), 0);
    // Ten hungry ticks cost ten colonists. Of the 50, 25 farm, 22 work in the complex and 3 are
    // idle, so the loss is the 3 idle ones and 7 from the complex, which falls from 22 to 15.
    EXPECT_EQ(World().GetColonistCount(), 40U);
    EXPECT_EQ(At(FIELD).GetCurrentWorkerCount(), 25);
    EXPECT_EQ(At(WORKS).GetCurrentWorkerCount(), 15);
}

TEST_F(Production, FoodThatCoversEveryHouseExactlyFeedsThemAllAndAnyLessStarvesTheLast) {
    // Two houses of 9 eat 0.9 each, 1.8 together. With 1.79 the second house finds 0.89 and counts
    // as unfed, yet that remainder is eaten too, so the pantry ends at exactly zero both times.
    for (const auto& [food, lastFed] : {std::pair(1.8F, true), {1.79F, false}}) {
        Start({{HOME, Kind::Residential, 1, 9},
               {WORKS, Kind::Residential, 1, 9},
               {PANTRY, Kind::Storage, 4, food, Product::Food, {HOME, WORKS}}});
        Tick();
        EXPECT_TRUE(At<Housing>(HOME).AllColonistsFedThisTick()) << food;
        EXPECT_EQ(At<Housing>(WORKS).AllColonistsFedThisTick(), lastFed) << food;
        EXPECT_EQ(At<Storage>(PANTRY).GetProductCount(), 0) << food;
    }
}

TEST_F(Production, TheWorkerTargetReleasesAtOnceAndFillingTakesFromOtherBuildings) {
    Start({FED_HOUSE,
           FULL_PANTRY,
           STAFFED_FARM,
           {WORKS, Kind::CommercialComplex, 1, 25},
           {ORE, Kind::OreExtractor}});
    // Half of 25 is 12.5, which is cut to 12. The farm and the complex employed all 50 before, so
    // the 13 released are the only unemployed, and no tick is needed for it.
    At(FIELD).SetWorkerTarget(0.5f);
    EXPECT_EQ(At(FIELD).GetCurrentWorkerCount(), 12);
    EXPECT_EQ(World().GetColonistsUnemployedCount(), 13U);

    // With a target of zero the extractor stays empty during the tick although 13 colonists are
    // idle, so the reassignment below starts from no workers.
    At(ORE).SetWorkerTarget(0);
    Tick();
    EXPECT_EQ(At(ORE).GetErrorStatus(), Status::BuildingDisabled);
    // The extractor is filled despite its target of zero. Its 25 workers come from the complex,
    // while the farm keeps the 12 that its own target allows; 25 and 12 of 50 leave the 13 idle
    // colonists idle.
    World().ReassignWorkersToBuilding(&At(ORE));
    EXPECT_EQ(At(ORE).GetCurrentWorkerCount(), 25);
    EXPECT_EQ(At(WORKS).GetCurrentWorkerCount(), 0);
    EXPECT_EQ(At(FIELD).GetCurrentWorkerCount(), 12);
}

// Stock levels are chosen so that one run of the factory brings the goods to 50, where a level 1
// storage is full, and so that the ore gives out after the third run.
TEST_F(Production, AFactoryGathersRunsHoldsWhileBlockedAndReportsAShortage) {
    Start({FED_HOUSE,
           FULL_PANTRY,
           STAFFED_FARM,
           {ORE, Kind::Storage, 1, 9, Product::Ore, {WORKS}},
           {WORKS, Kind::Factory, 4, 25, Product::ConstructionMaterials, {GOODS}},
           {GOODS, Kind::Storage, 1, 48, Product::ConstructionMaterials}});
    const float goods = At<Storage>(GOODS).GetProductCount();
    // Seven ticks are one short of the eight that gathering and running take together, so nothing
    // may have arrived yet.
    Tick(7);
    EXPECT_EQ(At<Storage>(GOODS).GetProductCount(), goods) << "four ticks to gather and four to run";
    Tick();
    EXPECT_EQ(At<Storage>(GOODS).GetProductCount(), goods + 2) << "level 4 always makes two";

    // The second run cannot deliver into a full storage. It waits with one tick to go instead of
    // losing its output, and that wait is not reported as an error.
    Tick(20);
    EXPECT_EQ(At<Factory>(WORKS).GetTicksRemainingInActiveProduction(), 1) << "the storage is full";
    EXPECT_EQ(At(WORKS).GetErrorStatus(), Status::NoError);
    // Once there is room, the waiting run needs a single tick to finish and delivers its two
    // units.
    At<Storage>(GOODS).EmptyStorage(false);
    Tick();
    EXPECT_EQ(At<Storage>(GOODS).GetProductCount(), 2);
    // The third run adds two more and uses up the ore, so the fourth cannot start and the factory
    // names ore as what is missing.
    Tick(10);
    EXPECT_EQ(At<Storage>(GOODS).GetProductCount(), 4);
    EXPECT_EQ(At(WORKS).GetErrorStatus(), Status::ProductionBlockedIngredientsMissing);
    EXPECT_EQ(At(WORKS).GetResourcesMissingLastTick(), QList{Product::Ore});
}

// Next to a mountain a run of fusion engines needs 1.8 of each part, gathered in sixteen shares whose float
// sum falls just short of 1.8; the store must still count as full when the run ends.
TEST_F(Production, IngredientsGatheredInSharesStartTheNextRunAsSoonAsTheLastEnds) {
    constexpr Cell PARTS{4, 10}, BATTERIES{6, 10};
    Start({FED_HOUSE,
           FULL_PANTRY,
           STAFFED_FARM,
           {.at = {4, 9}, .terrain = ETerrainType::Mountain},
           {PARTS, Kind::Storage, 4, 200, Product::ConstructionMaterials, {WORKS}},
           {BATTERIES, Kind::Storage, 4, 200, Product::QuantumBatteries, {WORKS}},
           {WORKS, Kind::RoboticsCenter, 1, 25, Product::FusionEngines, {GOODS}},
           {GOODS, Kind::Storage, 4, 0, Product::FusionEngines}});
    // The mountain beside the factory cell lowers the need from 2 to 1.8. Without it the shares
    // would add up differently and the test would miss its case, hence the assertion.
    ASSERT_FLOAT_EQ(At<RoboticsCenter>(WORKS).GetIngredientConsumptionModifier(), 0.9f);
    QList<int> deliveries;
    float engines = 0;
    // A delivery is seen as a rise in stock, which works because nothing draws from that storage.
    // The limit of 100 ticks makes a stalled line fail the test instead of looping forever.
    for (int tick = 1; deliveries.size() < 3 && tick < 100; ++tick) {
        Tick();
        if (const float now = At<Storage>(GOODS).GetProductCount(); now > engines) {
            deliveries.append(tick);
            engines = now;
        }
    }
    ASSERT_EQ(deliveries.size(), 3);
    // Gathering for the next run goes on during the current one, so deliveries lie exactly one run
    // of 16 ticks apart. A store taken for not quite full would cost an extra tick and give 17.
    EXPECT_EQ(deliveries[1] - deliveries[0], 16);
    EXPECT_EQ(deliveries[2] - deliveries[1], 16);
    EXPECT_TRUE(At(WORKS).GetResourcesMissingLastTick().isEmpty());
}

TEST_F(Production, ACommercialTaskPaysForItsRealDurationAndTheOrbDoublesTheTicksInIt) {
    Start({FED_HOUSE, FULL_PANTRY, STAFFED_FARM, {WORKS, Kind::CommercialComplex, 1, 25}});
    // The first pass runs without the orb, which is switched on at the end of the loop body, so
    // that the second pass has twice the ticks in the same real time.
    for (const int ticks : {150, 300}) {
        World().ActivateCommercialCenterTask(0);
        const quint64 before = Money();
        // One tick more than the task needs lets the complex report that it has no task.
        Tick(ticks + 1);
        // The task pays 15 a tick and the 50 colonists pay their tax beside it. For 150 ticks that
        // is 2250 plus 151 * 50 / 60, about 126.
        EXPECT_NEAR(Money() - before, ticks * 15 + (ticks + 1) * 50 / 60.0, 1);
        EXPECT_EQ(At(WORKS).GetErrorStatus(), Status::NoCommercialTaskAssigned);
        GameWorld::ActivateTimeOrb(30);
    }
}

// The artifact of time makes a tick 4/3 s long, which no float adds up to a task's length exactly.
TEST_F(Production, ACommercialTaskEndsAfterItsRealDurationAtEveryTickSpeed) {
    Start({{WORKS, Kind::CommercialComplex}});
    // Ticks are the task's length divided by the length of a tick. Task 0 lasts 300 s: 150 ticks
    // of 2 s, 225 of 4/3 s with the artifact, 300 of 1 s with the orb and 450 of 2/3 s with both.
    // The cases without the orb must come first, because the loop switches it on but not off.
    const struct {
        int task;
        bool orb, artifact;
        int ticks;
    } cases[] = {
        {0, false, false, 150}, {0, false, true, 225}, {2, false, true, 16200},
        {0, true, false, 300},  {0, true, true, 450},  {1, true, true, 10800},
    };
    for (const auto& test : cases) {
        if (test.orb && !World().TimeOrbActive()) {
            GameWorld::ActivateTimeOrb(24 * 60);
        }
        PlanetSave::UltraLowFrequency()->m_ArtifactEffect = EArtifactEffect::ArtifactOfTime;
        PlanetSave::UltraLowFrequency()->m_ArtifactActive = test.artifact;
        World().ActivateCommercialCenterTask(test.task);
        // The task must still be active one tick before its end and gone one tick later, so an
        // error of a single tick either way fails. An index of -1 means that no task is active.
        Tick(test.ticks - 1);
        EXPECT_EQ(World().GetCommercialCenterActiveTaskIndex(), test.task) << test.ticks;
        Tick();
        EXPECT_EQ(World().GetCommercialCenterActiveTaskIndex(), -1) << test.ticks;
    }
}

TEST_F(Production, BoostsAddUpAndEndInRealTime) {
    Start({FED_HOUSE,
           FULL_PANTRY,
           STAFFED_FARM,
           {WORKS, Kind::OreExtractor, 1, 25, {}, {ORE}},
           {ORE, Kind::Storage, 1, 0, Product::Ore}});
    // The tick has to come first, because the boosts show up in the figure of the last tick, not
    // in one worked out on request.
    const auto output = [] {
        Tick();
        return At(WORKS).GetProductionLastTick();
    };
    // Measured before any boost starts, as the base for the factors below.
    const float plain = output();
    GameWorld::ActivateTimeOrb(60);
    World().AddBuildingBoost(Kind::OreExtractor, EBoostType::ProductionBonus);
    GameWorld::GetMainBase()->StartBoost(0, EPlanetBoostType::Harvesting);
    GameWorld::GetMainBase()->StartBoost(2, EPlanetBoostType::Harvesting);
    // Slot 3 refuses, so just two harvesting boosts count in the sums below.
    EXPECT_FALSE(GameWorld::GetMainBase()->StartBoost(3, EPlanetBoostType::Harvesting));
    World().UpdateTimers(299);
    // The bonuses are added to one another before they are applied: 1 + 0.5 + 0.6 gives 2.1, where
    // multiplying them would give 2.4.
    EXPECT_FLOAT_EQ(output(), plain * 2.1f);
    World().UpdateTimers(1);
    // At 300 s the bonus of 0.5 has ended and 0.6 is left. The orb speeds up the ticks but must
    // not shorten these times.
    EXPECT_FLOAT_EQ(output(), plain * 1.6f);
    World().UpdateTimers(1501);
    EXPECT_FLOAT_EQ(output(), plain);
}

TEST_F(Production, NeighboursAndClimateChangeFiguresUntilTheyAreTornDown) {
    constexpr Cell PARK{4, 5}, MINE{4, 3}, LAKE{8, 5};
    Start({{HOME, Kind::Residential, 2, 70},
           FULL_PANTRY,
           STAFFED_FARM,
           {PARK, Kind::CommunityPark},
           {MINE, Kind::OreExtractor},
           {.at = LAKE, .terrain = ETerrainType::Lake},
           {WORKS, Kind::Factory, 1, 0, Product::ComputerParts},
           {.at = {4, 9}, .terrain = ETerrainType::Mountain},
           {PORT, Kind::AtmosphericProcessor}},
          EPlanetClimate::Tropical);
    // The plain capacity is 75. The park adds 20 % and the mine takes 15 %, so 75 * 1.05 = 78.75
    // is rounded to 79.
    EXPECT_EQ(World().GetColoninstHousingCapacity(), 79U) << "+20 % and -15 %";
    EXPECT_FLOAT_EQ(At<Factory>(WORKS).GetIngredientConsumptionModifier(), 0.9f);
    // The farm yields 7.5 a tick without bonuses, so dividing by it leaves the bare factor, in
    // which the bonuses are summed: 1 + 0.25 + 0.20 + 0.20.
    const auto harvest = [] {
        Tick();
        return At(FIELD).GetProductionLastTick() / 7.5f;
    };
    EXPECT_FLOAT_EQ(harvest(), 1.65f) << "lake 25, climate 20, processor 20";
    At(PORT).SetUpgradeLevel(2);
    EXPECT_FLOAT_EQ(harvest(), 1.75f);
    // The lake skill adds 10 points, from 1.75 to 1.85. The modifier of 50 aimed at farms must
    // change nothing.
    SkillSystem::UpgradeSkill(SkillSystem::ESkillID::LakeAdjacency);
    BoostManagement::AddModifier(EModifierBoostEffect::BuildingProductionEfficiency, 50,
                                 static_cast<int>(Kind::Farm));
    EXPECT_FLOAT_EQ(harvest(), 1.85f) << "farms ignore research";
    // Tearing the processor down takes away its 20 points and the 10 of its second level, so 1.85
    // falls to 1.55.
    GameWorld::DestroyBuildingOnTile(&Region(PORT));
    EXPECT_FLOAT_EQ(harvest(), 1.55f);

    // Without the park 75 * 0.85 = 63.75 is rounded to 64, and the residents above that leave at
    // once, without a tick.
    GameWorld::DestroyBuildingOnTile(&Region(PARK));
    EXPECT_EQ(World().GetColonistCount(), 64U);
    BoostManagement::AddModifier(EModifierBoostEffect::BuildingPollution, 900,
                                 static_cast<int>(EBuildingCategory::Industrial));
    Tick();
    EXPECT_EQ(At<Housing>(HOME).GetHousingCapacity(), 0U) << "a capacity below zero is none";
    EXPECT_EQ(World().GetColonistCount(), 0U);
}

TEST_F(Production, SellingWorksFromTheLiveStockAndEndsOnFractions) {
    constexpr Cell THIRD{12, 8};
    // The three ore storages hold 2.7 together but not one whole unit each, so a sale has to draw
    // on several of them.
    Start({{ORE, Kind::Storage, 1, 0.9f, Product::Ore},
           {GOODS, Kind::Storage, 1, 0.9f, Product::Ore},
           {THIRD, Kind::Storage, 1, 0.9f, Product::Ore},
           {PORT, Kind::Storage, 1, 40, Product::Gas}});
    Tick();
    EXPECT_EQ(World().RemoveProductFromStorages(Product::Ore, 1, true), 1U);
    // The first storage gives its 0.9 and the next one 0.1, so 0.8 and 0.9 remain.
    EXPECT_NEAR(At<Storage>(GOODS).GetProductCount() + At<Storage>(THIRD).GetProductCount(), 1.7, 0.001);
    // The 1.7 left contain one whole unit. Selling it takes 0.8 and 0.2, and the 0.7 that remain
    // are cleared as well.
    EXPECT_EQ(World().RemoveProductFromStorages(Product::Ore, 1, true), 1U);
    EXPECT_EQ(At<Storage>(THIRD).GetProductCount(), 0) << "selling everything leaves no crumbs";

    // No tick runs between the demolition and the sale, so a total remembered from the last tick
    // would still offer 40 gas.
    GameWorld::DestroyBuildingOnTile(&Region(PORT));
    EXPECT_EQ(World().RemoveProductFromStorages(Product::Gas, 40, true), 0U);
}

TEST_F(Production, ATradePortTakesWhatFitsAndItsWaitFollowsTheClockNotTheOrb) {
    const int capacity = Database::GetTradePortCapacity();
    // The port starts 20 short of its capacity, so of the 80 ore on offer 20 move and 60 stay
    // behind.
    Start({{GOODS, Kind::Storage, 2, 80, Product::Ore, {PORT}},
           {PORT, Kind::TradePort, 1, static_cast<float>(capacity - 20)}});
    Tick();
    auto& port = At<TradePort>(PORT);
    EXPECT_EQ(port.GetProductAmountInInternalStorage(Product::Ore), capacity);
    EXPECT_EQ(At<Storage>(GOODS).GetProductCount(), 60);

    // Dating the last quest to the moment of the last save makes the wait start now.
    PlanetSave::LowFrequency()->m_LastTradePortQuest = PlanetSave::LowFrequency()->m_LastSaveTimeStamp;
    EXPECT_FALSE(port.GetCurrentQuest());
    // The minutes add up over the passes to 0, 31, 61, 91 and 106, and the price falls by one at
    // each stop.
    for (const auto& [minutesPassed, price] : {std::pair(0, 5), {31, 4}, {30, 3}, {30, 2}, {15, 1}}) {
        World().UpdateTimers(static_cast<float>(minutesPassed) * 60);
        EXPECT_EQ(port.GetPriceToSkipWait(), price);
    }
    World().UpdateTimers(3600);
    EXPECT_FALSE(port.GetCurrentQuest()) << "the timer has run out, but no real time has passed";
    port.GenerateTradeportQuest();
    ASSERT_TRUE(port.GetCurrentQuest());
    // Copied by value, because the port and what it hands out do not outlive the demolition below.
    const TradePortQuest quest = *port.GetCurrentQuest();

    GameWorld::DestroyBuildingOnTile(&Region(PORT));
    // The reload sends the quest through the save as well, so it must be kept apart from the
    // building that offered it.
    Build(PORT, Kind::TradePort);
    Reload();
    World().UpdateTimers(6);
    EXPECT_EQ(At<TradePort>(PORT).GetCurrentQuest()->product, quest.product)
        << "a new port takes the quest over";
    EXPECT_FALSE(At<TradePort>(PORT).CanCompleteQuest()) << "but not the goods";
}

// The wait is rounded to whole minutes, half to even, before it is priced.
TEST_F(Production, SkippingATradePortsWaitIsPricedByItsRoundedMinutes) {
    // Prices step up near 15, 30, 60 and 90 minutes. 870 s are 14.5 minutes and round to 14, price
    // 1, while 930 s are 15.5 and round to 16, price 2. 5369 s round to 89 and cost 4, 5380 s to
    // 90 and cost 5.
    Start({{PORT, Kind::TradePort}});
    for (const auto& [secondsLeft, price] :
         {std::pair(869, 1), {870, 1}, {930, 2}, {1770, 3}, {3570, 4}, {5369, 4}, {5380, 5}}) {
        Region(PORT).StartTradePortTimer(static_cast<float>(secondsLeft));
        EXPECT_EQ(At<TradePort>(PORT).GetPriceToSkipWait(), price) << secondsLeft;
    }
}

}  // namespace

namespace {

/// What a kind needs beside it to work: food and colonists, a storage for what it makes, one full storage for
/// each ingredient, and the deposit or sea of its site.
QList<ColonyPlan::Region> PlaceToWork(const BuildingKind& kind) {
    ColonyPlan::Region own{FIELD, kind.kind, 1, float(kind.workers)};
    switch (kind.site) {
        case ESite::Ore: own.deposit = Product::Ore; break;
        case ESite::Crystals: own.deposit = Product::Crystals; break;
        case ESite::Gas: own.deposit = Product::Gas; break;
        case ESite::BySea:
        case ESite::Anywhere: break;
    }
    const bool eats = kind.holds.isEmpty() && kind.behaviour == EBehaviour::Housing;
    // The farm moves to 10,4 because the kind under test takes its usual cell. It employs 25 of
    // the 50 colonists and leaves 25 for that kind.
    QList<ColonyPlan::Region> regions{FED_HOUSE,
                                      {PANTRY, Kind::Storage, 4, 200, Product::Food, {HOME}},
                                      {{10, 4}, Kind::Farm, 1, 25, {}, {PANTRY}}};
    if (eats) {
        regions.append({GOODS, Kind::Storage, 4, 200, Product::Food, {FIELD}});
    }
    // This replaces the whole region, including any deposit set above, so it has to come before
    // the product and links are filled in.
    if (!kind.holds.isEmpty()) {
        // A storage is sound once it holds something and hands it on.
        own = {FIELD, kind.kind, 1, 10, kind.holds.value(0), {HOME}};
    }
    if (kind.site == ESite::BySea) {
        regions.append({.at = {FIELD[0] + 1, FIELD[1]}, .terrain = ETerrainType::Sea});
    }
    // For a kind that makes nothing this is a default product rather than an access out of range.
    const Product product = kind.products.value(0);
    if (kind.supplies.contains(Kind::Storage)) {
        own.product = product;
        own.links = {GOODS};
        regions.append({GOODS, Kind::Storage, 4, 0, product});
    }
    int column = 4;
    for (const Product ingredient : Database::GetIngredientsForProduct(product)) {
        const Cell cell{column, 12};
        column += 3;
        regions.append({cell, Kind::Storage, 4, 200, ingredient, {FIELD}});
    }
    regions.append(own);
    return regions;
}

}  // namespace

// Every kind of the registry on a planet, in the place that it asks for: it is staffed if it employs, fills
// its storage if it delivers, and stalls on nothing.
TEST_F(Production, EveryKindWorksWhereItIsPlayed) {
    for (const auto& [type, kind] : BuildingKinds().Entries()) {
        if (kind.buildOrder == 0) {
            continue;
        }
        // Names the kind in a failure, as the checks below are the same for the whole registry.
        SCOPED_TRACE(EnumName(type).toStdString());
        Start(PlaceToWork(kind));
        // A kind that earns cash reports an error while no task is active, so it is given one
        // before the ticks run.
        if (kind.products.contains(Product::Cash)) {
            World().ActivateCommercialCenterTask(0);
        }
        Tick(60);
        const Building& building = At(FIELD);
        EXPECT_EQ(building.GetBuildingType(), type);
        EXPECT_EQ(building.GetCurrentWorkerCount(), kind.workers);
        EXPECT_EQ(building.GetErrorStatus(), Status::NoError);
        if (kind.supplies.contains(Kind::Storage)) {
            EXPECT_GT(World().GetProductCountInStorage(kind.products.value(0)), 0U);
        }
    }
}
