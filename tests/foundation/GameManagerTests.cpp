/*
 * Drives GameManager, GameSettings and the clock correction in a scene that holds a live save.
 * Most tests write straight into the records of the save, call the static functions of GameManager
 * and compare what those functions or the save then say. Settings travel through KeyValueStore,
 * and notices are observed by sending the device to the background and back. The GameStart tests
 * build their objects themselves, because what a start unlocks depends on what the save holds
 * before GameManager runs its first frame.
 */
#include "foundation/GameManager.h"
#include "foundation/GameSettings.h"
#include "foundation/SaveGame.h"
#include "foundation/TimeCheatPrevention.h"
#include "foundation/clock/TimeStamp.h"
#include "foundation/save/ExportText.h"
#include "platform/audio/Audio.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/LocalNotifications.h"
#include "platform/text/Log.h"
#include "space/sector/SpaceMapEditorTools.h"
#include "space/ship/ColonyShipManager.h"
#include "tests/support/SceneTest.h"

namespace {

// Holds a started game with a new save. Tests reach the save through m_Save or through the static
// functions of GameManager.
class GameManagerTest : public SceneTest {
protected:
    // The initializer of m_Save runs before this body, although it stands further down, so the
    // save is already in the scene when GameManager is added. The frame at the end lets the
    // start-up work run.
    GameManagerTest() {
        Add<GameManager>();
        GameSettings::LoadSettings();
        RunFrames(1);
    }

    // Sends the game to the background, where notices are scheduled, and returns the hours until
    // each of them. It brings the game back before it returns and checks that this cancels them
    // all, so calls can follow one another within a test.
    QList<qint64> HoursToNotices() {
        Device::SetInForeground(false);
        QList<qint64> hours;
        for (const auto& notice : LocalNotifications::Scheduled()) {
            // The division drops the rest of an hour, so the few moments that pass since the
            // scheduling can lower a figure but a full hour isn't needed to match.
            hours.append(Device::UtcNow().secsTo(notice.fireTime) / 3600);
        }
        Device::SetInForeground(true);
        EXPECT_TRUE(LocalNotifications::Scheduled().isEmpty());
        return hours;
    }

    SaveGame* m_Save = Add<SaveGame>();
};

TEST_F(GameManagerTest, LevelsFollowTheCurveAndGiveSkillPointsFromTheFifth) {
    struct Gain {
        int xp, level, skillPoints;
    };
    int lastLevel = 1;
    // The gains add up: 99, 100, 300, 999, 1000 and 2100 experience in all. Level 5 begins at 50 *
    // 5 * 4 = 1000, and the last gain passes levels 6 and 7 in one step for two more points.
    for (const Gain gain : {Gain{99, 1, 0}, {1, 2, 0}, {200, 3, 0}, {699, 4, 0}, {1, 5, 1}, {1100, 7, 3}}) {
        // The exchange yields the level of the row before and stores the new one, so the return
        // value must be true exactly when the level differs.
        EXPECT_EQ(GameManager::AddPlayerXP(gain.xp), gain.level != std::exchange(lastLevel, gain.level));
        EXPECT_EQ(GameManager::GetPlayerLevelInfo().m_Level, gain.level);
        EXPECT_EQ(GameManager::GetAvailableSkillPoints(), gain.skillPoints);
    }
    // Going from 7 to 10 adds three points to the three already held.
    GameManager::SetPlayerLevel(10);
    EXPECT_EQ(GameManager::GetPlayerLevelInfo().m_Level, 10);
    EXPECT_EQ(GameManager::GetAvailableSkillPoints(), 6);

    // The player has experience already, so the plain sum would overflow an int; the result has to
    // stop at the largest value.
    GameManager::AddPlayerXP(std::numeric_limits<int>::max());
    EXPECT_EQ(GameManager::GetPlayerXP(), std::numeric_limits<int>::max());
}

TEST_F(GameManagerTest, TheTwoCurvesMeetTheFiguresWorkedOutByHand) {
    // Level L begins at 50 L (L - 1) experience.
    struct Row {
        int xp, level, current, next;
        float progress;
    };
    // Negative experience is answered as level 1 without progress. Progress is the share of the
    // current level alone: at 4499 it is (4499 - 3600) / (4500 - 3600).
    for (const Row row : {Row{-5, 1, 0, 100, 0},
                          {0, 1, 0, 100, 0},
                          {99, 1, 0, 100, 0.99F},
                          {100, 2, 100, 300, 0},
                          {4499, 9, 3600, 4500, 899 / 900.0F},
                          {4500, 10, 4500, 5500, 0}}) {
        m_Save->playerData->m_XP = row.xp;
        const GameManager::PlayerXPLevelInfo info = GameManager::GetPlayerLevelInfo();
        EXPECT_EQ(std::tie(info.m_Level, info.m_CurrentLevelXPRequirement, info.m_NextLevelXPRequirement),
                  std::tie(row.level, row.current, row.next))
            << row.xp;
        // Starts outside the range from 0 to 1, so a call that leaves it unset is noticed.
        float progress = -1;
        EXPECT_EQ(GameManager::CalculateLevelFromXP(row.xp, progress), row.level);
        EXPECT_FLOAT_EQ(progress, row.progress) << row.xp;
    }
    // The top of the range: level 6554 begins at 50 * 6554 * 6553 = 2,147,418,100, while level
    // 6555 would begin at 2,148,073,500, which no int holds. The calculation has to cope with that
    // next requirement.
    m_Save->playerData->m_XP = std::numeric_limits<int>::max();
    EXPECT_EQ(GameManager::GetPlayerLevelInfo().m_Level, 6554);
    EXPECT_EQ(GameManager::GetPlayerLevelInfo().m_CurrentLevelXPRequirement, 2'147'418'100);

    // A curve separate from the player's: level 2 asks for 30 here and for 100 there. Levels 0 and
    // 1 both ask for nothing.
    const std::vector<quint32> sectorCurve = {0, 0, 30, 70, 140, 250, 410, 630, 920, 1290, 1750};
    for (quint32 level = 0; level < sectorCurve.size(); ++level) {
        EXPECT_EQ(GameManager::GetLevelXPRequirement(level), sectorCurve[level]) << level;
    }
}

TEST_F(GameManagerTest, SkillPointsComeOnlyWithLevelsFromTheFifth) {
    struct Gain {
        int from, gain, points;
        bool isLevelUp;
    };
    // 300 + 1800 = 2100 is level 7, which pays for levels 5, 6 and 7. 1000 + 499 stays one short
    // of level 6 at 1500. The last row falls to 900, level 4: the return value reports any change
    // of level, a fall included, but the points stay as they are.
    for (const Gain row : {Gain{300, 1800, 3, true},   // 3 to 7
                           {950, 50, 1, true},         // 4 to 5
                           {0, 600, 0, true},          // 1 to 4
                           {1000, 499, 0, false},      // within 5
                           {2100, -1200, 0, true}}) {  // 7 to 4: nothing is taken back
        // Both fields are set directly, so a row doesn't inherit experience or points from the one
        // before.
        m_Save->playerData->m_XP = row.from;
        m_Save->playerData->m_AvailableSkillPoints = 0;
        EXPECT_EQ(GameManager::AddPlayerXP(row.gain), row.isLevelUp) << row.from;
        EXPECT_EQ(GameManager::GetAvailableSkillPoints(), row.points) << row.from;
    }
    m_Save->playerData->m_AvailableSkillPoints = 2;
    // Spending more than there is stops at zero and doesn't go negative.
    GameManager::SpendSkillPoints(5);
    EXPECT_EQ(GameManager::GetAvailableSkillPoints(), 0);
}

TEST_F(GameManagerTest, GameplayValuesAreFoundByTheirExactNames) {
    // 350 lies between 300 and 600, which is level 3.
    m_Save->playerData->m_XP = 350;
    // An empty game answers with a valid integer 0, which differs from the invalid QVariant of an
    // unknown name.
    for (const char* name : {"HouseCount", "ColonistCount", "OreInStorage", "MissionGoalsReached",
                             "CommercialTaskActive", "HasFactoryWithConstructionMaterialsWithReceiver"}) {
        EXPECT_EQ(GameManager::GetGamePlayValue(name), QVariant(0)) << name;
    }
    EXPECT_EQ(GameManager::GetGamePlayValue("PlayerLevel"), QVariant(3));
    // With neither an orb in the inventory nor one used, the condition holds and is given as 1.
    EXPECT_EQ(GameManager::GetGamePlayValue("NoTimeOrbsInInventoryOrUsedOneTimeOrb"), QVariant(1));
    EXPECT_EQ(GameManager::GetGamePlayValue("SpaceShipLocation"), QVariant(QString("")));
    // A value added to or taken from the list has to be counted here.
    EXPECT_EQ(GameManager::GetGamePlayValueNames().size(), 18);
    // Names are case-sensitive. An unknown one gives an invalid QVariant and logs an error.
    EXPECT_FALSE(GameManager::GetGamePlayValue("housecount").isValid());
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(GameManagerTest, NoticesAreScheduledOnlyForWhatTheyCallThePlayerBackTo) {
    GameManager::m_NotificationWhenDailyReward = false;
    GameManager::m_NotificationWhenResearchIsDone = true;
    EXPECT_EQ(HoursToNotices(), QList<qint64>()) << "no research runs";
    // With research switched off as well, the notice about stopped production is left, and without
    // a colony it has nothing to report.
    GameManager::m_NotificationWhenResearchIsDone = false;
    EXPECT_EQ(HoursToNotices(), QList<qint64>()) << "no colonised planet";
    m_Save->AddActivePlanetSave("A", false);
    // The colony is there now, so the empty list comes from the switch alone.
    GameManager::m_NotificationWhenProductionStopped = false;
    EXPECT_EQ(HoursToNotices(), QList<qint64>());

    GameManager::m_NotificationWhenDailyReward = true;
    // The daily notices are wanted at this point, yet the desktop schedules none.
    Device::SetPlatform(PlatformKind::Desktop);
    EXPECT_EQ(HoursToNotices(), QList<qint64>());
    Device::SetPlatform(PlatformKind::Android);

    // The pause that comes with the loss of focus goes away as ever while a planet loads.
    GameManager::IsLoading = true;
    // A load in progress must not hold the notices back. The flag is static and is cleared by hand
    // afterwards.
    EXPECT_EQ(HoursToNotices(), QList<qint64>({23, 45, 67}));
    GameManager::IsLoading = false;
}

TEST_F(GameManagerTest, GoingAwaySchedulesTheWantedNoticesAndReturningCancelsThem) {
    // The daily reward alone gives three notices, 22 hours apart, and needs no colony.
    EXPECT_EQ(HoursToNotices(), QList<qint64>({23, 45, 67}));
    m_Save->AddActivePlanetSave("A", false);
    GameManager::m_NotificationWhenDailyReward = false;
    // Without the daily reward the notice about production remains, a day ahead, now that a colony
    // exists.
    EXPECT_EQ(HoursToNotices(), QList<qint64>({24}));
}

TEST_F(GameManagerTest, SettingsStartAtTheirDefaultsAndAreStoredAsTheyAreInEffect) {
    EXPECT_EQ(Audio::CategoryVolume(Audio::Category::Music), 0.7F);
    EXPECT_EQ(Device::TargetFrameRate(), 30);
    EXPECT_EQ(Device::Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(GameSettings::GetLanguageFromDevice(QLocale::Polish), "Polish");
    // A device language without a translation falls back to English.
    EXPECT_EQ(GameSettings::GetLanguageFromDevice(QLocale::Chinese), "English");

    // Changes one setting each in Audio, Device and GameManager, so that the round trip below
    // covers all three owners.
    const auto setAll = [](bool changed) {
        Audio::SetMusicEnabled(!changed);
        Device::SetTargetFrameRate(changed ? 60 : 30);
        GameManager::SkipTutorialsMode = changed;
    };
    setAll(true);
    GameSettings::SaveSettings();
    // Undone in memory after the save, so the changed values can come back from the store and
    // nowhere else.
    setAll(false);
    GameSettings::LoadSettings();
    // All 13 settings are written, the untouched ones included.
    EXPECT_EQ(KeyValueStore::Keys().filter("Settings_").size(), 13);
    EXPECT_TRUE(!Audio::IsMusicEnabled() && Device::TargetFrameRate() == 60 &&
                GameManager::SkipTutorialsMode);
    setAll(false);
}

TEST_F(GameManagerTest, StoredSettingsAreReadByTheirOwnRules) {
    struct Row {
        int frameRate, orientation, switchValue;
        int framesAfter;
        ScreenOrientation orientationAfter;
        bool isSwitchOn;
    };
    using enum ScreenOrientation;
    // A frame rate other than 60 means 30. Orientations 0 and 3 both give landscape and 1 gives
    // portrait. A switch is on for exactly 1, so a stored 2 counts as off.
    for (const Row row : {Row{45, 0, 2, 30, LandscapeLeft, false},
                          {60, 3, 1, 60, LandscapeLeft, true},
                          {30, 1, 0, 30, Portrait, false}}) {
        KeyValueStore::SetInt("Settings_60FPSMode", row.frameRate);
        KeyValueStore::SetInt("Settings_Orientation", row.orientation);
        KeyValueStore::SetInt("Settings_NotificationResearchIsDone", row.switchValue);
        KeyValueStore::SetInt("Settings_MuteAudio", row.switchValue);
        GameSettings::LoadSettings();
        EXPECT_EQ(Device::TargetFrameRate(), row.framesAfter) << row.frameRate;
        EXPECT_EQ(Device::Orientation(), row.orientationAfter) << row.orientation;
        EXPECT_EQ(GameManager::m_NotificationWhenResearchIsDone, row.isSwitchOn) << row.switchValue;
        EXPECT_EQ(Audio::IsMuted(), row.isSwitchOn) << row.switchValue;
    }
    Device::SetOrientation(LandscapeLeft);
    GameSettings::SaveSettings();
    // Landscape is written back as 0, even though 3 is accepted when reading.
    EXPECT_EQ(KeyValueStore::GetInt("Settings_Orientation"), 0);
    // A setting that no row touched is stored with its default.
    EXPECT_EQ(KeyValueStore::GetFloat("Settings_SpeechSpeed"), 0.5F);
    // Turned to portrait first, so the landscape checked below must come from the load.
    Device::SetOrientation(Portrait);
    GameSettings::LoadSettings();
    EXPECT_EQ(Device::Orientation(), LandscapeLeft);

    // A stored "None" stands for no choice, and the device's Polish is taken. A stored language
    // wins over the device.
    for (const auto& [stored, language] : {std::pair("None", "Polish"), {"Italian", "Italian"}}) {
        m_Surroundings.m_Locale = QLocale(QLocale::Polish);
        KeyValueStore::SetString("Settings_Language", stored);
        GameSettings::LoadSettings();
        EXPECT_EQ(GameSettings::GetLanguage(), language) << stored;
    }
    for (const QLocale::Language device : {QLocale::Vietnamese, QLocale::Indonesian, QLocale::Dutch}) {
        EXPECT_EQ(GameSettings::GetLanguageFromDevice(device), "English");
    }
    // Empties the store and loads again, so the values written above don't reach whatever runs
    // next.
    KeyValueStore::DeleteAll();
    GameSettings::LoadSettings();
    Audio::SetMuted(false);
}

TEST_F(GameManagerTest, ThePlanetBeingPlayedIsContinuedWhateverTheMapChose) {
    // The save says A is being played, while the map points to B. Starting has to go on with A and
    // must not open a slot for B.
    m_Save->SelectActivePlanetSave("A");
    GameManager::SetActivePlanetID("B");
    GameManager::Instance->StartOrContinuePlanet();
    // Gives the load a few frames to run to its end.
    RunFrames(4);
    EXPECT_EQ(GameManager::ActivePlanetID(), "A");
    EXPECT_EQ(m_Save->GetActivePlanetIDs(), QStringList({"A"}));
    EXPECT_FALSE(GameManager::IsLoading) << "a load that finds no planet world ends";
}

TEST_F(GameManagerTest, ACompletedPlanetGivesItsPodBack) {
    Add<ColonyShipManager>();
    // One colony for each pod, so none is free afterwards.
    for (int pod = 0; pod < GameManager::GetLandingPodCount(); ++pod) {
        m_Save->AddActivePlanetSave(QString::number(pod), false);
    }
    EXPECT_FALSE(GameManager::HasFreeLandingPods());
    // Recording the completion also removes the active save of that planet, and that is what frees
    // the pod.
    m_Save->spaceMapData->SetCompletedPlanetStats("0", {});
    EXPECT_TRUE(GameManager::HasFreeLandingPods());
    EXPECT_FALSE(m_Save->HasActivePlanetSave("0"));
}

TEST_F(GameManagerTest, ADamagedBackupChangesNothing) {
    const QString backup = m_Save->SaveToExportString(true);
    // Gained after the export, so a restore that went through would show as a loss of these 50.
    GameManager::AddPlayerXP(50);
    // Without its first character the text no longer decodes to a whole export.
    GameManager::CloudLoadSuccess(backup.mid(1));
    RunFrames(2);
    ASSERT_EQ(SaveGame::saveGame, m_Save);
    EXPECT_EQ(GameManager::GetPlayerXP(), 50);
    EXPECT_FALSE(KeyValueStore::HasKey("CloudSaveWasLoaded"));
}

TEST_F(GameManagerTest, NetworkTimeMovesEveryWaitThatTheOffClockStamped) {
    m_Save->AddActivePlanetSave("P", false);
    SaveGame::SActivePlanetSaveData& planet = *m_Save->GetActivePlanetSave("P");
    const QDateTime since = QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    // The clock was off from since to 600 seconds later, and the correction is an hour back. The
    // stamp 60 seconds before that span has to stay, and the one 60 seconds into it has to move.
    const QString early = time_stamp::Format(since.addSecs(-60));
    const QString during = time_stamp::Format(since.addSecs(60));
    // The stamps lie in the global, the low-frequency and the ultra-low-frequency records. The
    // last one is set back to the early time below, which is why the check for moved stamps takes
    // the first three.
    const QList<QString*> stamps = {
        &m_Save->generalData->m_LastShopAdWatchedTimeStamp, &m_Save->spaceMapData->m_ShipTravelTimestamp,
        &planet.dataLF.m_LastTradePortQuest, &planet.dataULF.m_TimeStampPlanetStarted};
    for (QString* stamp : stamps) {
        *stamp = during;
    }
    planet.dataULF.m_TimeStampPlanetStarted = early;

    TimeCheatPrevention::OnClockCorrected.Raise({since, since.addSecs(600), -3600});
    // 12:01 less one hour is 11:01.
    const QString moved = time_stamp::Format(since.addSecs(60 - 3600));
    for (QString* stamp : stamps.first(3)) {
        EXPECT_EQ(*stamp, moved);
    }
    EXPECT_EQ(planet.dataULF.m_TimeStampPlanetStarted, early)
        << "a stamp from before the clock was off stays";
}

using GameStart = SceneTest;

TEST_F(GameStart, AStartGivesTheSaveWhatItsProgressImplies) {
    // What a save holds before the start, and what must be open or still closed after it.
    struct Row {
        int firstRunDone, tutorialVersion, sector, completedPlanets;
        int versionAfter;
        std::vector<EBuildingType> unlocked, locked;
    };
    using enum EBuildingType;
    // A first run moves to tutorial version 2, while a game under way keeps its version. On
    // version 1, a completed planet in sector 0 opens the factory, but reaching sector 1 without
    // one doesn't. On version 2, sector 1 also opens the factory and the gas and crystal
    // buildings.
    const std::vector<Row> rows = {
        {0, 1, 0, 0, 2, {Residential}, {Storage, Factory}},
        {1, 1, 0, 1, 1, {Factory}, {Storage, GasHarvester}},
        {1, 1, 1, 0, 1, {Storage, OreExtractor, CommercialComplex}, {Factory, GasHarvester}},
        {1, 1, 2, 0, 1, {GasHarvester, CrystalExtractor, RoboticsCenter}, {Factory}},
        {1, 2, 1, 0, 2, {Factory, GasHarvester, CrystalExtractor, RoboticsCenter}, {SensorArray}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sector);
        KeyValueStore::DeleteAll();
        // Resetting first destroys the old scene before the new one is built; the assignment alone
        // would build the new one first.
        m_Scene.reset();
        m_Scene = std::make_unique<Scene>();
        SaveGame* save = Add<SaveGame>();
        // These fields must be in place before GameManager is added and runs its first frame,
        // since the start reads them to decide on version and unlocks.
        save->generalData->m_FirstTimeInitializationDone = row.firstRunDone;
        save->generalData->m_TutorialVersion = row.tutorialVersion;
        save->spaceMapData->m_CurrentSectorIndex = row.sector;
        save->playerData->m_CompletedPlanets = row.completedPlanets;
        Add<GameManager>();
        GameSettings::LoadSettings();
        RunFrames(1);
        EXPECT_EQ(save->generalData->m_TutorialVersion, row.versionAfter);
        EXPECT_EQ(save->playerData->m_InitialTutorialPlayed, row.firstRunDone == 0);
        // The map folder follows the version as it is after the start, so a new game already reads
        // folder 2.
        EXPECT_EQ(SpaceMapEditorTools::sSectorFilePath,
                  "SpaceMap/SavedSectors " + QString::number(row.versionAfter));
        for (const EBuildingType building : row.unlocked) {
            EXPECT_TRUE(save->unlockData->IsBuildingUnlocked(building)) << int(building);
        }
        for (const EBuildingType building : row.locked) {
            EXPECT_FALSE(save->unlockData->IsBuildingUnlocked(building)) << int(building);
        }
        // The research tree opens with the first sector after the starting one, whatever the
        // version.
        EXPECT_EQ(save->unlockData->IsUIElementUnlocked(SaveGame::UnlockData::EUIUnlocks::ResearchTree),
                  row.sector > 0);
    }
}

TEST_F(GameStart, TheGameVersionIsWrittenEvenWithNothingVerbose) {
    Log::SetVerboseTags({});
    QStringList lines;
    QObject listener;
    // Subscribed before GameManager exists, since the line is written during the start. The lambda
    // holds a reference to lines, which is declared before the listener and so outlives it.
    Log::OnLine.Subscribe(&listener, [&lines](Log::Level, const QString& line) { lines.append(line); });
    Add<SaveGame>();
    Add<GameManager>();
    GameSettings::LoadSettings();
    RunFrames(2);
    EXPECT_TRUE(lines.contains("[Game Manager] Game Version: " + Device::Version()))
        << lines.join('\n').toStdString();
}

}  // namespace

namespace {

TEST_F(GameManagerTest, ABackupThatIsNotAWholeSaveIsNeverTakenForARestore) {
    m_Save->playerData->m_XP = 500;
    m_Save->SelectActivePlanetSave("A");
    // Exported as plain text, so that it can be cut before it is scrambled.
    const QString exported = m_Save->SaveToExportString(false);
    // Nothing at all, half of the text, and a cut on a line boundary just before the colony's
    // records. The last one still consists of whole pairs but lacks a planet that the player
    // record names.
    const QStringList refused = {"", exported.left(exported.size() / 2),
                                 exported.left(exported.indexOf("Save_PlanetData"))};
    for (const QString& text : refused) {
        // Scrambling after the cut gives the text a valid outer form, so the refusal has to come
        // from its content.
        GameManager::CloudLoadSuccess(export_text::Scramble(text));
        EXPECT_FALSE(KeyValueStore::HasKey("PendingCloudRestore")) << text.toStdString();
        EXPECT_TRUE(KeyValueStore::HasKey("CloudRestoreRefused"));
    }
    // The reverse case: the content is whole, but a character added after the scrambling spoils
    // the outer form.
    GameManager::CloudLoadSuccess(export_text::Scramble(exported) + "1");
    EXPECT_FALSE(KeyValueStore::HasKey("PendingCloudRestore"));
}

}  // namespace
