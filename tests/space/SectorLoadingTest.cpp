#include <QScopedValueRollback>

#include "platform/scene/Random.h"
#include "space/sector/Sector.h"
#include "space/sector/SectorAuthoring.h"
#include "space/sector/SectorGenerator.h"
#include "tests/space/SpaceTest.h"

using namespace space;

namespace {

class SectorLoading : public SpaceTest {};

TEST_F(SectorLoading, AnUnreadableSavedSectorIsMadeAnewWithoutLosingProgress) {
    for (const char* text :
         {"{\"m_SpaceObjectListMaster\":[", "[]", "{}", "{\"m_SpaceObjectListMaster\":7}"}) {
        SpaceMap::DeleteSpaceMap();
        RunFrames(1);
        MapRecord().m_CurrentSectorIndex = 1;
        MapRecord().m_CurrentSectorAsString = text;
        MapRecord().m_ShipLocation = "Nowhere";
        MapRecord().SetSpaceObjectData("FirstPlanetSector2", static_cast<int>(ESpaceObjectState::Completed));
        MapRecord().SetSpaceObjectData("SecondPlanetSector2", 99);
        OpenMap();
        EXPECT_EQ(MapRecord().m_CurrentSectorIndex, 1) << text;
        EXPECT_TRUE(At("FirstPlanetSector2")->IsCompleted());
        EXPECT_TRUE(At("SecondPlanetSector2")->IsHidden());
        EXPECT_TRUE(SpaceMap::IsColonyShipAtObject(At("StartWormholeSector2")));
    }
}

TEST_F(SectorLoading, FaultyObjectsAndLinesAreReportedAndTheRestLoads) {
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

TEST_F(SectorLoading, AJumpFromTheLastHandMadeSectorGivesUpColoniesAndGeneratesTheNext) {
    MapRecord().m_CurrentSectorIndex = SpaceMapEditorTools::GetSectorCount() - 1;
    MapRecord().m_CurrentSectorAsString =
        SpaceMapEditorTools::MakeSectorText(MapRecord().m_CurrentSectorIndex);
    OpenMap();
    SaveGame::saveGame->AddActivePlanetSave("FirstPlanetSector4", false);
    MapRecord().SetCompletedPlanetStats("SecondPlanetSector4", {.xpGained = 1});
    Ship().TravelToPlanet(At("FirstPlanetSector4"));

    SpaceMapEditorTools::instance->LoadNewSector();
    RunFrames(2);
    const QString id = SpaceMap::Instance->m_Sector->m_SectorID;
    EXPECT_TRUE(id.startsWith("RAND_"));
    EXPECT_EQ(MapRecord().m_CurrentSectorIndex, SpaceMapEditorTools::GetSectorCount());
    EXPECT_EQ(SaveGame::saveGame->GetActivePlanetSavesCount(), 0);
    EXPECT_EQ(MapRecord().GetCompletedPlanetCountInCurrentSector(), 0);
    EXPECT_TRUE(Ship().IsOrbiting());
    OpenMap();
    EXPECT_EQ(SpaceMap::Instance->m_Sector->m_SectorID, id);
}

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
    SectorAuthoring::ReplaceSpaceObject(
        At("SecondPlanetSector1"),
        SectorAuthoring::CreateDummySpaceObject(ESpaceObjectTypes::SpaceStation, {-7, 47, 0}, "Depot"));
    const QString edited = SectorAuthoring::CreateFromSector(sector).SaveToString();

    MapRecord().m_CurrentSectorAsString = edited;
    OpenMap();
    EXPECT_EQ(At("Depot")->GetConnectedSpaceObjects(),
              (QList{At("FirstPlanetSector1"), At("ThirdPlanetSector1")}));
    EXPECT_TRUE(At("AsteroidFieldSector1")->GetOutGoingLines().isEmpty());
    EXPECT_EQ(SectorAuthoring::CreateFromSector(*SpaceMap::Instance->m_Sector).SaveToString(), edited);
}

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

TEST_F(SectorLoading, GeneratedRequirementsGrowWithThePlanetsAndTheSector) {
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
