/*
 * Drives the space map through saved, hand-made and generated sectors and checks what survives
 * loading, jumping, editing and drawing. Tests that need a particular sector fill MapRecord()
 * first and then call OpenMap(), which builds the live objects that At() and SpaceMap::Instance
 * give access to. Others call SectorGenerator or SpaceMapEditorTools directly and compare the data
 * they return. Tests that provoke content faults collect them through TakeErrors(). The last test
 * sets the rewards in the sector data against the amounts that the economy data lets the service
 * pay.
 */
#include <QScopedValueRollback>

#include "backend/Economy.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Random.h"
#include "platform/text/Content.h"
#include "platform/text/EnumNames.h"
#include "platform/text/Log.h"
#include "progression/missions/MissionGoalGenerator.h"
#include "progression/missions/MissionGoals.h"
#include "space/sector/LineConnector.h"
#include "space/sector/Sector.h"
#include "space/sector/SectorAuthoring.h"
#include "space/sector/SectorGenerator.h"
#include "tests/space/SpaceTest.h"

using namespace space;

namespace {

class SectorLoading : public SpaceTest {};

// Goes through the object's own setters, so that a table of cases can name states. NotSet leaves
// the object as it is.
void Put(SpaceObject& object, ESpaceObjectState state) {
    switch (state) {
        case ESpaceObjectState::Hidden: object.SetHidden(); break;
        case ESpaceObjectState::Undiscovered: object.SetDiscovered(false); break;
        case ESpaceObjectState::Discovered: object.SetDiscovered(true); break;
        case ESpaceObjectState::Completed: object.SetCompleted(); break;
        case ESpaceObjectState::NotSet: break;
    }
}

// Each text fails in its own way: cut off, an array instead of an object, an object without the
// list, a number for the list. Index 1 goes with the ids ending in Sector2, as indices start at
// zero. Progress is stored by object id, so it still applies to the sector made anew.
TEST_F(SectorLoading, AnUnreadableSavedSectorIsMadeAnewWithoutLosingProgress) {
    for (const char* text :
         {"{\"m_SpaceObjectListMaster\":[", "[]", "{}", "{\"m_SpaceObjectListMaster\":7}"}) {
        SpaceMap::DeleteSpaceMap();
        RunFrames(1);
        MapRecord().m_CurrentSectorIndex = 1;
        MapRecord().m_CurrentSectorAsString = text;
        MapRecord().m_ShipLocation = "Nowhere";
        MapRecord().SetSpaceObjectData("FirstPlanetSector2", static_cast<int>(ESpaceObjectState::Completed));
        // 99 stands for no state, and the planet is expected to load as hidden.
        MapRecord().SetSpaceObjectData("SecondPlanetSector2", 99);
        OpenMap();
        EXPECT_EQ(MapRecord().m_CurrentSectorIndex, 1) << text;
        EXPECT_TRUE(At("FirstPlanetSector2")->IsCompleted());
        EXPECT_TRUE(At("SecondPlanetSector2")->IsHidden());
        EXPECT_TRUE(SpaceMap::IsColonyShipAtObject(At("StartWormholeSector2")));
    }
}

TEST_F(SectorLoading, FaultyObjectsAndLinesAreReportedAndTheRestLoads) {
    // Of the five objects the one of type 9 is dropped, which leaves W, P and, at positions 2 and
    // 3, the two without an id. Those two must be given different ids. The line to Q is reported,
    // while the one from W to P still yields a path of one step.
    MapRecord().m_CurrentSectorAsString = R"({
        "m_SpaceObjectListMaster": [{"sObjType": 1, "startingWormhole": true, "uniqueID": "W"}, {"sObjType": 9},
                                    {"sObjType": 2, "uniqueID": "P", "generationParams": {"m_Climate": 77}},
                                    {"sObjType": 3}, {"sObjType": 3}],
        "m_LineConnectorsMaster": [{"start_ID": "W", "end_ID": "P"}, {"start_ID": "W", "end_ID": "Q"}]})";
    OpenMap();
    const QString errors = TakeErrors().join('\n');
    for (const char* fault :
         {"Cannot load space object of type 9", "No mission found", "No rewards", "id Q"}) {
        EXPECT_TRUE(errors.contains(fault)) << fault;
    }
    const QList<SpaceObject*> objects = SpaceMap::GetAllSpaceObjects();
    ASSERT_EQ(objects.size(), 4);
    EXPECT_NE(objects[2]->m_UniqueID, objects[3]->m_UniqueID);
    EXPECT_EQ(Ship().GetPath(At("P")).size(), 1);
}

// Starts at index count - 1, so the jump lands on index count, the first one past the hand-made
// sectors. The planet ids used here must exist in the last hand-made sector.
TEST_F(SectorLoading, AJumpFromTheLastHandMadeSectorGivesUpColoniesAndGeneratesTheNext) {
    MapRecord().m_CurrentSectorIndex = SpaceMapEditorTools::GetSectorCount() - 1;
    MapRecord().m_CurrentSectorAsString =
        SpaceMapEditorTools::MakeSectorText(MapRecord().m_CurrentSectorIndex);
    OpenMap();
    SaveGame::saveGame->AddActivePlanetSave("FirstPlanetSector4", false);
    MapRecord().SetCompletedPlanetStats("SecondPlanetSector4", {.xpGained = 1});
    // The ship is under way when the jump comes, so the later check for an orbit shows that the
    // flight doesn't carry on into the new sector.
    Ship().TravelToPlanet(At("FirstPlanetSector4"));

    SpaceMapEditorTools::instance->LoadNewSector();
    RunFrames(2);
    const QString id = SpaceMap::Instance->m_Sector->m_SectorID;
    EXPECT_TRUE(id.startsWith("RAND_"));
    EXPECT_EQ(MapRecord().m_CurrentSectorIndex, SpaceMapEditorTools::GetSectorCount());
    EXPECT_EQ(SaveGame::saveGame->GetActivePlanetSavesCount(), 0);
    EXPECT_EQ(MapRecord().GetCompletedPlanetCountInCurrentSector(), 0);
    EXPECT_TRUE(Ship().IsOrbiting());
    // Opening the map again must read the generated sector from the record instead of generating
    // another.
    OpenMap();
    EXPECT_EQ(SpaceMap::Instance->m_Sector->m_SectorID, id);
}

// Index, saved text and colonies may change only once the next sector has been found. Both the
// hand-made sectors and the templates are pointed at a missing file, so neither source yields one.
TEST_F(SectorLoading, AJumpThatFindsNoSectorChangesNothing) {
    OpenMap();
    SaveGame::saveGame->AddActivePlanetSave("FirstPlanetSector1", false);
    const QString before = MapRecord().m_CurrentSectorAsString;
    const QScopedValueRollback noTemplates(SpaceMapEditorTools::m_TemplateSectorFile,
                                           QString("SpaceMap/Missing"));
    SpaceMapEditorTools::sSectorFilePath = "SpaceMap/Missing";

    SpaceMapEditorTools::instance->LoadNewSector();
    EXPECT_FALSE(TakeErrors().isEmpty());
    EXPECT_EQ(MapRecord().m_CurrentSectorIndex, 0);
    EXPECT_EQ(MapRecord().m_CurrentSectorAsString, before);
    EXPECT_TRUE(At("FirstPlanetSector1")->IsActivePlanet());
}

TEST_F(SectorLoading, AnEditedSectorIsWrittenBackAsTheRecordThatLoadsIt) {
    OpenMap();
    Sector& sector = *SpaceMap::Instance->m_Sector;
    sector.RemoveConnectionFromTo(At("AsteroidFieldSector1"), At("ThirdPlanetSector1"));
    // The replacement takes over the lines of the planet it stands in for, which is why Depot is
    // later expected to connect to the first and third planets.
    SectorAuthoring::ReplaceSpaceObject(
        At("SecondPlanetSector1"),
        SectorAuthoring::CreateDummySpaceObject(ESpaceObjectTypes::SpaceStation, {-7, 47, 0}, "Depot"));
    const QString edited = SectorAuthoring::CreateFromSector(sector).SaveToString();

    MapRecord().m_CurrentSectorAsString = edited;
    OpenMap();
    EXPECT_EQ(At("Depot")->GetConnectedSpaceObjects(),
              (QList{At("FirstPlanetSector1"), At("ThirdPlanetSector1")}));
    EXPECT_TRUE(At("AsteroidFieldSector1")->GetOutGoingLines().isEmpty());
    // Saving the reloaded sector must give the same text again, so the round trip neither loses
    // nor adds anything. The sector is looked up anew because the reference above was bound before
    // the map was reopened.
    EXPECT_EQ(SectorAuthoring::CreateFromSector(*SpaceMap::Instance->m_Sector).SaveToString(), edited);
}

// Generate() must leave the shared random source in the state it found. Drawing a value between
// the two runs moves that source on, so equal texts show that the result doesn't depend on it. The
// seed also names the sector: 255 is FF in hexadecimal, hence RAND_FF. An empty layout gives no
// sector.
TEST_F(SectorLoading, GenerationDependsOnTheSeedAloneAndLeavesTheRandomSourceAsItWas) {
    const SectorData layout =
        *SectorData::LoadFromString(SpaceMapEditorTools::GetSectorAsJSONStringByIndex(3));
    const Random::State state = Random::GetState();
    const SectorData first = *SectorGenerator::Generate(layout, 4, 255);
    EXPECT_EQ(Random::GetState(), state);
    Random::Value();
    EXPECT_EQ(first.m_SectorID, "RAND_FF");
    EXPECT_EQ(SectorGenerator::Generate(layout, 4, 255)->SaveToString(), first.SaveToString());
    EXPECT_FALSE(SectorGenerator::Generate({}, 4, 255));
}

TEST_F(SectorLoading, EveryKindOfLineBreakEndsOneSectorAndAnEmptyLineKeepsTheIndicesAfterIt) {
    for (const char* breaks : {"\n", "\r\n", "\r"}) {
        // With "\n" this makes "a\n\nb\n". The empty second line stays, because dropping it would
        // move b from index 2 to 1, while the closing break adds no entry. "\r\n" has to count as
        // one break, or extra empty entries would appear.
        const QString text = QString("a%1%1b%1").arg(breaks);
        EXPECT_EQ(SpaceMapEditorTools::SplitSectorLines(text), (QStringList{"a", "", "b"}))
            << text.toStdString();
    }
    EXPECT_EQ(SpaceMapEditorTools::SplitSectorLines("a"), QStringList{"a"});
    EXPECT_EQ(SpaceMapEditorTools::SplitSectorLines(""), QStringList{});
}

TEST_F(SectorLoading, AnUnplayableSectorIsLoggedWithWhatIsWrongWithIt) {
    OpenMap();
    QStringList lines;
    const QObject listener;
    Log::OnLine.Subscribe(&listener, [&](Log::Level, const QString& line) { lines.append(line); });
    // The first text has a field of the wrong type; the second is well formed but has no wormhole
    // to start from.
    EXPECT_FALSE(SpaceMapEditorTools::instance->LoadSectorFromJSON(R"({"m_SectorID": 5})"));
    EXPECT_FALSE(SpaceMapEditorTools::instance->LoadSectorFromJSON(R"({"m_SpaceObjectListMaster": []})"));
    const QString warnings = lines.join('\n');
    EXPECT_TRUE(warnings.contains("m_SectorID: expected a text, not 5")) << warnings.toStdString();
    EXPECT_TRUE(warnings.contains("expected a starting wormhole")) << warnings.toStdString();
}

/// A template is no playable sector: read as one, each of its faults is a content error with file and line.
TEST_F(SectorLoading, AHandMadeSectorIsCheckedAsItIsRead) {
    SpaceMapEditorTools::sSectorFilePath = "SpaceMap/TemplateSectors";
    EXPECT_FALSE(SpaceMapEditorTools::GetSectorAsJSONStringByIndex(0).isEmpty());
    const QString errors = TakeErrors().join('\n');
    // Lines count from 1 but list positions from 0, so this path names the third object of the
    // first line.
    EXPECT_TRUE(
        errors.contains("data/SpaceMap/TemplateSectors.jsonl line 1: m_SpaceObjectListMaster.2.missionTasks: "
                        "expected a task, not {"))
        << errors.toStdString();
}

/// Kinds may be written by name, too.
TEST_F(SectorLoading, AnObjectWhoseNameIsUnsetOrHasNoWordsIsGivenAName) {
    MapRecord().m_CurrentSectorAsString = R"({"m_SpaceObjectListMaster": [
        {"sObjType": 1, "startingWormhole": true, "uniqueID": "W", "objNameIndices": {"x": 0, "y": 0, "z": 0}},
        {"sObjType": "AsteroidField", "uniqueID": "A", "objNameIndices": {"x": 0, "y": 0, "z": -1}}]})";
    OpenMap();
    for (const char* id : {"W", "A"}) {
        EXPECT_GT(At(id)->GetSpaceObjectNameIndices().x, 0) << id;
        EXPECT_GT(At(id)->GetSpaceObjectNameIndices().z, 0) << id;
        EXPECT_FALSE(At(id)->GetSpaceObjectName().contains('@')) << id;
    }
}

TEST_F(SectorLoading, ALaneIsDrawnByWhatItsEndsShow) {
    OpenMap();
    using enum ESpaceObjectState;
    struct Case {
        ESpaceObjectState start, end;
        bool isColony, drawn, open;
    };
    // The lane that starts at the first planet.
    SpaceObject* planet = At("FirstPlanetSector1");
    const QList<LineConnector*> lanes = planet->GetOutGoingLines();
    const auto found = std::ranges::find(lanes, planet, &LineConnector::GetStart);
    ASSERT_NE(found, lanes.end());
    LineConnector* lane = *found;
    SpaceObject* other = lane->GetEnd();
    // A discovered start shows its lane to an undiscovered end, in the default material once the
    // start is completed. A hidden end shows no lane unless the start has a colony. The colony
    // case stands last because the save added for it isn't taken back and would carry over into
    // later cases.
    for (const Case& c :
         {Case{Discovered, Undiscovered, false, true, false},
          Case{Completed, Undiscovered, false, true, true}, Case{Discovered, Hidden, false, false, false},
          Case{Undiscovered, Undiscovered, false, false, false},
          Case{Discovered, Hidden, true, true, true}}) {
        Put(*planet, c.start);
        Put(*other, c.end);
        if (c.isColony) {
            SaveGame::saveGame->AddActivePlanetSave(planet->m_UniqueID, false);
        }
        lane->UpdateLineStatus();
        SCOPED_TRACE(QString("%1 to %2, colony %3")
                         .arg(EnumName(c.start), EnumName(c.end))
                         .arg(c.isColony)
                         .toStdString());
        EXPECT_EQ(lane->m_thisLine->IsEnabled(), c.drawn);
        if (c.drawn) {
            EXPECT_EQ(lane->m_thisLine->material == lane->m_DefaultMaterial, c.open);
        }
    }
}

// From the origin the objects lie 3 away along y and 4 away along z. Index -1 leaves none out, so
// the closest is at 3, less than the 3.5 asked for. Index 0 skips the first, and 4 is enough;
// ignoring z would put the second at distance 0. Without objects the distance is -1.
TEST_F(SectorLoading, RoomIsMeasuredToEveryOtherObject) {
    SectorData sector;
    EXPECT_EQ(SectorGenerator::HasMinDistance(sector, -1, {}, 3.5f).closestDistance, -1);
    sector.m_SpaceObjectListMaster = {{.objNameIndices = {1, 1, 7}, .transformPos = {0, 3, 0}},
                                      {.objNameIndices = {1, 1, 8}, .transformPos = {0, 0, 4}}};
    const SectorGenerator::Room near = SectorGenerator::HasMinDistance(sector, -1, {}, 3.5f);
    EXPECT_FALSE(near.hasMinDistance);
    EXPECT_FLOAT_EQ(near.closestDistance, 3);
    EXPECT_EQ(near.closestObjectName, Database::GetSpaceObjectNameFromIndices({1, 1, 7}));
    const SectorGenerator::Room skipped = SectorGenerator::HasMinDistance(sector, 0, {}, 3.5f);
    EXPECT_TRUE(skipped.hasMinDistance) << "measured in three dimensions";
    EXPECT_FLOAT_EQ(skipped.closestDistance, 4);
}

TEST_F(SectorLoading, ASectorWhoseMissionTemplatesAllFailIsStillMadeByItsSeedAlone) {
    // No template suits a sector that every template has passed.
    auto& templates = const_cast<QList<MissionGoalTemplate>&>(MissionGoalGenerator::GetAllTemplates());
    const QList<MissionGoalTemplate> kept = templates;
    // The list is the one the generator itself reads, so the change must be undone on each way out
    // of the test. The copy is declared before the guard and thus still exists when the guard
    // runs.
    const auto restore = qScopeGuard([&] { templates = kept; });
    for (MissionGoalTemplate& pattern : templates) {
        pattern.m_MaxSector_Use = true;
        // An index from 0 up lies above a maximum of -1, so index 4 rules out each template.
        pattern.m_MaxSector = -1;
    }
    const SectorData layout =
        *SectorData::LoadFromString(SpaceMapEditorTools::GetSectorAsJSONStringByIndex(3));
    const QString first = SectorGenerator::Generate(layout, 4, 255)->SaveToString();
    Random::Value();
    EXPECT_EQ(SectorGenerator::Generate(layout, 4, 255)->SaveToString(), first);
    TakeErrors();
}

TEST_F(SectorLoading, GeneratedRequirementsGrowWithThePlanetsAndTheSector) {
    // A row holds planets, sector index, required task value and amount of the first sector
    // reward. Five planets at index 4 require 3 and give 10; twelve at index 30 require 9 and give
    // 15.
    for (const auto [planets, sectorIndex, required, cells] :
         {std::array{5, 4, 3, 10}, std::array{10, 21, 8, 10}, std::array{12, 30, 9, 15}}) {
        SectorData sector;
        sector.m_SpaceObjectListMaster.assign(static_cast<size_t>(planets),
                                              {.sObjType = ESpaceObjectTypes::Planet});
        const SectorRequirements requirements =
            SectorGenerator::GenerateSectorRequirements(sector, sectorIndex);
        EXPECT_EQ(requirements.m_TaskValue, required);
        EXPECT_EQ(requirements.m_SectorRewards[0].m_Amount, cells);
    }
}

}  // namespace

/// The game service pays a planet's or a sector's rewards only as far as the sector files give them; whatever
/// the hand-made sectors and generation give, it must pay.
TEST_F(SectorLoading, TheServicePaysEveryRewardThatTheSectorsGive) {
    const Economy economy = Economy::Read(Content::Path("data/economy.json"));
    const SectorRewards& service = economy.sectors.value();
    // Gives the id under which the service pays a kind of reward, or nothing for a kind without an
    // inventory type, which is then not checked.
    const auto paidKind = [&](EMissionRewardType kind) -> std::optional<QString> {
        if (MissionGoals::ConvertRewardTypeToInventoryType(kind) == EITemType::None) {
            return std::nullopt;
        }
        return kind == EMissionRewardType::VirtualCurrency ? QString(Economy::CURRENCY)
                                                           : economy.FindReward(EnumName(kind))->id;
    };
    // The service's figure is an upper bound: it may exceed the reward but not fall short. With
    // factor 2, a planet reward of 10 needs an entry of at least 20; sector rewards are checked
    // with factor 1.
    const auto expectPays = [&](const SectorRewards::Amounts& most, const RewardData& reward, int factor,
                                const QString& where) {
        if (const auto id = paidKind(reward.m_RewardType)) {
            EXPECT_GE(most.value(*id), reward.m_RewardValue * factor)
                << where.toStdString() << ' ' << id->toStdString();
        }
    };
    const auto expectSectorPays = [&](const SectorData& sector, int index, const QString& where) {
        // Holds the template of the planet before. For the first planet value_or() falls back to
        // its own template, so the comparison holds; later planets must match.
        std::optional<int> layout;
        for (const SectorData::SObjData& object : sector.m_SpaceObjectListMaster) {
            if (object.sObjType != ESpaceObjectTypes::Planet || object.objName == "CameraPositionHelper") {
                continue;
            }
            const QString planet = where + ':' + object.uniqueID;
            const auto most = service.OfPlanet(index, object.uniqueID);
            // A failed ASSERT leaves this lambda but not the test, so the remaining sectors are
            // still checked.
            ASSERT_TRUE(most) << planet.toStdString();
            for (const RewardData& reward :
                 {object.missionRewards.m_Reward1, object.missionRewards.m_Reward2}) {
                expectPays(*most, reward, 2, planet);
            }
            EXPECT_EQ(service.TemplateOf(index, object.uniqueID),
                      layout.value_or(service.TemplateOf(index, object.uniqueID)))
                << planet.toStdString() << ": one sector's planets are of one template";
            layout = service.TemplateOf(index, object.uniqueID);
        }
        for (const SectorRequirements::SectorReward& reward : sector.m_Requirements.m_SectorRewards) {
            expectPays(service.OfSector(index), {reward.m_Reward, reward.m_Amount}, 1, where);
        }
    };

    for (int index = 0; index < service.HandMadeCount(); ++index) {
        const auto sector =
            SectorData::LoadFromString(SpaceMapEditorTools::GetSectorAsJSONStringByIndex(index));
        ASSERT_TRUE(sector) << index;
        expectSectorPays(*sector, index, QString("hand-made %1").arg(index));
    }
    const QStringList templates =
        Content::ReadText("data/SpaceMap/TemplateSectors.jsonl").split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(templates.isEmpty());
    for (const QString& line : templates) {
        const SectorData layout = *SectorData::LoadFromString(line);
        // HandMadeCount() is the first index past the hand-made sectors. With two later ones and
        // twelve seeds, each template yields 36 sectors.
        for (const int index : {service.HandMadeCount(), 37, 250}) {
            for (int seed = 0; seed < 12; ++seed) {
                const auto sector = SectorGenerator::Generate(layout, index, seed);
                ASSERT_TRUE(sector) << layout.m_SectorID.toStdString();
                expectSectorPays(*sector, index,
                                 QString("%1 %2 %3").arg(layout.m_SectorID).arg(index).arg(seed));
            }
        }
    }
    // An unknown planet must get no amounts, at a hand-made index as well as past them.
    EXPECT_FALSE(service.OfPlanet(0, "NoSuchPlanet"));
    EXPECT_FALSE(service.OfPlanet(service.HandMadeCount(), "NoSuchPlanet"));
}
