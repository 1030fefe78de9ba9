/*
 * Tests cloud backups across installations that share one account. Connect signs in and links the
 * account, BackUp uploads a save with its metadata, and Load reads back what the cloud holds.
 * BackUpAndMoveHouse joins these steps and leaves the test on a second installation that sees the
 * first one's backup as foreign. From there the tests accept it, decline it, find it damaged or
 * try to overwrite it.
 */
#include "platform/services/SignInService.h"
#include "platform/text/Log.h"
#include "tests/online/OnlineTest.h"

class Backup : public OnlineTest {
protected:
    // Signing in comes first and gets two frames to finish, since linking relies on it. The answer
    // is written to a local variable, so it has to arrive within the second that is run here;
    // without one the result is false.
    bool Connect(SignInService::EMode mode, const QString& name = "Ada") {
        SignInService::SignIn(
            mode, name, "open sesame", OnlineServices::Instance, [] {}, [](const BackendError&) {});
        RunFrames(2);
        bool isConnected = false;
        OnlineServices::ConnectWithRecoverableAccount(
            [&](bool success, const QString&) { isConnected = success; });
        RunSeconds(1);
        return isConnected;
    }

    // The level and sector are those of the game at this moment and are not read from the text. A
    // damaged or older text is thus stored beside the current player's figures.
    void BackUp(const QString& text) {
        OnlineServices::CreateCloudBackup(text, {{},
                                                 {},
                                                 GameManager::GetPlayerLevelInfo().m_Level,
                                                 SaveGame::saveGame->spaceMapData->m_CurrentSectorIndex});
        RunSeconds(1);
    }

    static QString Exported() { return SaveGame::saveGame->SaveToExportString(true); }

    /// Sees the backup anew, as a return to the game does.
    void LookAgain() {
        Device::SetInForeground(false);
        Device::SetInForeground(true);
        RunSeconds(1);
    }

    // No frame is run, so this returns what is handed over during the call itself, and an empty
    // text if nothing is.
    static QString Load() {
        QString text;
        OnlineServices::LoadFromCloud([&](const QString& saveData) { text = saveData; }, {});
        return text;
    }

    /// Leaves the test on a second installation that is signed in to the first one's account.
    void BackUpAndMoveHouse(const QString& backup = {}) {
        // The player needs progress and a changed balance, so that the second installation can be
        // told from a new one: 10 cells less the 4 spent leaves 6. A failed assertion in here
        // leaves this helper but not the test that called it.
        SaveGame::saveGame->playerData->m_XP = 1000;
        ASSERT_TRUE(Connect(SignInService::EMode::NewUser));
        Spend(4);
        m_FirstSave = backup.isEmpty() ? Exported() : backup;
        BackUp(m_FirstSave);
        // The installation that made the backup must see it as its own, or the later check for a
        // foreign one would prove nothing.
        ASSERT_FALSE(OnlineServices::HasForeignCloudBackup());
        StartFreshInstallation();
        ASSERT_TRUE(Connect(SignInService::EMode::KnownUser));
    }

    QString m_FirstSave;
};

TEST_F(Backup, ASecondInstallationGetsTheAccountAndIsOfferedTheBackupOnce) {
    const QString firstId = OnlineServices::BACKENDID();
    BackUpAndMoveHouse();
    EXPECT_EQ(OnlineServices::BACKENDID(), firstId);
    EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount(), 6U);
    EXPECT_EQ(OnlineServices::GetLeaderBoard_AllTime(false)->m_Leaderboard.value(0).displayName, "Ada");
    EXPECT_EQ(OnlineServices::GetLeaderBoard_ShortTerm()->m_PlayerPosition, 1);

    // The second installation's upload must not replace a backup that is still on offer, so the
    // first save is what loads afterwards.
    BackUp(Exported());
    ASSERT_TRUE(OnlineServices::HasForeignCloudBackup());
    EXPECT_GT(OnlineServices::GetForeignCloudBackupMetaData()->m_PlayerLevel, 1);
    EXPECT_EQ(Load(), m_FirstSave);

    // The restore replaces a local save that was further on than the backup.
    SaveGame::saveGame->playerData->m_XP = 5000;
    // Passing false keeps the backup and makes it this installation's own; true, used further
    // down, declines it.
    OnlineServices::MakeThisInstallCloudBackupMaster(false);
    SaveGame::saveGame->playerData->m_XP = 1000;
    SaveGame::saveGame->SaveAll();
    // Forgetting the login leaves the device as the only way back to the account. Afterwards the
    // backup must be there without being offered a second time.
    OnlineServices::ForgetLogin();
    Start();
    EXPECT_EQ(OnlineServices::BACKENDID(), firstId) << "the device was linked too";
    EXPECT_TRUE(OnlineServices::HasCloudSave());
    EXPECT_FALSE(OnlineServices::HasForeignCloudBackup());
}

TEST_F(Backup, TheLeaderboardsListEveryConnectedPlayerAndNoAnonymousOne) {
    SaveGame::saveGame->playerData->m_XP = 1000;
    Connect(SignInService::EMode::NewUser);
    StartFreshInstallation();
    // The fresh installation has not connected yet, so the first player is the only one listed.
    EXPECT_EQ(OnlineServices::GetLeaderBoard_AllTime(false)->m_Leaderboard.size(), 1);
    Connect(SignInService::EMode::NewUser, "Bea");

    for (const SLeaderboard* board :
         {OnlineServices::GetLeaderBoard_AllTime(false), OnlineServices::GetLeaderBoard_ShortTerm()}) {
        ASSERT_EQ(board->m_Leaderboard.size(), 2);
        EXPECT_EQ(board->m_Leaderboard[0].displayName, "Ada");
        EXPECT_EQ(board->m_Leaderboard[1].backendID, OnlineServices::BACKENDID());
        EXPECT_EQ(board->m_PlayerPosition, 2);
    }
}

TEST_F(Backup, DecliningDeletesItEvenWhileADownloadIsUnderWay) {
    BackUpAndMoveHouse();
    // The return to the game starts looking at the backup, and no frame runs before it is
    // declined. An answer that arrives in the second that follows must not bring the declined
    // backup back.
    Device::SetInForeground(false);
    Device::SetInForeground(true);
    OnlineServices::MakeThisInstallCloudBackupMaster(true);
    RunSeconds(1);
    EXPECT_FALSE(OnlineServices::HasCloudSave());
    BackUp("second save");
    EXPECT_EQ(Load(), "second save");
}

TEST_F(Backup, AnOwnBackupThatIsAheadIsNotOverwritten) {
    SaveGame::saveGame->playerData->m_XP = 1000;
    const QString farAlong = Exported();
    BackUp(farAlong);
    SaveGame::saveGame->playerData->m_XP = 0;
    // The same installation uploads a save with less progress. The upload is turned away and the
    // stored one is offered as if it were foreign, so the player can get it back.
    BackUp(Exported());
    EXPECT_TRUE(OnlineServices::HasForeignCloudBackup());
    EXPECT_EQ(Load(), farAlong);
}

// The lost phone: a new installation finds a backup that cannot be restored. It must not stop this one's.
TEST_F(Backup, ABackupThatCannotBeRestoredIsReplacedByTheNextOne) {
    const QString whole = Exported();
    const QString half = whole.left(whole.size() / 2);
    QStringList log;
    const QObject listener;
    // Listening starts before the move, because the damaged backup is read, and complained about,
    // during it.
    Log::OnLine.Subscribe(&listener, [&](Log::Level, const QString& line) { log << line; });
    BackUpAndMoveHouse(half);
    ASSERT_TRUE(OnlineServices::HasForeignCloudBackup());
    EXPECT_FALSE(std::ranges::any_of(log, [&](const QString& line) { return line.contains(half.right(64)); }))
        << "the log names the damaged backup by its size and digest, not by its text";
    // The backup is known to exist, yet its content cannot be read. It must not pass for this
    // installation's own either.
    EXPECT_FALSE(OnlineServices::GetForeignCloudBackupContent());
    EXPECT_FALSE(OnlineServices::GetOwnCloudBackupMetaData());

    SaveGame::saveGame->playerData->m_XP = 300;
    const QString mine = Exported();
    BackUp(mine);
    EXPECT_FALSE(OnlineServices::HasForeignCloudBackup());
    EXPECT_EQ(Load(), mine);
    ASSERT_TRUE(OnlineServices::GetOwnCloudBackupMetaData());
    // 300 points make level 3, so the metadata belongs to the new upload and not to the one it
    // replaced.
    EXPECT_EQ(OnlineServices::GetOwnCloudBackupMetaData()->m_PlayerLevel, 3);
}

TEST_F(Backup, TheOfferTellsWhatTheFileHoldsNotWhatIsStoredBesideIt) {
    SaveGame::saveGame->playerData->m_XP = 1000;  // level 5
    BackUp(Exported());
    // The metadata now claims level 99 while the file still holds level 5. LookAgain makes the
    // client fetch both, and they must stay apart.
    OnlineServices::SetPlayerTitleData("CloudBackup_MetaData",
                                       JsonText(ToJson(CloudSaveMetaData{"another", "", 99, 40})));
    LookAgain();
    ASSERT_TRUE(OnlineServices::GetForeignCloudBackupContent());
    EXPECT_EQ(OnlineServices::GetForeignCloudBackupMetaData()->m_PlayerLevel, 99);
    EXPECT_EQ(OnlineServices::GetForeignCloudBackupContent()->m_PlayerLevel, 5);
    EXPECT_EQ(OnlineServices::GetForeignCloudBackupContent()->m_SectorIndex,
              SaveGame::saveGame->spaceMapData->m_CurrentSectorIndex);
}

// A level-up is worth a backup at once, not at the timer's next round minutes later.
TEST_F(Backup, ALevelUpIsBackedUpWithinTenSeconds) {
    Add<GameManager>();
    RunSeconds(20);
    ASSERT_FALSE(m_SentPaths.contains("api/files/begin")) << "the timer's first backup waits longer";
    // 100 points are enough for level 2. The extra half second below leaves room for a backup that
    // starts just at the tenth second.
    GameManager::AddPlayerXP(100);
    RunSeconds(10.5F);
    EXPECT_TRUE(m_SentPaths.contains("api/files/begin"));
    ASSERT_TRUE(OnlineServices::GetOwnCloudBackupMetaData());
    EXPECT_EQ(OnlineServices::GetOwnCloudBackupMetaData()->m_PlayerLevel, 2);
}

TEST_F(Backup, FailedUploadsAreRetriedOnlyWhereThatHelpsAndNeverLeaveItBusy) {
    // A storage failure is tried three times and the other refusals once. An upload that stayed
    // busy after a failure would show in the next round, which would then send nothing.
    for (const auto& [error, attempts] : {std::pair{EBackendError::ServiceBusy, 1},
                                          {EBackendError::UploadUnderWay, 1},
                                          {EBackendError::TooManyUpdates, 1},
                                          {EBackendError::StorageFailed, 3}}) {
        m_Forged["api/files/begin"] = BackendReply::Failure(error, "no");
        m_SentPaths.clear();
        BackUp("lost");
        EXPECT_EQ(m_SentPaths.count("api/files/begin"), attempts) << static_cast<int>(error);
    }
    TakeErrors();

    m_Forged.clear();
    // Broken metadata from before must not block the next upload, which replaces it.
    OnlineServices::SetPlayerTitleData("CloudBackup_MetaData", "{broken");
    BackUp("kept");
    EXPECT_EQ(Load(), "kept");
}

TEST_F(Backup, ConnectingWithoutASessionLogsInAndLinks) {
    // With the device login failing, the new installation has no session at all. Connecting must
    // then log in by itself before it links, and the account shows the 10 cells that a new one
    // starts with.
    m_Forged["api/login/device"] = BackendReply::Failure(EBackendError::StorageFailed, "no");
    StartFreshInstallation();
    ASSERT_FALSE(OnlineServices::IsLoggedIn());
    EXPECT_FALSE(TakeErrors().isEmpty());

    m_Forged.clear();
    EXPECT_TRUE(Connect(SignInService::EMode::NewUser));
    EXPECT_TRUE(OnlineServices::IsConnectedWithRecoverableAccount());
    EXPECT_FALSE(OnlineServices::BACKENDID().isEmpty());
    EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount(), 10U);
}
