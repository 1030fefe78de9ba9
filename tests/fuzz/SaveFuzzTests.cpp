// Whatever a save holds, the game must neither crash nor hang. Complaints in the log are in order.

#include "foundation/save/ExportText.h"
#include "platform/device/Device.h"
#include "platform/device/KeyValueStore.h"
#include "platform/text/Content.h"
#include "progression/missions/MissionGoals.h"
#include "progression/research/ResearchManager.h"
#include "space/sector/Sector.h"
#include "tests/fuzz/Mutator.h"
#include "tests/space/SpaceTest.h"
#include "tools/colony/HeadlessPlanet.h"
#include "world/GameWorld.h"
#include "world/PlanetSave.h"
#include "world/save/LandscapeText.h"

namespace {

QString LateGameSave() {
    return Content::ReadText("../tests/fixtures/late_game_1.0.txt");
}

/// The late game on its planet.
class LateGame : public SceneTest {
protected:
    LateGame() {
        HeadlessPlanet::AddManagers();
        Add<ResearchManager>();
    }

    // The store is emptied first. Otherwise a record that the damaged text no longer supplies
    // could be filled in from the import before it.
    static void Import(const QString& plainText) {
        KeyValueStore::DeleteAll();
        SaveGame::saveGame->LoadFromImportString(export_text::Scramble(plainText), true);
    }

    // A damaged record may name a planet that has no save. No world is created then, and just the
    // three frames below are run.
    static void LoadPlanet() {
        const QString id = SaveGame::saveGame->playerData->m_CurrentPlanetID;
        if (SaveGame::saveGame->HasActivePlanetSave(id)) {
            SaveGame::saveGame->SelectActivePlanetSave(id);
            GameManager::SetActivePlanetID(id);
            HeadlessPlanet::CreateWorld().StartLoading();
        }
        // A damaged time stamp may ask for a whole day's replay, of which the beginning is enough.
        for (int frame = 0; frame < 3 || (GameWorld::IsLoading() && frame < 100); ++frame) {
            Scene::Step(0);
        }
    }

    // Plays a damaged save through its whole course: load, tick, ask for the rewards, leave,
    // export. The world may be missing, so everything that needs it is inside the check.
    void PlayAndLeave() {
        LoadPlanet();
        GameManager::GetPlayerLevelInfo();
        if (GameWorld* world = GameWorld::Instance) {
            for (int tick = 0; tick < 5; ++tick) {
                world->UpdateTick();
            }
            world->GetXPRewardValues();
            GameWorld::DeleteWorld(GameWorld::ELeaveReason::BackToSpace);
        }
        // A frame passes between deleting the world and the export, so the export meets the state
        // that leaving has settled into.
        RunFrames(1);
        SaveGame::saveGame->SaveToExportString(true);
        TakeErrors();
    }
};

// The fixture is what version 1.0 wrote. It is never edited: a later version adds one of its own.
TEST_F(LateGame, TheSaveOfVersionOneLoadsWhole) {
    Import(LateGameSave());
    // Joining the names, instead of counting them, makes a failure print which records were set
    // aside.
    EXPECT_EQ(KeyValueStore::Keys().filter("_Damaged").join(' '), QString());

    // A member that was renamed or dropped would be lost without a word.
    const QStringList lines = LateGameSave().split('\n', Qt::SkipEmptyParts);
    const QStringList written = SaveGame::saveGame->SaveToExportString(false).split('\n');
    // The export alternates a name and its record, hence the step of 2. indexOf finds the name and
    // + 1 its record. A name that is missing gives -1 + 1 = 0, the first line, which is a name and
    // no record.
    for (qsizetype line = 0; line < lines.size(); line += 2) {
        // flatten turns nested members into full paths, so a loss deep inside a record is found
        // and named. The comparison runs from the old save to the new one, so members added since
        // then are allowed.
        const Json kept = ParseJson(written.value(written.indexOf(lines[line]) + 1)).value().flatten();
        const Json saved = ParseJson(lines[line + 1]).value().flatten();
        for (const auto& member : saved.items()) {
            ASSERT_EQ(kept.value(member.key(), Json()), member.value()) << member.key();
        }
    }

    const auto sector = SectorData::LoadFromString(SaveGame::saveGame->spaceMapData->m_CurrentSectorAsString);
    EXPECT_TRUE(sector && sector->HasStartingWormhole());
    LoadPlanet();
    ASSERT_TRUE(GameWorld::Instance);
    EXPECT_GE(GameWorld::Instance->GetTotalBuildingCount(), 100U);
    const quint64 money = PlanetSave::HighFrequency()->m_Accounts.value(0);
    RunSeconds(20);
    EXPECT_GT(PlanetSave::HighFrequency()->m_Accounts.value(0), money);
}

TEST_F(LateGame, SurvivesDamageToEachRecord) {
    Mutator mutator;
    const QStringList lines = LateGameSave().split('\n', Qt::SkipEmptyParts);
    for (int round = 0; round < Mutator::Rounds(3); ++round) {
        // Records are at the odd indexes 1, 3, 5, so the names stay whole. One record is damaged
        // at a time while the others are intact, which carries the game further than a save broken
        // throughout.
        for (qsizetype record = 1; record < lines.size(); record += 2) {
            QStringList damaged = lines;
            damaged[record] = mutator.Damage(lines[record]);
            Import(damaged.join('\n'));
            PlayAndLeave();
        }
    }
}

TEST_F(LateGame, SurvivesDamageToTheImportText) {
    Mutator mutator;
    const QString plain = LateGameSave();
    for (int round = 0; round < Mutator::Rounds(10); ++round) {
        // This damage is done before the scrambling, so it arrives as text that unscrambles
        // properly. The second half damages the scrambled text instead, which must be refused
        // unless it still yields the original.
        Import(mutator.Damage(plain));
        PlayAndLeave();
        const std::optional<QString> read =
            export_text::Unscramble(mutator.Damage(export_text::Scramble(plain)));
        EXPECT_TRUE(!read || *read == plain) << "damage in transit went unnoticed";
    }
}

TEST_F(LateGame, ADamagedLandscapeNeverOutgrowsItsMap) {
    constexpr qsizetype REGIONS = 625;
    Mutator mutator;
    for (int round = 0; round < Mutator::Rounds(1000); ++round) {
        // The counts 200, 21 and 396 and the eight digits between them add up to the 625 regions.
        // A damaged count may ask for far more, and the limit of 625 plus the length of the text
        // catches that.
        const QString text = mutator.Damage(QString("#200,1#5533#21,3#1121#396,1"));
        ASSERT_LE(LandscapeText::Expand(text, REGIONS).size(), REGIONS + text.size()) << text.toStdString();
    }
    TakeErrors();
}

using SectorFuzz = SpaceTest;

TEST_F(SectorFuzz, ADamagedSectorStillGivesAMapWithAShip) {
    Mutator mutator;
    QStringList sectors;
    // The upper bound is included, so one text more than the sector count is collected.
    for (int index = 0; index <= SpaceMapEditorTools::GetSectorCount(); ++index) {
        sectors.append(SpaceMapEditorTools::MakeSectorText(index));
    }
    for (int round = 0; round < Mutator::Rounds(15); ++round) {
        // The old map goes and a frame passes before the record changes. The new text must be in
        // the record before OpenMap, which builds the map from it.
        SpaceMap::DeleteSpaceMap();
        RunFrames(1);
        space::MapRecord().m_CurrentSectorAsString = mutator.Damage(mutator.Pick(sectors));
        OpenMap();
        // Without a ship the paths below could not be asked for, so the test ends here and does
        // not go on to a crash.
        ASSERT_TRUE(SpaceMap::GetColonyShip());
        for (SpaceObject* object : SpaceMap::GetAllSpaceObjects()) {
            Ship().GetPath(object);
        }
        RunFrames(2);
        TakeErrors();
    }
}

}  // namespace
