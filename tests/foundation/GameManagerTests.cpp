#include "foundation/GameManager.h"
#include "foundation/GameSettings.h"
#include "foundation/SaveGame.h"
#include "foundation/save/ExportText.h"
#include "platform/audio/Audio.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/LocalNotifications.h"
#include "platform/text/Log.h"
#include "space/ship/ColonyShipManager.h"
#include "tests/support/SceneTest.h"

namespace {

class GameManagerTest : public SceneTest {
protected:
    GameManagerTest() {
        Add<GameManager>();
        GameSettings::LoadSettings();
        RunFrames(1);
    }

    QList<qint64> HoursToNotices() {
        Device::SetInForeground(false);
        QList<qint64> hours;
        for (const auto& notice : LocalNotifications::Scheduled()) {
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
    for (const Gain gain : {Gain{99, 1, 0}, {1, 2, 0}, {200, 3, 0}, {699, 4, 0}, {1, 5, 1}, {1100, 7, 3}}) {
        EXPECT_EQ(GameManager::AddPlayerXP(gain.xp), gain.level != std::exchange(lastLevel, gain.level));
        EXPECT_EQ(GameManager::GetPlayerLevelInfo().m_Level, gain.level);
        EXPECT_EQ(GameManager::GetAvailableSkillPoints(), gain.skillPoints);
    }
    GameManager::SetPlayerLevel(10);
    EXPECT_EQ(GameManager::GetPlayerLevelInfo().m_Level, 10);
    EXPECT_EQ(GameManager::GetAvailableSkillPoints(), 6);

    GameManager::AddPlayerXP(std::numeric_limits<int>::max());
    EXPECT_EQ(GameManager::GetPlayerXP(), std::numeric_limits<int>::max());
}

TEST_F(GameManagerTest, GoingAwaySchedulesTheWantedNoticesAndReturningCancelsThem) {
    EXPECT_EQ(HoursToNotices(), QList<qint64>({23, 45, 67}));
    m_Save->AddActivePlanetSave("A", false);
    GameManager::m_NotificationWhenDailyReward = false;
    EXPECT_EQ(HoursToNotices(), QList<qint64>({24}));
}

TEST_F(GameManagerTest, SettingsStartAtTheirDefaultsAndAreStoredAsTheyAreInEffect) {
    EXPECT_EQ(Audio::CategoryVolume(Audio::Category::Music), 0.7F);
    EXPECT_EQ(Device::TargetFrameRate(), 30);
    EXPECT_EQ(Device::Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(GameSettings::GetLanguageFromDevice(QLocale::Polish), "Polish");
    EXPECT_EQ(GameSettings::GetLanguageFromDevice(QLocale::Chinese), "English");

    const auto setAll = [](bool changed) {
        Audio::SetMusicEnabled(!changed);
        Device::SetTargetFrameRate(changed ? 60 : 30);
        GameManager::SkipTutorialsMode = changed;
    };
    setAll(true);
    GameSettings::SaveSettings();
    setAll(false);
    GameSettings::LoadSettings();
    EXPECT_EQ(KeyValueStore::Keys().filter("Settings_").size(), 13);
    EXPECT_TRUE(!Audio::IsMusicEnabled() && Device::TargetFrameRate() == 60 &&
                GameManager::SkipTutorialsMode);
    setAll(false);
}

TEST_F(GameManagerTest, ACompletedPlanetGivesItsPodBack) {
    Add<ColonyShipManager>();
    for (int pod = 0; pod < GameManager::GetLandingPodCount(); ++pod) {
        m_Save->AddActivePlanetSave(QString::number(pod), false);
    }
    EXPECT_FALSE(GameManager::HasFreeLandingPods());
    m_Save->spaceMapData->SetCompletedPlanetStats("0", {});
    EXPECT_TRUE(GameManager::HasFreeLandingPods());
    EXPECT_FALSE(m_Save->HasActivePlanetSave("0"));
}

TEST_F(GameManagerTest, ADamagedBackupChangesNothing) {
    const QString backup = m_Save->SaveToExportString(true);
    GameManager::AddPlayerXP(50);
    GameManager::CloudLoadSuccess(backup.mid(1));
    RunFrames(2);
    ASSERT_EQ(SaveGame::saveGame, m_Save);
    EXPECT_EQ(GameManager::GetPlayerXP(), 50);
    EXPECT_FALSE(KeyValueStore::HasKey("CloudSaveWasLoaded"));
}

using GameStart = SceneTest;

TEST_F(GameStart, TheGameVersionIsWrittenEvenWithNothingVerbose) {
    Log::SetVerboseTags({});
    QStringList lines;
    QObject listener;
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
    const QString exported = m_Save->SaveToExportString(false);
    const QStringList refused = {"", exported.left(exported.size() / 2),
                                 exported.left(exported.indexOf("Save_PlanetData"))};
    for (const QString& text : refused) {
        GameManager::CloudLoadSuccess(export_text::Scramble(text));
        EXPECT_FALSE(KeyValueStore::HasKey("PendingCloudRestore")) << text.toStdString();
        EXPECT_TRUE(KeyValueStore::HasKey("CloudRestoreRefused"));
    }
    GameManager::CloudLoadSuccess(export_text::Scramble(exported) + "1");
    EXPECT_FALSE(KeyValueStore::HasKey("PendingCloudRestore"));
}

}  // namespace
