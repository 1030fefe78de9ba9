// The player record's upload, the cloud backup and its restore.

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "foundation/save/ExportText.h"
#include "online/OnlineServices.h"
#include "platform/device/Device.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/services/BackendClient.h"
#include "platform/text/Json.h"
#include "tutorials/Pellarin.h"
#include "ui/ScreenSystem.h"
#include "world/GameWorld.h"

namespace {

constexpr float UPLOAD_INTERVAL = 70;
constexpr float BACKUP_INTERVAL = 90;
constexpr float BACKUP_SOON = 10;
/// How long a backup made on going away may hold the game up. The service inside the game takes well under
/// a second; a hosted one that takes longer makes its backup at the next start.
constexpr int LEAVING_BACKUP_MILLISECONDS = 3000;

/// A checked backup on its way into the next scene. It waits on disk: once this installation has claimed the
/// backup it is not offered again, so a restore that is cut short must finish at the next start.
constexpr const char* PENDING_RESTORE_KEY = "PendingCloudRestore";
/// The backup that could not be restored, by its identity; it is not offered again until it changes.
constexpr const char* REFUSED_RESTORE_KEY = "CloudRestoreRefused";

/// A planet that is being loaded, generated or landed on would be backed up half made.
bool IsPlanetUnsettled() {
    return GameManager::IsLoading || GameWorld::IsLoading() ||
           (GameWorld::Instance && !GameWorld::Instance->IsTicking());
}

void AskToRestore(ConfirmationWindow::CancelCallback onCancel) {
    ScreenSystem::OpenConfirmationWindow(ConfirmationWindow::ConfirmationId::CloudLoadConfirm,
                                         GameManager::OnLoadFromCloudConfirmed, std::move(onCancel), {}, {},
                                         -1, true);
}

}  // namespace

void GameManager::UpdatePlayerDataUpload() {
    if ((m_PlayerDataUpdateTimer -= FrameClock::Delta()) <= 0) {
        m_PlayerDataUpdateTimer = UPLOAD_INTERVAL;
        OnlineServices::SetPlayerTitleData("PlayerData", SaveGame::saveGame->playerData->GetJson());
    }
}

void GameManager::UpdateCloudBackupTimer() {
    if (!IsPlanetUnsettled() && OnlineServices::IsLoggedIn() &&
        (m_CloudBackupTimer -= FrameClock::Delta()) <= 0) {
        m_CloudBackupTimer = BACKUP_INTERVAL;
        CreateCloudBackup();
    }
}

void GameManager::CreateCloudBackupSoon() {
    if (Instance) {
        Instance->m_CloudBackupTimer = std::min(Instance->m_CloudBackupTimer, BACKUP_SOON);
    }
}

// A short game would otherwise never be backed up: the timer's first backup waits for minutes of play.
void GameManager::BackUpBeforeLeaving() {
    // A phone that goes to the background both pauses and loses focus: one backup serves for both.
    static double lastLeavingBackup = -BACKUP_SOON;
    if (IsPlanetUnsettled() || !OnlineServices::IsLoggedIn() || !OnlineServices::AreWeOnline() ||
        !OnlineServices::AllowCloudBackup || Device::UpTime() - lastLeavingBackup < BACKUP_SOON) {
        return;
    }
    lastLeavingBackup = Device::UpTime();
    CreateCloudBackup();
    if (Instance) {
        Instance->m_CloudBackupTimer = BACKUP_INTERVAL;
    }
    BackendClient::Get().Settle(LEAVING_BACKUP_MILLISECONDS);
}

void GameManager::CreateCloudBackup() {
    SaveGame_Full();
    OnlineServices::CloudSaveMetaData metaData;
    metaData.m_PlayerLevel = GetPlayerLevelInfo().m_Level;
    metaData.m_SectorIndex = SaveGame::saveGame->spaceMapData->m_CurrentSectorIndex;
    OnlineServices::CreateCloudBackup(SaveGame::saveGame->SaveToExportString(true), metaData);
}

std::optional<CloudSaveMetaData> GameManager::ReadCloudBackup(const QString& saveData) {
    const std::optional<QString> plain = export_text::Unscramble(saveData);
    const SaveGame& save = *SaveGame::saveGame;
    const auto records = plain ? save.ReadImport(*plain) : std::nullopt;
    if (!records) {
        return std::nullopt;
    }
    // What the game would read of them: the check lets no record through that is not a JSON object.
    const auto field = [&records](const auto& record, const char* name) {
        const Json json = ParseJson(records->value(record.GetSaveID())).value_or(Json::object());
        const Json value = json.value(name, Json());
        return value.is_number() ? SaturateToInt(value.get<double>()) : 0;
    };
    float progress = 0;
    CloudSaveMetaData content;
    content.m_PlayerLevel = CalculateLevelFromXP(std::max(field(*save.playerData, "m_XP"), 0), progress);
    content.m_SectorIndex = std::max(field(*save.spaceMapData, "m_CurrentSectorIndex"), 0);
    return content;
}

void GameManager::CheckForCloudBackup() {
    OnlineServices::Log("Checking for cloud save");
    // The file is checked before it is offered; a check made while it is on its way is made again then.
    OnlineServices::WhenForeignCloudBackupArrives(&GameManager::CheckForCloudBackup);
    if (!OnlineServices::HasForeignCloudBackup() ||
        OnlineServices::GetForeignCloudBackupIdentity() == KeyValueStore::GetString(REFUSED_RESTORE_KEY)) {
        return;
    }
    // A backup that cannot be restored is not offered; the player is told once, and the game's next backup
    // takes its place.
    if (!OnlineServices::GetForeignCloudBackupContent()) {
        CloudLoadFail("The backup on the service cannot be restored.");
        return;
    }
    OnlineServices::Log("Found cloud save - prompting user whether to load");
    AskToRestore([] { OnlineServices::MakeThisInstallCloudBackupMaster(true); });
}

void GameManager::OnLoadFromCloudConfirmed() {
    ScreenSystem::ShowWaitingScreen(true);
    OnlineServices::LoadFromCloud(CloudLoadSuccess, CloudLoadFail);
}

void GameManager::CloudLoadSuccess(const QString& msg) {
    const std::optional<QString> backup = export_text::Unscramble(msg);
    const QString fault =
        backup ? SaveGame::saveGame->CheckImport(*backup) : "its checksum is wrong or missing";
    if (!fault.isEmpty()) {
        CloudLoadFail("The backup cannot be restored: " + fault + ".");
        return;
    }
    KeyValueStore::SetString(PENDING_RESTORE_KEY, *backup);
    Pellarin::ResetAll();
    KeyValueStore::Flush();
    OnlineServices::MakeThisInstallCloudBackupMaster(false);
    ScreenSystem::ShowWaitingScreen(false);
    ReloadScene();
}

// The import waits for the new scene: the old one still plays on its records, and saves them as it goes down.
void GameManager::ApplyPendingRestore() {
    if (!KeyValueStore::HasKey(PENDING_RESTORE_KEY)) {
        return;
    }
    if (SaveGame::saveGame->LoadFromDecryptedString(KeyValueStore::GetString(PENDING_RESTORE_KEY), true)) {
        SaveGame::saveGame->SaveAll();
        KeyValueStore::SetInt("CloudSaveWasLoaded", 1);
    } else {
        TellPlayer("@G_RestoreFailed");
    }
    KeyValueStore::DeleteKey(PENDING_RESTORE_KEY);
    KeyValueStore::Flush();
}

void GameManager::CloudLoadFail(const QString& errorMessage) {
    ScreenSystem::ShowWaitingScreen(false);
    OnlineServices::LogWarning("Cloud Save Loading Failed: " + errorMessage);
    KeyValueStore::SetString(REFUSED_RESTORE_KEY, OnlineServices::GetForeignCloudBackupIdentity());
    KeyValueStore::Flush();
    TellPlayer("@G_RestoreFailed");
}
