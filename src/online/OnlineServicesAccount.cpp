/*
 * Answers questions about the recoverable login and passes backup requests on to the instance's
 * AccountLinking and CloudBackup. Whether a recoverable login exists is a flag in KeyValueStore,
 * so it can be read without an instance. The backup queries build on each other: HasCloudSave asks
 * for a login and a listed backup, and the foreign queries add the player's setting and, where the
 * content matters, the arrival of the file. The code relies on IsLoggedIn being true only while
 * Instance is set.
 */
#include <QCryptographicHash>

#include "online/AccountLinking.h"
#include "online/CloudBackup.h"
#include "online/OnlineServicesShared.h"
#include "platform/device/KeyValueStore.h"
#include "platform/services/SignInService.h"

namespace {

constexpr const char* STORED_LOGIN_KEY = "HasStoredLogin";

}  // namespace

bool OnlineServices::HasStoredRecoverableLogin() {
    return KeyValueStore::GetInt(STORED_LOGIN_KEY) == 1;
}

bool OnlineServices::IsConnectedWithRecoverableAccount() {
    return Instance && HasStoredRecoverableLogin();
}

void OnlineServices::SaveHasStoredLogin(bool hasStoredLogin) {
    KeyValueStore::SetInt(STORED_LOGIN_KEY, hasStoredLogin ? 1 : 0);
    KeyValueStore::Flush();
}

void OnlineServices::ConnectWithRecoverableAccount(OnlineServicesLoginCallback callback) {
    // The callback is moved into this wrapper, so both paths below have to answer through it and
    // not through the parameter.
    const auto answer = [callback = std::move(callback)](bool success, const QString& message) {
        Answer(callback, success, message);
    };
    if (Instance) {
        Instance->m_AccountLinking->Connect(answer);
    } else {
        answer(false, "Game Services not yet initialized. Try again later.");
    }
}

void OnlineServices::ForgetLogin() {
    SignInService::SignOut();
    if (Instance) {
        SaveHasStoredLogin(false);
    }
}

void OnlineServices::CreateCloudBackup(const QString& cloudSaveString,
                                       const CloudSaveMetaData& cloudSaveMetaData) {
    // A refusal is only logged; the caller is not told that no backup was made.
    if (!AllowCloudBackup) {
        Log("Not creating cloud backup, because cloud backup not enabled in game settings");
    } else if (!IsLoggedIn()) {
        Log("Cloud Backup impossible. Not connected to server");
    } else {
        Instance->m_CloudBackup->Create(cloudSaveString, cloudSaveMetaData);
    }
}

bool OnlineServices::HasCloudSave() {
    return IsLoggedIn() && Instance->m_CloudBackup->IsListed();
}

bool OnlineServices::HasForeignCloudBackup() {
    return HasCloudSave() && Instance->m_CloudBackup->HasArrived() && GetForeignCloudBackupMetaData();
}

void OnlineServices::WhenForeignCloudBackupArrives(std::function<void()> call) {
    // The same conditions as in HasForeignCloudBackup, except that the file has not arrived. In
    // any other case the call is dropped without being run, so a caller must not wait for it.
    const bool isOnItsWay =
        HasCloudSave() && !Instance->m_CloudBackup->HasArrived() && GetForeignCloudBackupMetaData();
    if (isOnItsWay) {
        Instance->m_CloudBackup->WhenArrived(std::move(call));
    }
}

std::optional<CloudSaveMetaData> OnlineServices::GetForeignCloudBackupContent() {
    return HasForeignCloudBackup() ? Instance->m_CloudBackup->Content() : std::nullopt;
}

std::optional<CloudSaveMetaData> OnlineServices::GetOwnCloudBackupMetaData() {
    return AllowCloudBackup && HasCloudSave() ? Instance->m_CloudBackup->OwnMetaData() : std::nullopt;
}

std::optional<CloudSaveMetaData> OnlineServices::GetForeignCloudBackupMetaData() {
    return AllowCloudBackup && Instance ? Instance->m_CloudBackup->ForeignMetaData() : std::nullopt;
}

QString OnlineServices::GetForeignCloudBackupIdentity() {
    const std::optional<CloudSaveMetaData> metaData = GetForeignCloudBackupMetaData();
    if (!metaData) {
        return {};
    }
    // The payload joins the hash only when there is one, so the digest of the same backup changes
    // once its file has arrived.
    QString content = JsonText(ToJson(*metaData));
    if (const auto& payload = Instance->m_CloudBackup->Payload()) {
        content += '\n' + payload->metaData + '\n' + payload->saveData;
    }
    return QCryptographicHash::hash(content.toUtf8(), QCryptographicHash::Sha256).toHex();
}

// Loads whichever backup is listed, this installation's own included, and does not look at
// AllowCloudBackup. Being logged out ends in the same message as having no backup, because
// HasCloudSave covers both.
void OnlineServices::LoadFromCloud(const CallbackWithString& successCallback,
                                   const CallbackWithString& errorCallback) {
    if (!Instance) {
        Answer(errorCallback, "OnlineServices not yet initialized");
    } else if (!HasCloudSave()) {
        const QString message =
            "Could not locate cloud save. If you are sure one exists, please verify that game account is "
            "linked "
            "and Internet connection is working.";
        LogError(message);
        Answer(errorCallback, message);
    } else if (const auto payload = Instance->m_CloudBackup->Payload()) {
        Answer(successCallback, payload->saveData);
    } else {
        const QString reason = "The file is unreadable or has not arrived yet";
        LogError("Could not load cloud save - data corrupt? Exception: " + reason);
        Answer(errorCallback, reason);
    }
}

void OnlineServices::MakeThisInstallCloudBackupMaster(bool deleteFileOnServer) {
    if (Instance) {
        Instance->m_CloudBackup->TakeOwnership(deleteFileOnServer);
    }
}
