#include <QSet>

#include "foundation/Database.h"
#include "platform/text/Content.h"
#include "platform/text/EnumNames.h"
#include "progression/missions/MissionGoalGenerator.h"
#include "tests/space/SpaceTest.h"

using namespace space;

namespace {

using Object = SectorData::SObjData;

/// Strictly, so that a misspelt member is an error.
std::vector<SectorData> ReadFile(const QString& name) {
    std::vector<SectorData> sectors;
    for (const QString& line : Content::ReadText("data/SpaceMap/" + name + ".jsonl").trimmed().split('\n')) {
        SectorData& sector =
            sectors.emplace_back(Content::Read<SectorData>(ParseJson(line).value_or(Json()), name));
        std::erase_if(sector.m_SpaceObjectListMaster,
                      [](const Object& object) { return object.uniqueID == SectorData::CAMERA_HELPER; });
    }
    return sectors;
}

void ExpectSoundGraph(const SectorData& sector) {
    const std::vector<Object>& objects = sector.m_SpaceObjectListMaster;
    ASSERT_EQ(std::ranges::count(objects, true, &Object::startingWormhole), 1);
    EXPECT_TRUE(std::ranges::any_of(objects, [](const Object& object) {
        return object.sObjType == ESpaceObjectTypes::Wormhole && object.isJumpable &&
               !object.startingWormhole;
    }));

    QSet<QString> reached{std::ranges::find(objects, true, &Object::startingWormhole)->uniqueID};
    for (size_t round = 0; round < objects.size(); ++round) {
        for (const auto& [start, end] : sector.m_LineConnectorsMaster) {
            if (reached.contains(start) || reached.contains(end)) {
                reached << start << end;
            }
        }
    }
    QSet<QString> ids;
    for (const Object& object : objects) {
        ids << object.uniqueID;
        EXPECT_GE(object.accessibilityNavIndex, 0);
        EXPECT_GT(object.objNameIndices.z, 0);
    }
    EXPECT_EQ(reached, ids);
}

void ExpectPlayable(const SectorData& sector) {
    ExpectSoundGraph(sector);
    EXPECT_TRUE(sector.m_Requirements.AreRequirementsValid());
    EXPECT_LE(sector.m_Requirements.m_TaskValue, sector.GetObjectOfTypeCount(ESpaceObjectTypes::Planet));
    for (const Object& object : sector.m_SpaceObjectListMaster) {
        if (object.sObjType == ESpaceObjectTypes::Planet) {
            EXPECT_TRUE(object.missionTasks.HasValidTask() && object.missionRewards.GetRewardsCount() > 0)
                << qPrintable(object.uniqueID);
        }
    }
}

/// The whole supply chain of a product, from its raw materials on.
QList<EBuildingType> MakersOf(EResourceType product) {
    QList<EBuildingType> makers{Database::GetBuildingTypeForProduct(product)};
    for (const EResourceType ingredient : Database::GetIngredientsForProduct(product)) {
        makers << MakersOf(ingredient);
    }
    return makers;
}

QList<EBuildingType> BuildingsNeededFor(const MissionTaskData& task) {
    switch (task.TaskType) {
        case EMissionGoalTypes::BuildingsOfType: return {task.BuildingType};
        case EMissionGoalTypes::TradeportQuest: return {EBuildingType::TradePort};
        case EMissionGoalTypes::ProductInStorage:
        case EMissionGoalTypes::ProductSold: return MakersOf(task.ProductType);
        default: return {};
    }
}

bool IsBuildable(EBuildingType building) {
    using enum EBuildingType;
    static const QList<EBuildingType> FROM_THE_START{Residential, Storage, CommercialComplex, Farm,
                                                     OreExtractor};
    return FROM_THE_START.contains(building) || SaveGame::saveGame->unlockData->IsBuildingUnlocked(building);
}

void ExpectBuildable(const Object& object) {
    for (const MissionTaskData& task : {object.missionTasks.Task1, object.missionTasks.Task2}) {
        for (const EBuildingType building : BuildingsNeededFor(task)) {
            EXPECT_TRUE(IsBuildable(building))
                << qPrintable(object.uniqueID + " needs " + EnumName(building));
        }
    }
}

/// Whether the object can be reached from the starting wormhole without going through `avoided`.
bool IsReachableWithout(const SectorData& sector, const QString& avoided, const QString& object) {
    QSet<QString> reached{
        std::ranges::find(sector.m_SpaceObjectListMaster, true, &Object::startingWormhole)->uniqueID};
    for (qsizetype before = 0; before != reached.size();) {
        before = reached.size();
        for (const auto& [start, end] : sector.m_LineConnectorsMaster) {
            if (start != avoided && end != avoided && (reached.contains(start) || reached.contains(end))) {
                reached << start << end;
            }
        }
    }
    return reached.contains(object);
}

/// The planets that every way to the object leads through, so that their missions come first.
QList<const Object*> PlanetsBefore(const SectorData& sector, const QString& object) {
    QList<const Object*> before;
    for (const Object& planet : sector.m_SpaceObjectListMaster) {
        if (planet.sObjType == ESpaceObjectTypes::Planet && planet.uniqueID != object &&
            !IsReachableWithout(sector, planet.uniqueID, object)) {
            before << &planet;
        }
    }
    return before;
}

void Unlock(const QList<const Object*>& planets) {
    for (const Object* planet : planets) {
        if (const EBuildingType reward = planet->missionRewards.GetUnlockedBuilding();
            reward != EBuildingType::None) {
            SaveGame::saveGame->unlockData->UnlockBuilding(reward, true);
        }
    }
}

void SetPlayerLevel(int level) {
    PlayerRecord().m_XP = 50 * level * (level - 1);
}

class SectorContent : public SpaceTest {};

TEST_F(SectorContent, HandMadeSectorsArePlayableAndNoIdIsUsedTwice) {
    for (const char* file : {"SavedSectors1", "SavedSectors2"}) {
        std::vector<SectorData> sectors = ReadFile(file);
        std::ranges::for_each(sectors, ExpectPlayable);
        std::ranges::copy(ReadFile("TemplateSectors"), std::back_inserter(sectors));
        QStringList ids;
        for (const SectorData& sector : sectors) {
            std::ranges::transform(sector.m_SpaceObjectListMaster, std::back_inserter(ids),
                                   &Object::uniqueID);
        }
        EXPECT_EQ(ids.removeDuplicates(), 0);
    }
}

TEST_F(SectorContent, HandMadeMissionsAskOnlyForWhatEarlierOnesHaveUnlocked) {
    for (const SectorData& sector : ReadFile("SavedSectors2")) {
        // Within a sector, only the planets on every way to a planet are sure to come first. A sector that
        // may be left with planets undone hands on only what lies on every way to its exit.
        const SaveGame::UnlockData before = *SaveGame::saveGame->unlockData;
        QList<const Object*> completed;
        const Object* exit = nullptr;
        for (const Object& object : sector.m_SpaceObjectListMaster) {
            *SaveGame::saveGame->unlockData = before;
            Unlock(PlanetsBefore(sector, object.uniqueID));
            ExpectBuildable(object);
            if (object.sObjType == ESpaceObjectTypes::Planet) {
                completed << &object;
            } else if (object.sObjType == ESpaceObjectTypes::Wormhole && object.isJumpable &&
                       !object.startingWormhole) {
                exit = &object;
            }
        }
        *SaveGame::saveGame->unlockData = before;
        ASSERT_TRUE(exit);
        Unlock(sector.m_Requirements.m_TaskValue >= completed.size() ? completed
                                                                     : PlanetsBefore(sector, exit->uniqueID));
    }
}

TEST_F(SectorContent, GeneratedSectorsArePlayableWithoutResearchAndNeverRepeatATemplate) {
    SaveGame::saveGame->generalData->m_TutorialVersion = 2;
    for (int index = 4; index < 204; ++index) {
        SCOPED_TRACE(index);
        MapRecord().m_CurrentSectorIndex = index;
        // Levels open templates too.
        SetPlayerLevel(6 + index / 4);
        GameManager::UnlockUIElements_SafetyNet();
        const int lastTemplate = MapRecord().m_LastSectorTemplateIndex;
        const auto sector = SectorData::LoadFromString(SpaceMapEditorTools::GenerateNewSector(index, -1));
        ASSERT_TRUE(sector);
        EXPECT_NE(MapRecord().m_LastSectorTemplateIndex, lastTemplate);
        ExpectPlayable(*sector);
        std::ranges::for_each(sector->m_SpaceObjectListMaster, ExpectBuildable);
        EXPECT_EQ(sector->GetObjectOfTypeCount(ESpaceObjectTypes::SpaceStation), 1);
        EXPECT_LE(sector->GetObjectOfTypeCount(ESpaceObjectTypes::AsteroidField), 2);
    }
}

TEST_F(SectorContent, EveryMissionTemplateAndProductComesUpOnceAllIsResearched) {
    SaveGame::saveGame->generalData->m_TutorialVersion = 2;
    MapRecord().m_CurrentSectorIndex = 4;
    GameManager::UnlockUIElements_SafetyNet();
    for (const EBuildingType building : Database::GetListOfResearchUnlockableBuildings()) {
        SaveGame::saveGame->unlockData->UnlockBuilding(building, true);
    }
    SetPlayerLevel(20);
    MapRecord().m_CurrentSectorIndex = 10;
    MissionGoalGenerator::LoadAllTemplatesIfNeeded();
    for (const MissionGoalTemplate& pattern : MissionGoalGenerator::GetAllTemplates()) {
        EXPECT_TRUE(pattern.AreMissionTemplateRequirementMet()) << qPrintable(pattern.name);
    }

    QSet<EResourceType> asked;
    for (int index = 4; index < 204; ++index) {
        MapRecord().m_CurrentSectorIndex = index;
        const auto sector = SectorData::LoadFromString(SpaceMapEditorTools::GenerateNewSector(index, -1));
        ASSERT_TRUE(sector);
        for (const Object& object : sector->m_SpaceObjectListMaster) {
            ExpectBuildable(object);
            for (const MissionTaskData& task : {object.missionTasks.Task1, object.missionTasks.Task2}) {
                if (MissionGoalGenerator::NeedsProductData(task.TaskType)) {
                    asked << task.ProductType;
                }
            }
        }
    }
    EXPECT_EQ(asked.size(), 9) << "every product from Food to Fusion Engines is asked for";
}

}  // namespace
