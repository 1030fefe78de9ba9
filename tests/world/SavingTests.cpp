/*
 * Checks that a colony survives saving, loading and absence, and that damaged saves are handled.
 * Most tests lay out a plan, let time pass by ticks or by GoAway and CatchUp, and compare
 * descriptions of the colony taken before and after. Describe gives named numbers for comparing
 * two colonies within a test, DescribeExactly gives full lines for comparing with a recorded file.
 * Later tests write faulty values into the planet's records before loading, or finish the planet
 * and look at what remains.
 */
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include "foundation/Database.h"
#include "foundation/GameManager.h"
#include "platform/device/Device.h"
#include "platform/scene/Random.h"
#include "platform/text/Content.h"
#include "tests/world/WorldTest.h"
#include "world/boosts/BoostManagement.h"
#include "world/buildings/BuildingTrouble.h"
#include "world/save/LandscapeText.h"

namespace {

// Adds to the common fixture two ways of describing a colony and the two halves of an absence,
// which belong together: GoAway leaves a replay pending and CatchUp runs it to its end.
class Saving : public WorldTest {
protected:
    /// Everything about the colony that must not change by itself, as named numbers.
    static std::map<std::string, double> Describe() {
        // Keys begin with the tile index, so two buildings of one kind stay apart. Values are
        // added up, which makes an effect listed twice count as 2 instead of overwriting itself.
        std::map<std::string, double> facts{{"money", Money()},
                                            {"colonists", World().GetColonistCount()},
                                            {"unemployed", World().GetColonistsUnemployedCount()}};
        World().ForEachBuilding([&](Building& building) {
            const LandscapeTile& region = *building.m_LandscapeTile;
            const auto note = [&](const QString& what, double value) {
                facts[QString("%1 %2 %3")
                          .arg(region.TileIndex())
                          .arg(EnumName(building.GetBuildingType()), what)
                          .toStdString()] += value;
            };
            note("level", building.GetUpgradeLevel());
            note("workers", building.GetCurrentWorkerCount());
            note("product", static_cast<int>(building.GetProductType()));
            note("suppliers", building.GetSupplierCount());
            for (int link = 0; link < building.GetReceiverCount(); ++link) {
                note("link " + QString::number(link),
                     building.GetReceivers()[link]->m_LandscapeTile->TileIndex());
            }
            for (const bool positives : {true, false}) {
                for (const auto& effect : region.GetModifierEffectsInfoList(positives)) {
                    note(effect.m_ModifierEffectID, 1);
                }
            }
            if (const auto* house = qobject_cast<Housing*>(&building)) {
                note("colonists", house->GetColonistsLivingHereCount());
            } else if (const auto* storage = qobject_cast<Storage*>(&building)) {
                note("stock", storage->GetProductCount());
            } else if (const auto* port = qobject_cast<TradePort*>(&building)) {
                note("robots", port->GetProductAmountInInternalStorage(Product::Robots));
            } else if (const auto* works = qobject_cast<ProcessingBuilding*>(&building)) {
                note("run", works->GetTicksRemainingInActiveProduction());
                note("ore", works->GetIngredientAmountInInternalStorage(Product::Ore));
            }
        });
        return facts;
    }

    /// Everything that a tick leaves behind, to the last bit: the planet's records and, building by building,
    /// what they do not hold.
    static QStringList DescribeExactly() {
        // Nine significant digits are enough to tell any two floats apart.
        const auto exactly = [](float value) { return QString::number(value, 'g', 9); };
        QStringList lines;
        using Record = SaveGame::SaveGameData;
        // The casts give both records their common base type, which the list needs.
        for (const Record* record : {static_cast<const Record*>(PlanetSave::HighFrequency()),
                                     static_cast<const Record*>(PlanetSave::LowFrequency())}) {
            // Parsing and printing again puts one value on a line, so a changed figure shows up as
            // one changed line and not as a whole changed record.
            const QByteArray json = QJsonDocument::fromJson(record->GetJson().toUtf8()).toJson();
            lines += QString::fromUtf8(json).split('\n', Qt::SkipEmptyParts);
        }
        lines << QString("colonists %1, unemployed %2")
                     .arg(World().GetColonistCount())
                     .arg(World().GetColonistsUnemployedCount());
        World().ForEachBuilding([&](Building& building) {
            QStringList facts{QString::number(building.m_LandscapeTile->TileIndex()),
                              EnumName(building.GetBuildingType()),
                              EnumName(building.GetErrorStatus()),
                              BuildingTrouble::Of(building).name,
                              building.IsActivelyProducing() ? "producing" : "idle",
                              exactly(building.GetProductionLastTick()),
                              exactly(building.GetProductDeliveredLastTick()),
                              exactly(building.GetPartialProductInProduction()),
                              exactly(building.GetAverageProductionPerTick()),
                              exactly(building.GetTickProductionData().perTickOutput)};
            for (int product = 0; product < RESOURCE_TYPE_COUNT; ++product) {
                facts << exactly(
                    building.GetIngredientAmountInInternalStorage(static_cast<Product>(product)));
            }
            if (const auto* storage = qobject_cast<Storage*>(&building)) {
                facts << exactly(storage->GetProductCount()) << exactly(storage->GetLastTickIncoming())
                      << exactly(storage->GetLastTickOutgoing());
            } else if (const auto* works = qobject_cast<ProcessingBuilding*>(&building)) {
                facts << exactly(works->GetTicksRemainingInActiveProduction())
                      << exactly(works->GetAmountToBePushedNext());
            }
            lines << facts.join(' ');
        });
        return lines;
    }

    // The colony is saved before the clock moves, so the save holds the time of leaving, and the
    // return to the foreground then sees the full absence.
    void GoAway(double seconds) {
        Device::SetInForeground(false);
        World().QuickSavePlanet();
        m_Surroundings.Advance(seconds);
        Device::SetInForeground(true);
    }

    // A step of zero seconds lets the replay go on without adding playing time of its own.
    static void CatchUp() {
        while (GameWorld::IsCatchingUp()) {
            Scene::Step(0);
        }
    }
};

TEST(LandscapeText, RunsOfFiveAreCountedAndShorterOnesWrittenOut) {
    // A run is written as a hash, its length, a comma and the character. Plain text after a run
    // needs a hash in front, as in #7,1#533, while four equal characters stay as they are.
    for (const auto& [plain, stored] : {std::pair("1111111533", "#7,1#533"),
                                        {"5551111111", "555#7,1"},
                                        {"1111122222", "#5,1#5,2"},
                                        {"11113", "11113"},
                                        {"", ""}}) {
        EXPECT_EQ(LandscapeText::Compress(plain), stored);
        EXPECT_EQ(LandscapeText::Expand(stored, 100), plain);
    }
    // A count that is no number or is negative yields nothing, and the run of three is still
    // expanded although Compress would not write one so short.
    EXPECT_EQ(LandscapeText::Expand("#3,5#x,1#-4,1", 100), "555");
    // The limit has to hold while expanding: two runs of two thousand million characters must stop
    // near 100 instead of filling the memory.
    EXPECT_LE(LandscapeText::Expand("#2000000000,1#2000000000,1", 100).size(), 101);
}

TEST_F(Saving, AColonyComesBackAsItWasAtAnyTick) {
    BoostManagement::AddModifier(EModifierBoostEffect::BuildingAdjacencyBonus, 10,
                                 static_cast<int>(Kind::Residential));
    StartPlan({.grown = 100});
    At({10, 14}).SetWorkerTarget(0.6f);
    // The ticks add up across the reloads to 1, 3, 6, 11, 19, 32 and 132, so saves fall at
    // different points of the production runs, and a loss in one reload is carried into the next.
    for (const int ticks : {1, 2, 3, 5, 8, 13, 100}) {
        Tick(ticks);
        const auto before = Describe();
        Reload();
        auto after = Describe();
        // Compared first, because looking up a missing name below would create it with the value
        // 0.
        ASSERT_EQ(after.size(), before.size());
        for (const auto& [name, value] : before) {
            // The tolerance forgives a hundredth in a stock or a run, but not a whole worker,
            // colonist or level.
            ASSERT_NEAR(after[name], value, 0.011) << name << " after " << ticks << " more ticks";
        }
    }
}

TEST_F(Saving, AnHourAwayEndsInTheSameColonyAsAnHourPlayed) {
    const auto play = [&](const std::function<void()>& passAnHour) {
        StartPlan({.grown = 100});
        // One district goes hungry, so that workers are drawn by lot all the time.
        At({13, 10}).RemoveOutgoingPort(&At({12, 11}));
        At({13, 11}).RemoveOutgoingPort(&At({12, 11}));
        // Both hours start from the same seed after the same setup, so they draw the same lots as
        // long as they draw them in the same order.
        Random::Seed(7);
        passAnHour();
        const auto colony = Describe();
        Leave();
        return colony;
    };
    const auto live = play([] {
        // The first tick comes at once and the second a second later, so the last one of the hour comes
        // early.
        for (int step = 0; step < 3597 * 4; ++step) {
            // After the tick at the start, ticks fall at 1, 3, 5 s and so on. The 1800th comes at
            // 3597 s, which matches the 1800 ticks that the replay makes of 3600 s.
            World().ProcessUpdate(0.25f);
        }
    });
    const auto replayed = play([&] {
        GoAway(3600);
        CatchUp();
    });
    // Compared without tolerance, since the replay has to follow the same rules and not estimate
    // their result.
    EXPECT_EQ(replayed, live);
    // Guards against two colonies that agree because nothing happened in either.
    EXPECT_GT(live.at("money"), ColonyPlan().money + 10000);
}

// The replay's figures as the rules made them when this was written. A change of any outcome fails here; when
// it is meant, the new figures, written to the file that the failure names, replace the old ones.
TEST_F(Saving, ADayAwayWithFullWarehousesEndsInTheRecordedColony) {
    StartPlan({.grown = 100});
    Random::Seed(11);
    GoAway(86400);
    CatchUp();
    const QStringList colony = DescribeExactly();
    // Makes sure that the recorded day still contains the case it is kept for.
    EXPECT_TRUE(colony.join('\n').contains(" StorageFull ")) << "the warehouses fill up while nobody sells";

    const QString fixture = "../tests/fixtures/day_away_100.txt";
    const QStringList recorded = Content::ReadText(fixture).split('\n', Qt::SkipEmptyParts);
    if (colony != recorded) {
        QFile actual("day_away_100.txt");
        ASSERT_TRUE(actual.open(QIODevice::WriteOnly));
        actual.write(colony.join('\n').append('\n').toUtf8());
        int shown = 0;
        // Reading past the end gives an empty line, so lists of different length can be compared.
        // Ten differences are shown, and the rest is left to the written file.
        for (qsizetype line = 0; line < std::max(colony.size(), recorded.size()) && shown < 10; ++line) {
            if (colony.value(line) != recorded.value(line)) {
                ADD_FAILURE() << "line " << line + 1 << " of " << fixture.toStdString() << "\n  was "
                              << recorded.value(line).toStdString() << "\n  now "
                              << colony.value(line).toStdString();
                ++shown;
            }
        }
        FAIL() << "the whole replay is in " << QFileInfo(actual).absoluteFilePath().toStdString();
    }
}

TEST_F(Saving, AnAbsenceIsCappedAtADayAndAnInterruptedReplayGoesOn) {
    // There is nothing here but the base, so the gold boost is the one source of money and the
    // gain divided by 33 counts the ticks.
    Start({});
    constexpr quint64 GOLD_PER_TICK = 33;
    const auto ticksReplayed = [&](const std::function<void()>& absence) {
        // Set anew for each absence and long enough to outlast the capped day, so no tick goes
        // unpaid.
        PlanetSave::HighFrequency()->m_PlanetBoostSlots = {{EPlanetBoostType::BagOfGold, 1e6f}};
        const quint64 before = Money();
        absence();
        CatchUp();
        return (Money() - before) / GOLD_PER_TICK;
    };
    // A tick stands for 2 s, so 40 s make 20. Three days are cut to one, and 86400 s make 43200.
    EXPECT_EQ(ticksReplayed([&] { GoAway(40); }), 20U);
    EXPECT_EQ(ticksReplayed([&] { GoAway(3 * 86400); }), 43200U);
    QList<quint64> earned;
    GameWorld::GetMoneyEarnedWhileOffline(earned);
    EXPECT_EQ(earned, QList{43200 * GOLD_PER_TICK});

    EXPECT_EQ(ticksReplayed([&] {
                  GoAway(40000);
                  // Zero is also what the counter shows before the replay has been set up, so the
                  // loop must not take it for progress and stop there.
                  while (PlanetSave::LowFrequency()->m_RemainingTicksToCatchUp == 0 ||
                         PlanetSave::LowFrequency()->m_RemainingTicksToCatchUp > 15000) {
                      Scene::Step(0);
                  }
                  // The second absence begins with up to 15000 ticks still owed. They are kept and
                  // its own 1000 are added, so 20000 and 1000 make 21000.
                  GoAway(2000);
              }),
              21000U);

    // Half as much again turns the 1800 ticks of an hour into 2700, while the boost's timer still
    // loses 3600 s.
    BoostManagement::AddModifier(EModifierBoostEffect::OfflineProduction, 50, 0);
    EXPECT_EQ(ticksReplayed([&] { GoAway(3600); }), 2700U);
    EXPECT_NEAR(MainBase::GetBoostSlot(0).m_RemainingTime, 1e6 - 3600, 60)
        << "timers follow the time, not the ticks";
}

TEST_F(Saving, ABrokenMapIsAbandonedAndLeavesNothingLoading) {
    using Planet = SaveGame::PlanetData_UltraLowFrequency;
    // Each entry breaks one thing: no map, one tile short of the 25 by 25 = 625, a tile code that
    // cannot be loaded, a width of zero, and a height whose product with the width exceeds 32
    // bits.
    for (const auto& damage : std::initializer_list<void (*)(Planet&)>{
             [](Planet& planet) { planet.m_CompressedLandscape.clear(); },
             [](Planet& planet) { planet.m_CompressedLandscape = "#624,1"; },
             [](Planet& planet) { planet.m_CompressedLandscape = "#625,9"; },
             [](Planet& planet) { planet.m_MapSizeX = 0; },
             [](Planet& planet) { planet.m_MapSizeY = 2000000000; }}) {
        // Written anew for each case, because giving up on a planet also deletes its save.
        ColonyPlan().Write();
        damage(*PlanetSave::UltraLowFrequency());
        GameManager::IsLoading = true;
        HeadlessPlanet::CreateWorld().StartLoading();
        // Loading and the removal of the failed world take place over the following frames.
        RunFrames(2);
        EXPECT_FALSE(GameWorld::Instance);
        EXPECT_FALSE(GameWorld::IsLoading());
        EXPECT_FALSE(SaveGame::saveGame->HasActivePlanetSave(ColonyPlan().id));
        EXPECT_EQ(TakeErrors().size(), 1);
    }
}

TEST_F(Saving, BadEntriesAreDroppedOrClampedAndTheRestLoads) {
    constexpr Cell STORE{4, 4}, HOUSE{4, 6}, FARM{4, 8}, UNKNOWN{4, 10};
    ColonyPlan{.scenery = false,
               .regions = {{STORE, Kind::Storage, 1, 5, Product::Food, {HOUSE}},
                           {HOUSE, Kind::Residential, 99, 9999},
                           {FARM, Kind::Farm, -3, 9999, {}, {HOUSE}},
                           {UNKNOWN, Kind::Farm}}}
        .Write();
    // Tiles are numbered row by row on a map 25 wide: STORE is 4 * 25 + 4 = 104, HOUSE 154 and
    // UNKNOWN 254.
    auto* store = PlanetSave::HighFrequency()->GetExtendedBuildingData(104);
    store->o = {-1, 99999, 7, 154, 154};
    store->p = 77;
    PlanetSave::LowFrequency()->GetTileData(254)->b = 33 + 60;
    HeadlessPlanet::Load();
    Tick();

    // Numbers off the map, an empty tile and the repeated house are dropped, which leaves a single
    // link.
    EXPECT_EQ(At(STORE).GetReceivers(), QList{&At(HOUSE)});
    EXPECT_EQ(At(STORE).GetProductType(), Product::None);
    // Levels are brought into range from both sides: 99 becomes 4 here, and the farm's -3 becomes
    // 1 below.
    EXPECT_EQ(At(HOUSE).GetUpgradeLevel(), 4);
    EXPECT_EQ(World().GetColonistCount(), 149U);
    EXPECT_EQ(World().m_ColonistsWithoutRoomAtLoad, 9999U - Database::GetResidentialCapacity(4))
        << "the player is told of those who found no room";
    EXPECT_EQ(At(FARM).GetUpgradeLevel(), 1);
    // The 9999 workers are cut to the 25 places of the farm, and its link to a house is dropped,
    // as a farm cannot deliver there.
    EXPECT_EQ(At(FARM).GetCurrentWorkerCount(), 25);
    EXPECT_EQ(At(FARM).GetReceiverCount(), 0);
    // A building that cannot be recognised leaves its tile free to build on.
    EXPECT_TRUE(Region(UNKNOWN).CanBuildBuilding());
}

TEST_F(Saving, CompletingAPlanetRecordsItsFiguresAndDeletesItsSave) {
    Start({{{4, 4}, Kind::Residential, 1, 10}, {{8, 8}, Kind::OreExtractor, 3}});
    // Read while the world still exists, since the next call takes it down.
    const GameWorld::SXPRewards rewards = World().GetXPRewardValues();
    EXPECT_EQ(rewards.totalXP, rewards.baseXP + 2 + 2 * 2 + 2 * 4) << "2.5 for the colonists rounds to even";
    GameWorld::DeleteWorld(GameWorld::ELeaveReason::MissionComplete);
    RunFrames(2);

    // The figures are kept apart from the planet's own save, which is gone by now. The base counts
    // as the third building.
    const SCompletedPlanetStats stats = PlanetSave::Space().GetCompletedPlanetStats(ColonyPlan().id);
    EXPECT_EQ(stats.xpGained, rewards.totalXP);
    EXPECT_EQ(stats.buildingCount, 3U);
    EXPECT_EQ(PlanetSave::Player().m_OreProduction, 3);
    EXPECT_FALSE(SaveGame::saveGame->HasActivePlanetSave(ColonyPlan().id));
}

}  // namespace
