/*
 * Checks the making of a new planet: the landing sequence, what is saved of it, and how terrain
 * and deposits are spread over the rings round the base. Each test describes a planet in
 * PlanetGenerationParams and passes it to BeginLanding, which creates the world. After that a test
 * either lets time run to follow the landing or counts regions ring by ring.
 */
#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "platform/scene/Random.h"
#include "tests/world/WorldTest.h"

namespace {

using enum EResourcePrevalence;

class Landing : public WorldTest {
protected:
    static void BeginLanding(const PlanetGenerationParams& params) {
        // CreateNewPlanet takes no arguments and is called last, so the parameters, the mission,
        // the active planet and its save entry are all put in place before it.
        GameWorld::sPlanetGenerationParams = params;
        GameWorld::sMissionTasks = ColonyPlan().tasks;
        GameWorld::sMissionRewards = ColonyPlan().rewards;
        GameManager::SetActivePlanetID(ColonyPlan().id);
        SaveGame::saveGame->AddActivePlanetSave(ColonyPlan().id, true);
        HeadlessPlanet::CreateWorld().CreateNewPlanet();
    }

    // The getter is passed as a pointer to member and serves as the projection of the count, so
    // one function does for terrain and deposits alike.
    template <class Value>
    static int CountInRing(int ring, Value (LandscapeTile::*property)() const, Value value) {
        return std::ranges::count(World().GetRingAroundTile(12, 12, ring, false), value, property);
    }
    static int Count(int ring, ETerrainType terrain) {
        return CountInRing(ring, &LandscapeTile::GetTerrainType, terrain);
    }
    static int Count(int ring, Product deposit) {
        return CountInRing(ring, &LandscapeTile::GetResourceType, deposit);
    }

    // Describes each region by its model, its state and a plus where it can be explored. Comparing
    // the lists from before and after a reload covers the whole map at once.
    static QStringList Land() {
        QStringList land;
        for (const LandscapeTile* region : World().GetAllTiles()) {
            land += region->GetTileName(true) + EnumName(region->GetLandscapeState()) +
                    (region->CanBeExplored() ? "+" : "");
        }
        return land;
    }
};

TEST_F(Landing, TheBaseLandsWithoutInputAndThePlanetIsSavedWhole) {
    BeginLanding({.m_Climate = EPlanetClimate::Ice,
                  .m_Mountains = High,
                  .m_Lakes = High,
                  .m_Gas = High,
                  .m_OceanFrequency = 60});
    // The sequence is still running at 7 seconds and over at 8.2. Until then the player's input
    // stays blocked.
    RunSeconds(7);
    EXPECT_TRUE(GameWorld::IsLandingSequenceActive());
    EXPECT_FALSE(GameWorld::sAllowUserInput);
    RunSeconds(1.2f);
    EXPECT_TRUE(World().IsTicking() && GameWorld::sAllowUserInput);
    EXPECT_EQ(Region({12, 12}).GetTileName(false), "BakedTiles/Ice_HQ_L1");
    // The base and the six regions round it.
    EXPECT_EQ(World().GetExploredTileCount(), 7);
    EXPECT_EQ(Money(), 100000U);

    GameWorld::GetMainBase()->StartBoost(0, EPlanetBoostType::BagOfGold);
    Tick();
    // One tick with the boost pays 33 on top of the starting 100000.
    EXPECT_EQ(Money(), 100033U) << "the freshly landed base must tick";
    const QStringList land = Land();
    Reload();
    EXPECT_EQ(Land(), land);
}

TEST_F(Landing, GoingAwayDuringTheLandingThrowsThePlanetAway) {
    BeginLanding({});
    RunSeconds(3);
    // Saving in the middle of the landing removes the planet's save and clears the player's
    // current planet, so no half-landed world can be loaded later.
    World().QuickSavePlanet();
    EXPECT_FALSE(SaveGame::saveGame->HasActivePlanetSave(ColonyPlan().id));
    EXPECT_TRUE(PlanetSave::Player().m_CurrentPlanetID.isEmpty());
    // Nine seconds in all, longer than a landing takes, to show that the sequence does not finish
    // after all.
    RunSeconds(6);
    EXPECT_FALSE(World().IsTicking());
}

TEST_F(Landing, TheRingsGetTheirCountsAndTheSeaKeepsItsDistance) {
    const PlanetGenerationTable& table = Database::GetPlanetGenerationTable();
    for (quint32 seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        // Odd seeds get a sea and even ones do not, so the twenty rounds cover ten of each.
        const bool hasSea = seed % 2 == 1;
        BeginLanding({.m_Ring01 = {.m_OreCount = 2, .m_LakeCount = 1},
                      .m_Ring02 = {.m_Generated = true},
                      .m_Mountains = Medium,
                      .m_Gas = High,
                      .m_OceanFrequency = hasSea ? 99 : 4});
        // The counts given for the first ring are met exactly, whatever the seed.
        EXPECT_EQ(Count(1, Product::Ore), 2);
        EXPECT_EQ(Count(1, ETerrainType::Lake), 1);
        EXPECT_EQ(Count(1, ETerrainType::Sea) + Count(2, ETerrainType::Sea), 0);
        EXPECT_EQ(Count(4, ETerrainType::Artifact) + Count(5, ETerrainType::Artifact), 1);
        EXPECT_EQ(
            std::ranges::count(World().GetAllTiles(), ETerrainType::Sea, &LandscapeTile::GetTerrainType) > 0,
            hasSea);
        // The loop is skipped on planets with a sea; there the counts of the table are not
        // expected.
        for (int ring = 2; ring <= 7 && !hasSea; ++ring) {
            // The table counts rings from one less than the map: ring 2 is looked up as 1. Ore has
            // no prevalence in the parameters, yet these rings get the amount for Low.
            EXPECT_EQ(Count(ring, Product::Ore), table.GetResourceCountInRing(Product::Ore, ring - 1, Low));
            EXPECT_EQ(Count(ring, Product::Gas), table.GetResourceCountInRing(Product::Gas, ring - 1, High));
            EXPECT_EQ(Count(ring, ETerrainType::Lake), 0);
        }
        EXPECT_EQ(Count(9, Product::Ore) + Count(10, Product::Ore), 0)
            << "no prevalence gives no ore beyond the rings";
        // The world is removed and a frame is run before the next seed, so that the following
        // round starts without the old one.
        GameWorld::DeleteWorld(GameWorld::ELeaveReason::AbandonPlanet);
        RunFrames(1);
    }
}

}  // namespace
