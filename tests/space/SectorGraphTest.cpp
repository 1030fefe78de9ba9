/*
 * Tests the sector map as a graph of space objects joined by lanes, and the record it is saved in.
 * The SectorGraph fixture stores GRAPH as the current sector, opens the map and keeps what was
 * logged meanwhile; its tests then ask the live Sector for objects, neighbours and lanes. States
 * are changed either through an object's setters, which spread to neighbours, or by writing a
 * record and calling LoadData, which does not. The last test needs no map and takes a SectorData
 * from text to object and back.
 */
#include <QCoreApplication>

#include "platform/render/LineRenderer.h"
#include "platform/text/Log.h"
#include "space/objects/Planet.h"
#include "space/objects/Wormhole.h"
#include "space/sector/LineConnector.h"
#include "space/sector/Sector.h"
#include "tests/space/SpaceTest.h"

using namespace space;

namespace {

/// A small sector with one of each kind, records that leave fields out, and lanes that meet the edge cases:
/// two lanes between P and Q, and X and Y on the same spot.
const char* const GRAPH = R"({"m_SpaceObjectListMaster": [
    {"sObjType": 1, "startingWormhole": true, "uniqueID": "W", "objNameIndices": {"x": 1, "y": 1, "z": 1},
     "transformPos": {"x": 0, "y": 0, "z": 5}},
    {"sObjType": 2, "uniqueID": "P", "objNameIndices": {"x": 1, "y": 2, "z": 2}, "transformPos": {"x": 30, "y": 0},
     "missionTasks": {"Task1": {"TaskType": 1, "Amount": 10}},
     "missionRewards": {"m_Reward1": {"m_RewardType": 1, "m_RewardValue": 5}}},
    {"sObjType": 2, "uniqueID": "Q", "objNameIndices": {"x": 0, "y": 0, "z": 0}, "transformPos": {"x": 30, "y": 30},
     "generationParams": {"m_Climate": 0}, "missionTasks": {"Task2": {"TaskType": 13, "Amount": 4}},
     "missionRewards": {"m_Reward2": {"m_RewardType": 12, "m_RewardValue": 1}}},
    {"sObjType": 3, "uniqueID": "A", "transformPos": {"x": 0, "y": 30}},
    {"sObjType": 4, "uniqueID": "S", "transformPos": {"x": 60, "y": 0}, "objNameIndices": {"x": 2, "y": 1, "z": 3}},
    {"sObjType": 1, "uniqueID": "X", "transformPos": {"x": 60, "y": 30}, "objNameIndices": {"x": 2, "y": 2, "z": 4}},
    {"sObjType": 1, "uniqueID": "Y", "isJumpable": false, "transformPos": {"x": 60, "y": 30},
     "helperPos": {"x": 0, "y": 0, "z": 0}, "objNameIndices": {"x": 2, "y": 2, "z": 5}},
    {"sObjType": 2, "uniqueID": "C", "objName": "CameraPositionHelper", "objNameIndices": {"x": -1, "y": -1, "z": -1},
     "transformPos": {"x": 90, "y": 90}},
    {"sObjType": 2, "transformPos": {"x": 90, "y": 0}, "objNameIndices": {"x": 3, "y": 1, "z": 6}},
    {"sObjType": 2, "transformPos": {"x": 120, "y": 0}, "objNameIndices": {"x": 3, "y": 1, "z": 7}}],
  "m_LineConnectorsMaster": [{"start_ID": "W", "end_ID": "P"}, {"start_ID": "P", "end_ID": "Q"},
    {"start_ID": "Q", "end_ID": "P"}, {"start_ID": "Q", "end_ID": "A"}, {"start_ID": "P", "end_ID": "S"},
    {"start_ID": "S", "end_ID": "X"}, {"start_ID": "X", "end_ID": "Y"}]})";

// Each test starts with a newly opened map on which the ship is at W. In GRAPH the chain W, P, Q,
// A branches at P to S, X and Y, while C and two planets without ids have no lanes.
class SectorGraph : public SpaceTest {
protected:
    // The order matters: the listener has to be in place before the map opens to catch its
    // messages, and the sector and the ship's place have to be in the record before OpenMap reads
    // them. What was logged up to here goes to m_Errors, so m_Log starts empty for the test
    // itself.
    SectorGraph() {
        Log::OnLine.Subscribe(&m_Listener, [this](Log::Level, const QString& line) { m_Log.append(line); });
        MapRecord().m_CurrentSectorAsString = GRAPH;
        MapRecord().m_ShipLocation = "W";
        OpenMap();
        TakeErrors();
        m_Errors = TakeLog();
    }

    // Lets waiting events run first, so that lines still in the queue arrive, then hands out the
    // lines and empties the log. A second call therefore returns only what came after the first.
    QString TakeLog() {
        QCoreApplication::processEvents();
        return std::exchange(m_Log, {}).join('\n');
    }

    // Reads the open map, so it can be used only after OpenMap has run.
    static Sector& Graph() { return *SpaceMap::Instance->m_Sector; }
    static QStringList Ids(const QList<SpaceObject*>& objects) {
        QStringList ids;
        for (const SpaceObject* object : objects) {
            ids << object->m_UniqueID;
        }
        return ids;
    }
    // The direction counts: P to Q and Q to P are two different lanes in GRAPH. Returns null when
    // there is none.
    static LineConnector* Lane(const QString& start, const QString& end) {
        for (LineConnector* line : Graph().GetAllConnections()) {
            if (line->GetStart()->m_UniqueID == start && line->GetEnd()->m_UniqueID == end) {
                return line;
            }
        }
        return nullptr;
    }

    QObject m_Listener;
    // Lines logged since the last TakeLog.
    QStringList m_Log;
    // Set once, in the constructor, with what was logged while the map was opened.
    QString m_Errors;
};

TEST_F(SectorGraph, ObjectsAreMadeFromTheirRecordsWithTheDefaultsOfWhatIsLeftOut) {
    const QList<SpaceObject*> objects = Graph().GetAllSpaceObjects();
    ASSERT_EQ(objects.size(), 10);
    EXPECT_EQ(Ids(objects.mid(0, 8)), (QStringList{"W", "P", "Q", "A", "S", "X", "Y", "C"}))
        << "record order";
    // Objects without an id in their record get consecutive hexadecimal numbers. Text that is not
    // such a number would read as 0 on both sides and fail here.
    EXPECT_EQ(objects[8]->m_UniqueID.toUInt(nullptr, 16) + 1, objects[9]->m_UniqueID.toUInt(nullptr, 16))
        << "made ids";
    // P, Q, C and the two planets without ids.
    EXPECT_EQ(Graph().GetSpaceObjectCount(ESpaceObjectTypes::Planet), 5);

    // The record of W says z is 5, and this is dropped.
    EXPECT_EQ(At("W")->GetPosition().z(), 0) << "an object lies in the map's plane";
    EXPECT_EQ(At("W")->GetSpaceObjectState(), ESpaceObjectState::Completed);
    EXPECT_EQ(At("P")->GetSpaceObjectState(), ESpaceObjectState::Undiscovered) << "the start's neighbour";
    // Q is two lanes away from the start, and opening the map reveals only direct neighbours.
    EXPECT_EQ(At("Q")->GetSpaceObjectState(), ESpaceObjectState::Hidden);

    // Names: set, left out, unset, and the camera helper's.
    EXPECT_EQ(At("P")->GetSpaceObjectNameIndices(), (NameIndices{1, 2, 2}));
    // A has no name in its record and must be given one, not keep the marker for unnamed objects.
    EXPECT_NE(At("A")->GetSpaceObjectNameIndices(), SectorData::UNNAMED_OBJECT);
    EXPECT_GT(At("A")->GetSpaceObjectNameIndices().x, 0);
    EXPECT_NE(At("Q")->GetSpaceObjectNameIndices(), NameIndices{}) << "(0, 0, 0) names nothing";
    EXPECT_GT(At("Q")->GetSpaceObjectNameIndices().z, 0);
    EXPECT_FALSE(At("Q")->GetSpaceObjectName().contains('@'));
    EXPECT_EQ(At("C")->GetSpaceObjectName(), "CameraPositionHelper");

    // A climate of None is a jungle; only planets without a mission or a reward get the fallback.
    auto* q = qobject_cast<Planet*>(At("Q"));
    EXPECT_EQ(q->Climate(), EPlanetClimate::Tropical);
    EXPECT_TRUE(m_Errors.contains("Climate type of planet it None! Defaulting to Tropical Jungle planet!"));
    EXPECT_EQ(q->m_MissionTasks.Task2.TaskType, EMissionGoalTypes::Colonists);
    // The two come from the planets without ids. P and Q have missions and rewards of their own,
    // and the camera helper must not be counted though its record is of the planet type.
    EXPECT_EQ(m_Errors.count("[MISSION] No mission found"), 2) << m_Errors.toStdString();
    EXPECT_EQ(m_Errors.count("[MISSION] No rewards for mission"), 2);
    EXPECT_FALSE(m_Errors.contains("CameraPositionHelper"));
    // One of the planets without an id, whose record holds neither mission nor reward, so that the
    // values below are the fallback.
    const auto* made = qobject_cast<Planet*>(objects[9]);
    EXPECT_EQ(made->m_MissionRewards.m_Reward1.m_RewardType, EMissionRewardType::CashContainer);
    EXPECT_EQ(made->m_MissionRewards.m_Reward1.m_RewardValue, 2);
    EXPECT_EQ(made->m_MissionRewards.GetRewardsCount(), 1);

    // Wormholes: the left-out side lies 3 to the left and is pushed out to 12; one on the spot stays there.
    auto* x = qobject_cast<Wormhole*>(At("X"));
    auto* y = qobject_cast<Wormhole*>(At("Y"));
    // X is at x 60 and leaves its side out, so it ends up at 60 - 12 = 48. Y has a side of (0, 0,
    // 0), which gives no direction to be pushed in, and stays at 60.
    EXPECT_EQ(x->GetInOutPoint(), QVector3D(48, 30, 0));
    EXPECT_EQ(y->GetInOutPoint(), QVector3D(60, 30, 0));
    EXPECT_EQ(Graph().GetJumpableWormholes(), QList{x}) << "neither the start nor a closed one";
    EXPECT_EQ(Graph().GetStartingWormhole(), At("W"));
}

TEST_F(SectorGraph, TheGraphIsAskedByIdAndByNeighbour) {
    // A neighbour is listed once however many lanes lead to it: P has four lanes but three
    // neighbours.
    EXPECT_EQ(Ids(Graph().GetConnectedSpaceObjects(At("P"))), (QStringList{"W", "Q", "S"}));
    EXPECT_EQ(Graph().GetConnectionsForSpaceObject(At("P")).size(), 4) << "both lanes to Q are kept";
    EXPECT_TRUE(Graph().HasSpaceObjectWithID("P"));
    EXPECT_FALSE(Graph().HasSpaceObjectWithID("p")) << "ids are compared exactly";
    for (const char* id : {"", "Nowhere"}) {
        // An empty or unknown id gives null and a warning in the log, not a failure.
        EXPECT_EQ(Graph().GetSpaceObjectByID(id), nullptr);
    }
    const QString warnings = TakeLog();
    EXPECT_TRUE(warnings.contains("Space Object ID cannot be empty"));
    EXPECT_TRUE(warnings.contains("A Space Object with the ID Nowhere does not exist."));

    // Named from Q to P, yet it also removes the lane that was recorded from P to Q.
    Graph().RemoveConnectionFromTo(At("Q"), At("P"));
    EXPECT_EQ(Ids(Graph().GetConnectedSpaceObjects(At("P"))), (QStringList{"W", "S"}))
        << "both ways, both lanes";
    // Removing an object takes its lanes with it, here those to P and to X.
    Graph().RemoveSpaceObject(At("S"));
    EXPECT_EQ(Ids(Graph().GetConnectedSpaceObjects(At("X"))), QStringList{"Y"});
    // Of the seven lanes two went with the connection and two with S, which leaves W to P, Q to A
    // and X to Y.
    EXPECT_EQ(Graph().GetAllConnections().size(), 3);
}

TEST_F(SectorGraph, StatesSpreadOnlyToWhatIsNotYetKnown) {
    using enum ESpaceObjectState;
    // What is done and to which object, then the states expected afterwards of P, Q, A and S.
    struct Case {
        const char* act;
        const char* on;
        ESpaceObjectState p, q, a, s;
    };
    // The rows build on each other, so their order must be kept. Discovering P lifts Q and S from
    // hidden to undiscovered but not A, which is two lanes away. Completing Q reveals A and leaves
    // P discovered. Hiding P changes no neighbour, and discovering S then brings P back to
    // undiscovered.
    for (const Case& c : {
             Case{"discover", "P", Discovered, Undiscovered, Hidden, Undiscovered},
             Case{"complete", "Q", Discovered, Completed, Undiscovered, Undiscovered},
             Case{"hide", "P", Hidden, Completed, Undiscovered, Undiscovered},
             Case{"discover", "S", Undiscovered, Completed, Undiscovered, Discovered},
             Case{"undiscover", "S", Undiscovered, Completed, Undiscovered, Undiscovered},
         }) {
        SpaceObject* object = At(c.on);
        const QString act = c.act;
        if (act == "discover") {
            object->SetDiscovered(true);
        } else if (act == "undiscover") {
            object->SetDiscovered(false);
        } else if (act == "complete") {
            object->SetCompleted();
        } else {
            object->SetHidden();
        }
        SCOPED_TRACE(act.toStdString() + " " + c.on);
        EXPECT_EQ(At("P")->GetSpaceObjectState(), c.p);
        EXPECT_EQ(At("Q")->GetSpaceObjectState(), c.q);
        EXPECT_EQ(At("A")->GetSpaceObjectState(), c.a);
        EXPECT_EQ(At("S")->GetSpaceObjectState(), c.s);
    }
    // A station counts as done once it is seen.
    At("S")->SetDiscovered(true);
    EXPECT_TRUE(At("S")->IsCompleted());
    At("S")->SetDiscovered(false);
    // Being done follows from being seen, so it is lost again along with the discovery.
    EXPECT_FALSE(At("S")->IsCompleted());
}

TEST_F(SectorGraph, ASavedStateIsTakenOnlyWhenItNamesOne) {
    using enum ESpaceObjectState;
    // The numbers 0, 2 and 3 stand for hidden, discovered and completed. The others, below and
    // above the range, name no state and must leave the object as it was.
    for (const auto& [saved, expected] :
         {std::pair{3, Completed}, std::pair{0, Hidden}, std::pair{2, Discovered}, std::pair{-1, Discovered},
          std::pair{4, Discovered}, std::pair{99, Discovered}}) {
        // Starts every round from discovered, so that an ignored value shows as that and not as
        // the result of the round before.
        At("Q")->SetDiscovered(true);
        MapRecord().SetSpaceObjectData("Q", saved);
        At("Q")->LoadData();
        EXPECT_EQ(At("Q")->GetSpaceObjectState(), expected) << saved;
    }
    At("A")->SetDiscovered(true);
    At("A")->SaveData();
    // Discovered is written as 2, the number that LoadData takes above.
    EXPECT_EQ(MapRecord().GetSpaceObjectData("A").m_State, 2);
}

TEST_F(SectorGraph, ALaneEndsShortOfEachObjectUnlessItsEndsMeet) {
    // W and P are 30 apart, and the lane stops 6.1605 short of each, so it runs from x 6.1605 to
    // 23.8395.
    EXPECT_EQ(Lane("W", "P")->m_thisLine->Points(),
              (std::vector<QVector3D>{{6.1605f, 0, 0}, {30 - 6.1605f, 0, 0}}));
    // X and Y share one spot, so there is no direction along which to shorten the lane, and both
    // of its points stay there.
    EXPECT_EQ(Lane("X", "Y")->m_thisLine->Points(), (std::vector<QVector3D>{{60, 30, 0}, {60, 30, 0}}));
}

TEST_F(SectorGraph, ALaneIsOpenFromAColonyAndToADoneOrProspectableObject) {
    using enum ESpaceObjectState;
    // The setting of both ends of a lane, then whether its line is shown and whether it is shown
    // as open.
    struct Case {
        const char *start, *end;
        ESpaceObjectState startState, endState;
        bool startIsColony, endIsColony, drawn, open;
    };
    // A colony at the start opens the lane even when both ends are hidden, while a completed start
    // without one does not even show a lane to a hidden end. A lane from a discovered object to an
    // undiscovered one is drawn but not open. The rows that end at A and S show that an
    // undiscovered start does not close a lane to a discovered end.
    for (const Case& c : {
             Case{"P", "Q", Discovered, Discovered, false, false, true, true},
             Case{"P", "Q", Discovered, Undiscovered, false, false, true, false},
             Case{"P", "Q", Undiscovered, Undiscovered, false, false, false, false},
             Case{"P", "Q", Completed, Hidden, false, false, false, false},
             Case{"P", "Q", Undiscovered, Discovered, false, true, true, true},
             Case{"P", "Q", Hidden, Hidden, true, false, true, true},
             Case{"Q", "A", Discovered, Undiscovered, false, false, true, false},
             Case{"Q", "A", Undiscovered, Discovered, false, false, true, true},
             Case{"P", "S", Undiscovered, Discovered, false, false, true, true},
         }) {
        // Without this the colonies of earlier rows would remain and open lanes that should be
        // closed.
        SaveGame::saveGame->DeleteAllActivePlanetSaves();
        for (const auto& [id, state, colony] : {std::tuple{c.start, c.startState, c.startIsColony},
                                                std::tuple{c.end, c.endState, c.endIsColony}}) {
            SpaceObject* object = At(id);
            if (colony) {
                SaveGame::saveGame->AddActivePlanetSave(id, false);
            }
            // Set without spreading, as a restored save does.
            MapRecord().SetSpaceObjectData(id, static_cast<int>(state));
            object->LoadData();
        }
        LineConnector* lane = Lane(c.start, c.end);
        // Called by hand after both ends are loaded, so that the line reflects the two new states
        // together.
        lane->UpdateLineStatus();
        SCOPED_TRACE(QString("%1 %2 to %3 %4")
                         .arg(c.start, EnumName(c.startState), c.end, EnumName(c.endState))
                         .toStdString());
        EXPECT_EQ(lane->m_thisLine->IsEnabled(), c.drawn);
        if (c.drawn) {
            // An open lane is recognised by the default material. A lane that is not drawn is not
            // asked for it.
            EXPECT_EQ(lane->m_thisLine->material == lane->m_DefaultMaterial, c.open);
        }
    }
}

TEST_F(SectorGraph, RequirementsAreValidWithAKindANumberAndAReward) {
    using Kind = SectorRequirements::ESectorRequirements;
    using enum EMissionRewardType;
    // Valid tells whether the requirement itself makes sense, met whether the player has done
    // enough. They are independent, as the rows show.
    struct Case {
        Kind kind;
        int value;
        EMissionRewardType first, second;
        int completed;
        bool valid, met;
        const char* description;
    };
    const QString planets = Text("@S_Planets");
    // With 7 planets done of 5 the text stops at "5 / 5". One reward in either place is enough, as
    // the second row shows. The third has no reward and the fourth asks for 0 planets, so both are
    // invalid, yet both count as met because the number is reached. A kind of None is neither
    // valid nor met.
    for (const Case& c : {
             Case{Kind::CompletedPlanetCount, 5, VirtualCurrency, None, 7, true, true, "5 / 5"},
             Case{Kind::CompletedPlanetCount, 5, None, TimeOrb, 3, true, false, "3 / 5"},
             Case{Kind::CompletedPlanetCount, 1, None, None, 1, false, true, "1 / 1"},
             Case{Kind::CompletedPlanetCount, 0, VirtualCurrency, None, 0, false, true, "0 / 0"},
             Case{Kind::CompletedPlanetCount, 12000, VirtualCurrency, None, 0, true, false, "0 / 12000"},
             Case{Kind::None, 5, VirtualCurrency, None, 9, false, false, "5"},
         }) {
        // Clears the records, so that the planets completed in the row before do not add to this
        // row's count.
        MapRecord().m_SpaceObjData.clear();
        for (int index = 0; index < c.completed; ++index) {
            MapRecord().SetCompletedPlanetStats("Done" + QString::number(index), {.xpGained = 1});
        }
        SectorRequirements requirements;
        requirements.m_TaskType = c.kind;
        requirements.m_TaskValue = c.value;
        requirements.m_SectorRewards = {{{c.first, 10}, {c.second, 1}}};
        SCOPED_TRACE(c.description);
        EXPECT_EQ(requirements.AreRequirementsValid(), c.valid);
        EXPECT_EQ(requirements.AreRequirementsMet(), c.met);
        // With a kind of None there is nothing to count, so the text is the bare number without
        // the word for planets.
        EXPECT_EQ(requirements.GetRequirementsDescription(),
                  c.kind == Kind::None ? QString(c.description) : QString(c.description) + " " + planets);
    }
    EXPECT_TRUE(
        TakeLog().contains("Requirements for sector cannot be checked. Please implement task type of: None"));
    TakeErrors();
}

}  // namespace

namespace {

// The record here gives only a type, a comment and a position for its one planet, and a key that
// nobody knows at the top. Everything else checked first is therefore a default.
TEST(SectorRecord, UnknownKeysAreIgnoredMissingOnesTakeTheirDefaultsAndEveryFieldIsWrittenInOrder) {
    const std::optional<SectorData> read = SectorData::LoadFromString(
        R"({"later": 1, "m_SpaceObjectListMaster": [{"sObjType": 2, "comment": "x",
            "transformPos": {"x": 0.1, "y": -3.3333333, "z": 0}}], "m_SectorID": "S"})");
    ASSERT_TRUE(read);
    const SectorData::SObjData& planet = read->m_SpaceObjectListMaster.front();
    EXPECT_EQ(planet.objNameIndices, SectorData::UNNAMED_OBJECT);
    // This default is the side of a wormhole that lies 3 to the left, on which the position of X
    // above depends.
    EXPECT_EQ(planet.helperPos, QVector3D(-3, 0, 0));
    EXPECT_TRUE(planet.isJumpable);
    EXPECT_EQ(planet.accessibilityNavIndex, -1);
    EXPECT_EQ(planet.generationParams.m_Climate, EPlanetClimate::Tropical);
    EXPECT_EQ(planet.generationParams.m_OreProbability, 10);
    EXPECT_EQ(read->m_Requirements.m_SectorRewards[1].m_Reward, EMissionRewardType::None);
    EXPECT_EQ(read->m_SectorNameIndices, NameIndices{});

    const QString written = read->SaveToString();
    EXPECT_FALSE(written.contains('\n'));
    QStringList keys;
    for (const char* key : {"m_SpaceObjectListMaster",
                            "objName",
                            "objNameIndices",
                            "transformPos",
                            "helperPos",
                            "uniqueID",
                            "forceTutorialOnArrival",
                            "accessibilityNavIndex",
                            "sObjType",
                            "generationParams",
                            "m_Climate",
                            "m_NoLakes",
                            "m_Ring01",
                            "m_LakeProbabiliy",
                            "m_OceanFrequency",
                            "missionRewards",
                            "m_Reward1",
                            "missionTasks",
                            "Task1",
                            "isJumpable",
                            "startingWormhole",
                            "m_LineConnectorsMaster",
                            "m_SectorID",
                            "m_SectorNameIndices",
                            "m_Requirements",
                            "m_TaskType",
                            "m_SectorRewards"}) {
        // The quotes are part of the search, so "objName" cannot be found inside "objNameIndices".
        keys << QString("\"%1\"").arg(key);
    }
    qsizetype at = 0;
    for (const QString& key : keys) {
        // Searches from the place of the previous key, so a key written too early is not found and
        // gives -1, which fails the check below.
        const qsizetype found = written.indexOf(key, at);
        EXPECT_GE(found, at) << key.toStdString() << " in " << written.toStdString();
        // After a miss the position stays where it was, so the remaining keys are still checked in
        // order.
        at = std::max(at, found);
    }
    const std::optional<SectorData> again = SectorData::LoadFromString(written);
    ASSERT_TRUE(again);
    // The position has fractions such as -3.3333333, so this fails if writing rounds the numbers
    // too much.
    EXPECT_EQ(again->m_SpaceObjectListMaster.front().transformPos, planet.transformPos);
    // Writing what was read back must give the same text, so repeated saving does not change a
    // record.
    EXPECT_EQ(again->SaveToString(), written);
}

}  // namespace
