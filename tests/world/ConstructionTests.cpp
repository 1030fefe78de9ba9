/*
 * Checks what can be built, explored and linked on the map, and what of it survives a reload. The
 * tests describe a colony as a list of regions, start it, and then move time by hand: UpdateTimers
 * advances construction and exploration, Tick runs the economy, and RunSeconds plays the scene.
 * Reload sends the planet through the save game, so an expectation after it speaks of stored state
 * and not of what was in memory. Cells are column and row, with the base at {12, 12}.
 */
#include "foundation/GameManager.h"
#include "foundation/types/BuildingKinds.h"
#include "progression/skills/SkillSystem.h"
#include "tests/world/WorldTest.h"
#include "world/buildings/LinkRefusal.h"
#include "world/regions/HexGrid.h"
#include "world/view/RegionModels.h"

namespace {

using Construction = WorldTest;
using Exploration = WorldTest;
using Reason = GameWorld::EReason;

TEST(HexGrid, RingsAreWalkedFromTheTopTowardsHigherXAndPickingFindsEachCell) {
    // The two neighbours on either side depend on the column. From the even column 12 they lie at
    // the same row and one above, from the odd column 13 at the same row and one below.
    EXPECT_EQ(HexGrid::Ring({12, 12}, 1),
              (QList<QPoint>{{12, 13}, {13, 13}, {13, 12}, {12, 11}, {11, 12}, {11, 13}}));
    EXPECT_EQ(HexGrid::Ring({13, 12}, 1),
              (QList<QPoint>{{13, 13}, {14, 12}, {14, 11}, {13, 11}, {12, 11}, {12, 12}}));
    // Rings are not cut off at the edge of the map: cells with a negative row are listed too, so
    // callers have to expect them.
    EXPECT_EQ(HexGrid::Ring({1, 0}, 1), (QList<QPoint>{{1, 1}, {2, 0}, {2, -1}, {1, -1}, {0, -1}, {0, 0}}));
    const QList<QPoint> ring = HexGrid::Ring({12, 12}, 7);
    // Ring n has 6 * n cells, 42 for ring 7; the set would come out smaller if a cell were visited
    // twice.
    EXPECT_EQ(QSet<QPoint>(ring.begin(), ring.end()).size(), 42);
    for (const QPoint cell : ring) {
        // The point is moved off the centre, so this tests picking within a cell and not just the
        // reverse of WorldPosition.
        EXPECT_EQ(HexGrid::CellAt(HexGrid::WorldPosition(cell.x(), cell.y()) + QVector3D(7, 0, -9)), cell);
    }
}

/// The world's own tables by kind: how a building is made and how it looks.
TEST_F(Construction, EveryKindOfBuildingCanBeMadeAndShown) {
    StartPlan({.scenery = false});
    for (const auto& [kind, row] : BuildingKinds().Entries()) {
        // The base station is excused from being created here, but it still needs a preview mesh.
        EXPECT_TRUE(kind == Kind::BaseStation || World().CreateBuildingOfType(kind))
            << EnumName(kind).toStdString();
        EXPECT_FALSE(RegionModels::PreviewMesh(kind).isEmpty()) << EnumName(kind).toStdString();
    }
}

TEST_F(Construction, EachRefusalCarriesItsReason) {
    constexpr Cell PLAIN{4, 4}, RICH{8, 8};
    StartPlan({.scenery = false,
               .unlocked = false,
               .regions = {{PLAIN},
                           {.at = RICH, .deposit = Product::Crystals},
                           {.at = {8, 9}, .terrain = ETerrainType::Sea},
                           {{6, 6}, Kind::Hospital}}});
    // The gas harvester is left locked for its row in the table below. The farm and the ore
    // extractor are not unlocked here either, yet they are not refused for it.
    for (const Kind kind : {Kind::Hospital, Kind::CrystalExtractor, Kind::SalineFiltrationPlant}) {
        PlanetSave::Unlocks().UnlockBuilding(kind, true);
    }
    SaveGame::saveGame->generalData->m_TutorialVersion = 2;
    // Gathers the offers of all three categories for the cell and picks out the one for the kind.
    // The kind must belong to one of these categories, because the result of the search is used
    // directly.
    const auto reason = [](Cell cell, Kind kind) {
        QList<GameWorld::SConstructionInformation> offers;
        for (const auto category :
             {EBuildingCategory::Residential, EBuildingCategory::Commercial, EBuildingCategory::Industrial}) {
            offers += World().GetAvailableBuildingsForTileOfCategory(&Region(cell), category, false);
        }
        return std::ranges::find(offers, kind, &GameWorld::SConstructionInformation::m_Building)->m_Reason;
    };
    // Each kind with a demand on the land is tried where the demand fails and, for crystals and
    // the sea, also where it is met: RICH has the deposit and lies next to the sea region at {8,
    // 9}.
    for (const auto& [cell, kind, expected] : std::initializer_list<std::tuple<Cell, Kind, Reason>>{
             {PLAIN, Kind::Farm, Reason::None},
             {PLAIN, Kind::OreExtractor, Reason::NeedsOreInRegion},
             {PLAIN, Kind::GasHarvester, Reason::NotUnlocked},
             {PLAIN, Kind::CrystalExtractor, Reason::NeedsCrystalInRegion},
             {RICH, Kind::CrystalExtractor, Reason::None},
             {PLAIN, Kind::SalineFiltrationPlant, Reason::NeedsAdjacentSea},
             {RICH, Kind::SalineFiltrationPlant, Reason::None},
             {PLAIN, Kind::Hospital, Reason::UniqueAlreadyBuilt}}) {
        EXPECT_EQ(reason(cell, kind), expected) << qPrintable(EnumName(kind));
    }

    GameWorld::DestroyBuildingOnTile(&Region({6, 6}));
    // The new hospital is still under construction, and that is enough to block a second one.
    // Cancelling it makes the kind available again.
    Build(RICH, Kind::Hospital);
    EXPECT_EQ(reason(PLAIN, Kind::Hospital), Reason::UniqueAlreadyBuilt);
    GameWorld::CancelConstruction(&Region(RICH));
    EXPECT_EQ(reason(PLAIN, Kind::Hospital), Reason::None);
}

// The values that the tutorials wait for count what stands finished.
TEST_F(Construction, TheTutorialsCountFinishedBuildingsAndWholeUnits) {
    // The store holds 12.7 ore and the tutorial must read 12: a started unit does not count, and
    // rounding would give 13.
    Start({{{13, 12}, Kind::Residential},
           {{11, 12}, Kind::Residential},
           {{12, 11}, Kind::Storage, 1, 12.7f, Product::Ore},
           {{12, 13}}});
    Build({12, 13}, Kind::Residential);
    // Makes sure that the third house is unfinished; otherwise a count of 2 would prove nothing.
    ASSERT_TRUE(Region({12, 13}).GetBuilding()->IsUnderConstruction());
    EXPECT_EQ(GameManager::GetGamePlayValue("HouseCount").toInt(), 2);
    EXPECT_EQ(GameManager::GetGamePlayValue("StorageCount").toInt(), 1);
    EXPECT_EQ(GameManager::GetGamePlayValue("OreInStorage").toInt(), 12);
    EXPECT_EQ(GameManager::GetGamePlayValue("CommercialTaskActive").toInt(), 0);
    EXPECT_EQ(GameManager::GetGamePlayValue("HasFactoryWithConstructionMaterials").toInt(), 0);
}

TEST_F(Construction, AHouseTakesNobodyInUntilItIsFinished) {
    constexpr Cell SITE{12, 13}, PARK{13, 13};
    Start({});
    const int firstPrice = World().GetBuildingPrice(Kind::Residential);
    Build(PARK, Kind::CommunityPark);
    World().UpdateTimers(3);
    Build(SITE, Kind::Residential);
    // The price goes up as soon as a house is begun, not when it is finished.
    EXPECT_GT(World().GetBuildingPrice(Kind::Residential), firstPrice);
    // The house has now had exactly 5 seconds, which brings its timer to 0 but not below. It still
    // looks like a building site, and three ticks bring nobody in.
    World().UpdateTimers(5);
    Tick(3);
    EXPECT_TRUE(Region(PARK).HasBuilding());
    EXPECT_EQ(Region(SITE).GetTileName(false), "BakedTiles/Volcano_Construction")
        << "a timer ends below 0, not at 0";
    EXPECT_EQ(World().GetColonistCount(), 0U);

    // A tenth of a second more finishes the house, and the next tick brings the first colonist.
    World().UpdateTimers(0.1f);
    Tick();
    EXPECT_EQ(At<Housing>(SITE).GetHousingCapacity(), 60U);
    EXPECT_EQ(World().GetColonistCount(), 1U);
}

TEST_F(Construction, AnUpgradeShowsAfterItsSequenceButIsNeverLost) {
    constexpr Cell FARM{12, 13};
    Start({{FARM, Kind::Farm}});
    World().UpgradeTile(&Region(FARM), 2);
    // At 0.9 seconds the old level is still reported; at 1.2 seconds the new one is in place.
    RunSeconds(0.9f);
    EXPECT_EQ(Region(FARM).GetUpgradeLevel(), 1);
    RunSeconds(0.3f);
    EXPECT_EQ(Region(FARM).GetTileName(false), "BakedTiles/Volcano_HydroFarm_L2");

    // Reloaded at once, without time for the sequence to play. The level must already be in the
    // save, or leaving the planet at this moment would lose the upgrade.
    World().UpgradeTile(&Region(FARM), 4);
    Reload();
    EXPECT_EQ(Region(FARM).GetUpgradeLevel(), 4);
    // Model and level have separate numbers: level 4 is shown with the L3 model.
    EXPECT_EQ(Region(FARM).GetTileName(false), "BakedTiles/Volcano_HydroFarm_L3");
}

TEST_F(Construction, ARegionOfNoKnownTerrainOrClimateIsAnError) {
    constexpr Cell PLAIN{12, 13};
    Start({});
    Region(PLAIN).SetTerrainType(ETerrainType::Invalid);
    EXPECT_EQ(Region(PLAIN).GetTileName(true), "") << "no model";
    // The terrain is put right again first, so that the next error can come from the climate
    // alone.
    Region(PLAIN).SetTerrainType(ETerrainType::Normal);
    PlanetSave::UltraLowFrequency()->m_Climate = static_cast<EPlanetClimate>(9);
    // An unknown climate falls back to the jungle models. The comparison stops at the 0 because
    // more of the name follows it.
    EXPECT_TRUE(Region(PLAIN).GetTileName(true).startsWith("BakedTiles/Jungle_Empty_0"));
    // Runs what is waiting in the event queue, so that an error reported from there is counted as
    // well.
    QCoreApplication::processEvents();
    EXPECT_EQ(TakeErrors(),
              QStringList({"[World] [GetTileName] Trying to load geometry for an invalid tile type",
                           "[World] Climate 9 unknown!"}));
}

TEST_F(Construction, LinksReachFourRingsAndEndWithEitherBuilding) {
    constexpr Cell STORE{4, 4}, NEAR{4, 8}, FAR{4, 9}, FARM{4, 5};
    // NEAR lies four rows from the store and FAR five, so they stand on either side of the reach.
    // The last braces of an entry name the cells that the building supplies.
    Start({{STORE, Kind::Storage, 1, 0, Product::Food, {NEAR}},
           {NEAR, Kind::Residential},
           {FAR, Kind::Residential},
           {FARM, Kind::Farm, 1, 0, {}, {STORE}}});
    // A house that is already linked is still listed as a possible receiver. The farm is within
    // reach too, but it takes nothing.
    EXPECT_EQ(World().GetListOfPotentialReceiversForBuilding(&At(STORE)), QList{&At(NEAR)});
    SkillSystem::UpgradeSkill(SkillSystem::ESkillID::ConnectionRange);
    EXPECT_EQ(World().GetListOfPotentialReceiversForBuilding(&At(STORE)), (QList{&At(NEAR), &At(FAR)}));

    GameWorld::DestroyBuildingOnTile(&Region(STORE));
    EXPECT_EQ(At(NEAR).GetSupplierCount(), 0);
    // A new storage stands on the same cell as the old one. If the farm's saved record still named
    // that cell, loading would link the two again.
    Build(STORE, Kind::Storage);
    Reload();
    EXPECT_EQ(At(FARM).GetReceiverCount(), 0) << "the old link must not come back for the new storage";
}

TEST_F(Construction, ALinkThatTheRulesRefuseIsToldWhy) {
    // The storage supplies the house next to it; the farm supplies the storage; the second house has its two
    // suppliers.
    constexpr Cell STORE{4, 4}, NEAR{4, 8}, FAR{4, 9}, FARM{4, 5}, PANTRY{5, 7}, OTHER{3, 7}, FED{4, 7};
    Start({{STORE, Kind::Storage, 1, 0, Product::Food, {NEAR}},
           {NEAR, Kind::Residential},
           {FAR, Kind::Residential},
           {FARM, Kind::Farm, 1, 0, {}, {STORE}},
           {PANTRY, Kind::Storage, 1, 0, Product::Food, {FED}},
           {OTHER, Kind::Storage, 1, 0, Product::Food, {FED}},
           {FED, Kind::Residential}});
    // The order of the rules shows in the farm's two rows. It has already used its one link, as
    // its row with PANTRY tells, yet towards the house it gets TakesNothing: what the receiver
    // accepts is judged before the supplier's free links.
    const struct {
        Cell supplier, receiver;
        ELinkRefusal refusal;
    } CASES[] = {
        {STORE, NEAR, ELinkRefusal::None},  // linked: a tap cuts it
        {PANTRY, NEAR, ELinkRefusal::None},        {STORE, STORE, ELinkRefusal::Itself},
        {STORE, FARM, ELinkRefusal::TakesNothing}, {FARM, NEAR, ELinkRefusal::TakesNothing},
        {STORE, FAR, ELinkRefusal::OutOfReach},    {FARM, PANTRY, ELinkRefusal::SupplierFull},
        {STORE, FED, ELinkRefusal::ReceiverFull},
    };
    for (const auto& [supplier, receiver, refusal] : CASES) {
        EXPECT_EQ(WhyCannotLink(At(supplier), At(receiver)), refusal)
            << EnumName(At(supplier).GetBuildingType()).toStdString() << " to "
            << EnumName(At(receiver).GetBuildingType()).toStdString() << " at " << receiver[0] << ", "
            << receiver[1];
    }
    SkillSystem::UpgradeSkill(SkillSystem::ESkillID::ConnectionRange);
    EXPECT_EQ(WhyCannotLink(At(STORE), At(FAR)), ELinkRefusal::None) << "the reach grows with the skill";
}

TEST_F(Construction, ABuildingKeepsItsSpokenNumberForItsLife) {
    // The second lies earlier in the map's order, which is the order of a load.
    constexpr Cell FIRST{12, 13}, SECOND{12, 11}, THIRD{13, 12};
    Start({});
    // Takes the cell and not the building, since buildings are made anew by each Reload.
    const auto name = [](Cell cell) { return GameWorld::Acc_GetBuildingName(&At(cell)); };
    // Numbers follow the order of building, and the load order is the reverse. Counting afresh
    // while loading would swap the two names.
    Build(FIRST, Kind::Storage);
    Build(SECOND, Kind::Storage);
    Reload();
    EXPECT_EQ(name(FIRST), "Warehouse 1");
    EXPECT_EQ(name(SECOND), "Warehouse 2");

    // Frees number 1 while 2 stays in use, so the next storage fills the gap instead of becoming
    // number 3.
    GameWorld::DestroyBuildingOnTile(&Region(FIRST));
    Build(THIRD, Kind::Storage);
    EXPECT_EQ(name(THIRD), "Warehouse 1") << "a free number is given again, never one in use";
    Reload();
    EXPECT_EQ(name(SECOND), "Warehouse 2");
    EXPECT_EQ(name(THIRD), "Warehouse 1");
}

TEST_F(Construction, ABuildingWithoutAStoredNumberTakesOneThatNoStoredOneKeeps) {
    // The second lies earlier in the map's order, so it is loaded first.
    constexpr Cell FIRST{12, 13}, SECOND{12, 11};
    Start({});
    const auto name = [](Cell cell) { return GameWorld::Acc_GetBuildingName(&At(cell)); };
    Build(FIRST, Kind::Storage);
    Build(SECOND, Kind::Storage);
    // Left for space, the planet is gone: its regions are found by their indices.
    const std::map<Cell, int> indices{{FIRST, Region(FIRST).TileIndex()},
                                      {SECOND, Region(SECOND).TileIndex()}};
    // Changes the saved record and not the building, so it has to be called between Leave and the
    // next load.
    const auto forgetNumber = [&indices](Cell cell) {
        PlanetSave::LowFrequency()->GetTileData(indices.at(cell))->n = 0;
    };

    // Only the second record is an older build's, without a number.
    Leave();
    // The storage without a number is loaded first, while number 1 belongs to a record that comes
    // later. The stored numbers must therefore be known before any new one is given out.
    forgetNumber(SECOND);
    HeadlessPlanet::Load();
    EXPECT_EQ(name(FIRST), "Warehouse 1") << "a stored number is kept";
    EXPECT_EQ(name(SECOND), "Warehouse 2");

    // All are an older build's: they are numbered in the map's order, and keep those numbers from then on.
    Leave();
    forgetNumber(FIRST);
    forgetNumber(SECOND);
    HeadlessPlanet::Load();
    EXPECT_EQ(name(SECOND), "Warehouse 1");
    EXPECT_EQ(name(FIRST), "Warehouse 2");
    // With the first of three gone, a colony numbered afresh on each load would come back as 1 and
    // 2. Names 2 and 3 after the reload show that the numbers given during the previous load were
    // saved.
    Build({13, 12}, Kind::Storage);
    GameWorld::DestroyBuildingOnTile(&Region(SECOND));
    Reload();
    EXPECT_EQ(name(FIRST), "Warehouse 2");
    EXPECT_EQ(name({13, 12}), "Warehouse 3");
}

TEST_F(Exploration, ItCostsThePriceOfTheMomentAndOpensTheNeighbours) {
    constexpr Cell NEXT{12, 14}, BEYOND{12, 15};
    Start({});
    // Kept from before the exploration, because starting one raises the price for the next.
    const quint32 price = World().GetExplorationPrice();
    World().SelectTile(&Region(NEXT));
    GameWorld::DiscoverSelectedTile();
    EXPECT_EQ(Money(), 1000 - price);
    EXPECT_GT(World().GetExplorationPrice(), price);

    World().UpdateTimers(3);
    Reload();
    // Three of four seconds have passed, and both the progress and the price paid must come back
    // from the save.
    EXPECT_FLOAT_EQ(Region(NEXT).GetExplorationProgress(), 0.75f);
    EXPECT_EQ(Region(NEXT).GetExplorationCost(), price);
    EXPECT_FALSE(Region(BEYOND).CanBeExplored());
    // The total is now 4.1 seconds, just beyond the four needed, and the region behind opens up.
    World().UpdateTimers(1.1f);
    Reload();
    EXPECT_TRUE(Region(BEYOND).CanBeExplored());
    // The base, the six regions round it and the one just explored.
    EXPECT_EQ(World().GetExploredTileCount(), 8);

    World().AddBuildingBoost(Kind::SensorArray, EBoostType::CheaperExploration);
    GameWorld::GetMainBase()->StartBoost(0, EPlanetBoostType::Exploration);
    // The two reductions of cost are multiplied, 0.75 * 0.7 = 0.525. Time is shortened by the
    // base's boost alone.
    EXPECT_FLOAT_EQ(World().GetExplorationCostModifier(), 0.75f * 0.7f);
    EXPECT_FLOAT_EQ(World().GetExplorationTimeModifier(), 0.7f);
}

TEST_F(Exploration, SkillsUncoverAWholeSeaAndOneBonusRegion) {
    QList<ColonyPlan::Region> sea;
    // Six sea regions in one column, rows 14 to 19, all connected and none explored yet.
    for (int y = 14; y < 20; ++y) {
        sea.append({.at = {12, y}, .terrain = ETerrainType::Sea, .explored = false});
    }
    Start(sea);
    SkillSystem::UpgradeSkill(SkillSystem::ESkillID::UncoverOceanBlobs);
    // Appending sets a skill by its place in the list, so the check below stops the test if the 25
    // ends up with another skill.
    PlanetSave::Player().m_SkillUpgrades.append(25);
    ASSERT_EQ(SkillSystem::GetSkillLevel(SkillSystem::ESkillID::ChanceOfDoubleExplore), 25);
    World().ExploreTile(&Region({12, 14}), false);
    World().ExploreTile(&Region({12, 10}), false);
    World().UpdateTimers(5);
    Reload();
    // Exploring the first sea region uncovers all six. The number of explored regions nevertheless
    // rises only from 7 to 9, so uncovered sea is not counted there region by region.
    EXPECT_EQ(World().GetDiscoveredOceanTiles().size(), 6);
    EXPECT_EQ(World().GetExploredTileCount(), 9);
}

}  // namespace
