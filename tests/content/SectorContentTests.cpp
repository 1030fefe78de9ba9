/*
 * Checks the sector records that ship with the game and the sectors that the generator makes from
 * templates. The raw lines go through SectorCheck for form, while the tests on content load them
 * as SectorData first. Whether a mission can be done is judged by walking the lanes from the
 * starting wormhole: the planets that cannot be avoided give their rewards to the unlock data of
 * the global save, and the buildings that a task needs are then looked up there. That save is
 * shared state, so the order of unlocking, checking and restoring decides what a test proves.
 */
#include <QRegularExpression>
#include <QSet>

#include "foundation/Database.h"
#include "platform/text/Content.h"
#include "platform/text/EnumNames.h"
#include "progression/missions/MissionGoalGenerator.h"
#include "space/sector/SectorCheck.h"
#include "tests/space/SpaceTest.h"

using namespace space;

namespace {

using Object = SectorData::SObjData;

// The order matters: the entry at index 0 belongs to tutorial version 1 and the one at index 1 to
// version 2, and tests pick a file by that index.
const QStringList SECTOR_FILES = {"SpaceMap/SavedSectors 1", "SpaceMap/SavedSectors 2"};
const QString TEMPLATE_FILE = "SpaceMap/TemplateSectors";

/// Read as the game reads them, without the object that only places the camera. A line that cannot be read is
/// left out: the check of every line names what is wrong with it.
std::vector<SectorData> ReadFile(const QString& path) {
    std::vector<SectorData> sectors;
    const QStringList lines = SpaceMapEditorTools::ReadSectorFile(path);
    for (qsizetype index = 0; index < lines.size(); ++index) {
        std::optional<SectorData> sector = SectorData::LoadFromString(lines[index]);
        if (!sector) {
            ADD_FAILURE() << qPrintable(SpaceMapEditorTools::SectorFileOf(path)) << " line " << index + 1
                          << " cannot be read";
            // The failure is already recorded, so the remaining lines are still read. The message
            // counts by the line's index in the file and not by the size of the result, so later
            // line numbers stay right after a skipped line.
            continue;
        }
        // The camera helper has the same id wherever it occurs, so two sectors with one would look
        // like a repeated id to the test for duplicates.
        std::erase_if(sector->m_SpaceObjectListMaster,
                      [](const Object& object) { return object.uniqueID == SectorData::CAMERA_HELPER; });
        sectors.push_back(std::move(*sector));
    }
    return sectors;
}

/// Whatever a generated sector must be for play.
void ExpectPlayable(const SectorData& sector) {
    // Exactly one start: with none the player could not arrive, and with two the search for the
    // first one would depend on their order.
    EXPECT_EQ(std::ranges::count(sector.m_SpaceObjectListMaster, true, &Object::startingWormhole), 1);
    EXPECT_TRUE(sector.m_Requirements.AreRequirementsValid());
    // The task value is measured against the number of planets. A value of 4 in a sector with
    // three planets could never be met.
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
    // The recursion ends at a product without ingredients, so recipes must not lead back to
    // themselves. A maker that serves several steps appears more than once, which merely repeats a
    // check.
    QList<EBuildingType> makers{Database::GetBuildingTypeForProduct(product)};
    for (const EResourceType ingredient : Database::GetIngredientsForProduct(product)) {
        makers << MakersOf(ingredient);
    }
    return makers;
}

// Translates a task into the buildings without which it cannot be done. Storing or selling a
// product needs its whole chain, not just the last maker. A goal of another type gives an empty
// list and so passes ExpectBuildable unchecked.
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
    // These count as buildable whatever the save holds, so a mission may ask for them before
    // anything has been unlocked.
    static const QList<EBuildingType> FROM_THE_START{Residential, Storage, CommercialComplex, Farm,
                                                     OreExtractor};
    return FROM_THE_START.contains(building) || SaveGame::saveGame->unlockData->IsBuildingUnlocked(building);
}

// Both task slots are looked at, and the answer depends on what the save has unlocked at the
// moment of the call. Callers therefore prepare the unlock data first.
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
    // The result of the search is used at once, so the sector must have a starting wormhole.
    QSet<QString> reached{
        std::ranges::find(sector.m_SpaceObjectListMaster, true, &Object::startingWormhole)->uniqueID};
    // Passes over the lanes are repeated until one adds nothing, because lanes come in any order.
    // With the start A and the lanes B-C and A-B, the first pass reaches B, the second C, and the
    // third finds nothing new and ends the loop.
    for (qsizetype before = 0; before != reached.size();) {
        before = reached.size();
        for (const auto& [start, end] : sector.m_LineConnectorsMaster) {
            // A lane can be travelled from either end. One that touches the avoided object is left
            // out altogether, so nothing behind that object is reached through it.
            if (start != avoided && end != avoided && (reached.contains(start) || reached.contains(end))) {
                reached << start << end;
            }
        }
    }
    // An object without a lane to the start is unreachable whatever is avoided, so PlanetsBefore
    // would then list every other planet.
    return reached.contains(object);
}

/// The planets that every way to the object leads through, so that their missions come first.
QList<const Object*> PlanetsBefore(const SectorData& sector, const QString& object) {
    QList<const Object*> before;
    for (const Object& planet : sector.m_SpaceObjectListMaster) {
        // The object itself has to be excluded, since avoiding it would make it unreachable and
        // thus its own predecessor. In a chain start-A-B-C, both A and B come before C. If A and B
        // lie on two separate ways to C, neither does, because the other way stays open.
        if (planet.sObjType == ESpaceObjectTypes::Planet && planet.uniqueID != object &&
            !IsReachableWithout(sector, planet.uniqueID, object)) {
            // The pointers lead into the sector's own list, so the sector must outlive the result
            // and its list must not change meanwhile.
            before << &planet;
        }
    }
    return before;
}

// Rewards that unlock no building are passed over, since they have no bearing on what can be
// built.
void Unlock(const QList<const Object*>& planets) {
    for (const Object* planet : planets) {
        if (const EBuildingType reward = planet->missionRewards.GetUnlockedBuilding();
            reward != EBuildingType::None) {
            SaveGame::saveGame->unlockData->UnlockBuilding(reward, true);
        }
    }
}

void SetPlayerLevel(int level) {
    // The experience at which a level begins: level 1 needs 0, level 2 needs 100, level 6 needs
    // 1500 and level 7 needs 2100. Going from one level to the next thus costs 100 times the level
    // left behind.
    PlayerRecord().m_XP = 50 * level * (level - 1);
}

class SectorContent : public SpaceTest {};

TEST_F(SectorContent, EveryLineOfTheSectorFilesPassesTheChecksThatTheGameMakesWhenItReadsIt) {
    for (const QString& path : SECTOR_FILES + QStringList{TEMPLATE_FILE}) {
        const auto kind = path == TEMPLATE_FILE ? SectorCheck::Kind::Template : SectorCheck::Kind::HandMade;
        const QStringList lines = SpaceMapEditorTools::ReadSectorFile(path);
        // Without a least number of lines, an empty result would pass, since the loop below would
        // have nothing to check.
        EXPECT_GE(lines.size(), 4);
        for (qsizetype index = 0; index < lines.size(); ++index) {
            // Joining the faults lets one failure show all that is wrong with the line.
            EXPECT_EQ(SectorCheck::Faults(lines[index], kind).join('\n'), QString())
                << qPrintable(SpaceMapEditorTools::SectorFileOf(path)) << " line " << index + 1;
        }
    }
}

TEST_F(SectorContent, NoIdIsUsedTwiceAndBothTutorialVersionsShareTheSectorsAfterTheFirst) {
    for (const QString& path : SECTOR_FILES) {
        std::vector<SectorData> sectors = ReadFile(path);
        // Templates are added to the ids of either file because their objects must not clash with
        // hand-made ones. The two files are never pooled, since they share sectors and therefore
        // ids.
        std::ranges::copy(ReadFile(TEMPLATE_FILE), std::back_inserter(sectors));
        QStringList ids;
        for (const SectorData& sector : sectors) {
            std::ranges::transform(sector.m_SpaceObjectListMaster, std::back_inserter(ids),
                                   &Object::uniqueID);
        }
        // The call returns how many entries it removed, so zero means that every id was unique.
        EXPECT_EQ(ids.removeDuplicates(), 0) << qPrintable(path);
    }
    const QStringList first = SpaceMapEditorTools::ReadSectorFile(SECTOR_FILES[0]);
    const QStringList second = SpaceMapEditorTools::ReadSectorFile(SECTOR_FILES[1]);
    EXPECT_EQ(first.size(), second.size());
    // Starts at 1 because the first sector may differ between the versions. The smaller size
    // bounds the loop, as the comparison of sizes above does not stop the test when it fails.
    for (qsizetype index = 1; index < std::min(first.size(), second.size()); ++index) {
        // Compared as a truth value so that a failure prints the line number and not two whole
        // sector records.
        EXPECT_TRUE(first[index] == second[index]) << "line " << index + 1 << " differs";
    }
}

/// Each tutorial version has its own sector file and its own tutorials.
TEST_F(SectorContent, EveryTutorialThatAnArrivalStartsExists) {
    const QRegularExpression name(R"re("m_TutorialName"\s*:\s*"([^"]+)")re");
    for (int version = 1; version <= 2; ++version) {
        QStringList tutorials;
        const QString timeline = QString("data/tutorials/timeline_%1.json").arg(version);
        for (const QRegularExpressionMatch& match : name.globalMatch(Content::ReadText(timeline))) {
            tutorials.append(match.captured(1));
        }
        // If no name were found, every sector with a forced tutorial would fail below; this names
        // the cause.
        EXPECT_FALSE(tutorials.isEmpty()) << qPrintable(timeline);
        for (const SectorData& sector : ReadFile(QString("SpaceMap/SavedSectors %1").arg(version))) {
            for (const Object& object : sector.m_SpaceObjectListMaster) {
                // An empty name means that arriving there starts no tutorial.
                EXPECT_TRUE(object.forceTutorialOnArrival.isEmpty() ||
                            tutorials.contains(object.forceTutorialOnArrival))
                    << qPrintable(object.uniqueID +
                                  ".forceTutorialOnArrival: " + object.forceTutorialOnArrival);
            }
        }
    }
}

/// Each change to a good line is a mistake that a maintainer could make; the fault names the member and what
/// stood there.
TEST_F(SectorContent, EachMistakeIsNamedWithItsPathAndValue) {
    const QString line = SpaceMapEditorTools::ReadSectorFile(SECTOR_FILES[1]).value(1);
    const Json good = *ParseJson(line);
    // Returns a reference, so that a change reaches the record passed in and not a copy of its
    // objects.
    const auto objects = [](Json& sector) -> Json& { return sector["m_SpaceObjectListMaster"]; };
    // Pairs a change with a part of the fault it must cause. Several of the texts stop after "not"
    // because what follows depends on the contents of the line.
    const std::vector<std::pair<std::function<void(Json&)>, QString>> mistakes = {
        {[&](Json& s) { objects(s)[1]["sObjType"] = "Planett"; },
         R"(m_SpaceObjectListMaster.1.sObjType: expected the name of a member of ESpaceObjectTypes, not "Planett")"},
        {[&](Json& s) { objects(s)[1]["sObjType"] = 9; },
         "m_SpaceObjectListMaster.1.sObjType: expected the number of a member of ESpaceObjectTypes, not 9"},
        {[&](Json& s) { objects(s)[1]["objNameIndices"]["x"] = 99; },
         "m_SpaceObjectListMaster.1.objNameIndices: expected the indices of a name that has texts, not "
         "{\"x\":99"},
        {[&](Json& s) { s["m_SectorNameIndices"]["y"] = 99; },
         "m_SectorNameIndices: expected the indices of a name that has texts, not {"},
        {[&](Json& s) { objects(s)[2]["accessibilityNavIndex"] = objects(s)[1]["accessibilityNavIndex"]; },
         "m_SpaceObjectListMaster.2.accessibilityNavIndex: expected a place in the reading order that no "
         "other "
         "object has, not "},
        {[&](Json& s) { objects(s)[2]["uniqueID"] = objects(s)[1]["uniqueID"]; },
         "m_SpaceObjectListMaster.2.uniqueID: expected an id that no other object uses, not \""},
        {[&](Json& s) { s["m_LineConnectorsMaster"][0]["end_ID"] = "Nowhere"; },
         R"(m_LineConnectorsMaster.0.end_ID: expected the id of an object of this sector, not "Nowhere")"},
        {[&](Json& s) { objects(s)[1]["transformPos"]["x"] = 500; }, "expected a lane 25 to 40 long, not "},
        {[&](Json& s) { objects(s)[1]["missionTasks"] = Json::object(); },
         "m_SpaceObjectListMaster.1.missionTasks: expected a task, not "},
        {[&](Json& s) { objects(s)[1]["missionRewards"]["m_Reward1"]["m_RewardType"] = 16; },
         "m_SpaceObjectListMaster.1.missionRewards.m_Reward1.m_RewardType: expected the number of a member "
         "of "
         "EMissionRewardType, not 16"},
        {[&](Json& s) { objects(s)[1]["missionTasks"]["Task1"]["BuildingType"] = "Farmm"; },
         R"(m_SpaceObjectListMaster.1.missionTasks.Task1.BuildingType: expected the name of a member of EBuildingType, not "Farmm")"},
        {[&](Json& s) { objects(s)[1]["isJumpabel"] = true; },
         "m_SpaceObjectListMaster.1.isJumpabel: expected no member of this name"},
        {[&](Json& s) { s["m_LineConnectorsMaster"] = Json::array(); },
         "expected an object that lanes join to the starting wormhole"},
    };
    // The changes address objects by position. If object 1 were no planet, taking away its tasks
    // or altering its reward would not test what is meant.
    ASSERT_EQ(good.at("m_SpaceObjectListMaster").at(1).at("sObjType"), 2)
        << "the mistakes are made on a planet";
    for (const auto& [change, fault] : mistakes) {
        // Every mistake is made on a fresh copy, so that faults do not pile up from one case to
        // the next.
        Json sector = good;
        change(sector);
        const QString faults = SectorCheck::Faults(JsonText(sector), SectorCheck::Kind::HandMade).join('\n');
        // One change may cause several faults, for example a moved planet stretches all of its
        // lanes, so the expected text need only be among them.
        EXPECT_TRUE(faults.contains(fault))
            << "expected: " << fault.toStdString() << "\nfound: " << faults.toStdString();
    }
    EXPECT_EQ(SectorCheck::Faults("", SectorCheck::Kind::HandMade),
              QStringList{"(top): expected a sector record, not an empty line"});
}

TEST_F(SectorContent, HandMadeMissionsAskOnlyForWhatEarlierOnesHaveUnlocked) {
    // Unlocks carry over from one sector to the next, so the sectors must be visited in the order
    // of the file.
    for (const SectorData& sector : ReadFile(SECTOR_FILES[1])) {
        // Within a sector, only the planets on every way to a planet are sure to come first. A sector that
        // may be left with planets undone hands on only what lies on every way to its exit.
        const SaveGame::UnlockData before = *SaveGame::saveGame->unlockData;
        QList<const Object*> completed;
        const Object* exit = nullptr;
        for (const Object& object : sector.m_SpaceObjectListMaster) {
            *SaveGame::saveGame->unlockData = before;
            // Each object is judged from the state on entering the sector plus the rewards that
            // must precede it, so rewards from a side branch do not hide a mission that comes too
            // early.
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
        // Has to stop the test, because the exit is dereferenced just below.
        ASSERT_TRUE(exit);
        // With three planets and a task value of 3, all three rewards are handed on. With a value
        // of 2, one planet may be skipped, so only the rewards on every way to the exit count.
        Unlock(sector.m_Requirements.m_TaskValue >= completed.size() ? completed
                                                                     : PlanetsBefore(sector, exit->uniqueID));
    }
}

TEST_F(SectorContent, GeneratedSectorsArePlayableWithoutResearchAndNeverRepeatATemplate) {
    SaveGame::saveGame->generalData->m_TutorialVersion = 2;
    const int handMade = SpaceMapEditorTools::GetSectorCount();
    for (int index = handMade; index < handMade + 200; ++index) {
        // Adds the index to failures reported inside the helpers, which do not know it.
        SCOPED_TRACE(index);
        MapRecord().m_CurrentSectorIndex = index;
        // Levels open templates too.
        SetPlayerLevel(6 + index / 4);
        GameManager::UnlockUIElements_SafetyNet();
        // Must be read before generating, which is expected to replace it. Comparing with the
        // previous value forbids the same template twice in a row, not its later return.
        const int lastTemplate = MapRecord().m_LastSectorTemplateIndex;
        const auto sector = SectorData::LoadFromString(SpaceMapEditorTools::GenerateNewSector(index, -1));
        ASSERT_TRUE(sector);
        EXPECT_NE(MapRecord().m_LastSectorTemplateIndex, lastTemplate);
        ExpectPlayable(*sector);
        // The test unlocks no researched building itself, so a mission that depended on one would
        // fail here.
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
    // Loading comes first, since the loop would pass silently over an empty list.
    MissionGoalGenerator::LoadAllTemplatesIfNeeded();
    for (const MissionGoalTemplate& pattern : MissionGoalGenerator::GetAllTemplates()) {
        EXPECT_TRUE(pattern.AreMissionTemplateRequirementMet()) << qPrintable(pattern.name);
    }

    QSet<EResourceType> asked;
    const int handMade = SpaceMapEditorTools::GetSectorCount();
    for (int index = handMade; index < handMade + 200; ++index) {
        MapRecord().m_CurrentSectorIndex = index;
        const auto sector = SectorData::LoadFromString(SpaceMapEditorTools::GenerateNewSector(index, -1));
        ASSERT_TRUE(sector);
        for (const Object& object : sector->m_SpaceObjectListMaster) {
            ExpectBuildable(object);
            for (const MissionTaskData& task : {object.missionTasks.Task1, object.missionTasks.Task2}) {
                // A task that names no product still has a product field, which must not count as
                // asked for.
                if (MissionGoalGenerator::NeedsProductData(task.TaskType)) {
                    asked << task.ProductType;
                }
            }
        }
    }
    const QList<EResourceType> goods = Database::GetProductsForBuildingType(EBuildingType::Storage);
    // The sets must match both ways: a stored product that 200 sectors never ask for fails, and so
    // does one asked for that storage does not hold.
    EXPECT_EQ(asked, QSet<EResourceType>(goods.begin(), goods.end()))
        << "every product that is stored is asked for";
}

}  // namespace
