/*
 * Keeps one backup of the save on the backend, as a file and a metadata record, and decides from
 * installation hash and progress whether it may be overwritten. RetrieveCloudSaves sends two
 * requests: the file list leads through OnGetFileMeta_TT to KeepArrived, the metadata to Compare.
 * Create reads the metadata, refuses a foreign backup, and otherwise writes new metadata and then
 * the file, after which everything is retrieved again. TakeOwnership clears the state and raises
 * m_OwnershipChanges, which drops answers wrapped earlier by UnlessOutdated. LoadInstallationHash
 * has to run first, since the comparisons use m_CloudBackupHash.
 */
#include "online/CloudBackup.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QScopeGuard>

#include "foundation/GameManager.h"
#include "foundation/SaveGame.h"
#include "online/OnlineServicesShared.h"
#include "platform/device/Device.h"
#include "platform/device/KeyValueStore.h"

namespace {

constexpr const char* HASH_KEY = "CloudBackupHash";
constexpr const char* METADATA_KEY = "CloudBackup_MetaData";
constexpr const char* FILE_NAME = "CloudSave";
constexpr int UPLOAD_RETRIES = 2;

int CurrentLevel() {
    return GameManager::GetPlayerLevelInfo().m_Level;
}

int CurrentSector() {
    return SaveGame::saveGame->spaceMapData->m_CurrentSectorIndex;
}

// One lagging value is enough. With level 10 and sector 2 here against level 8 and sector 3 in the
// backup, the backup is ahead because 2 < 3. Equal values are not ahead.
bool IsAhead(const CloudSaveMetaData& backup) {
    return CurrentLevel() < backup.m_PlayerLevel || CurrentSector() < backup.m_SectorIndex;
}

/// Unreadable metadata count as absent.
std::optional<CloudSaveMetaData> MetaDataIn(const DataResult& result) {
    return ReadRecord<CloudSaveMetaData>(result.Find(METADATA_KEY).value_or(QString()));
}

void LogTransferError(const BackendError& error) {
    OnlineServices::LogWarning(error.Report());
}

}  // namespace

// Must stand above its first use, because the return type is deduced from the body. The counter is
// copied when the request is made and compared with the member when the answer comes: a request
// made at 0 is dropped once TakeOwnership has raised the member to 1. The returned lambda is
// generic, so it serves file lists, records and raw bytes alike.
template <class Handler>
auto CloudBackup::UnlessOutdated(Handler handler) {
    return [this, handler, changes = m_OwnershipChanges](const auto& result) {
        if (changes == m_OwnershipChanges) {
            handler(result);
        }
    };
}

void CloudBackup::LoadInstallationHash() {
    m_CloudBackupHash = KeyValueStore::GetString(HASH_KEY);
    if (m_CloudBackupHash.isEmpty()) {
        GenerateCloudBackupHash();
    }
}

// Replaces the hash with 12 characters drawn from 36. Whatever was backed up under the former hash
// counts as another installation's from then on.
void CloudBackup::GenerateCloudBackupHash() {
    constexpr std::string_view CHARACTERS = "abcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int LENGTH = 12;
    m_CloudBackupHash.clear();
    for (int index = 0; index < LENGTH; ++index) {
        // Not the game's random source: two installations with one seed must still differ.
        m_CloudBackupHash +=
            CHARACTERS[QRandomGenerator::system()->bounded(static_cast<int>(CHARACTERS.size()))];
    }
    // Stored and flushed at once: if the hash were lost, the next start would draw another and
    // this installation's own backup would look foreign.
    KeyValueStore::SetString(HASH_KEY, m_CloudBackupHash);
    KeyValueStore::Flush();
}

// Both values come from the last login, either stored or fresh, so this can hold before the
// current session has logged in.
bool CloudBackup::HasEntity() const {
    return !m_Services.m_BackendEntityID.isEmpty() && !m_Services.m_BackendEntityType.isEmpty();
}

Json CloudBackup::FileFields() const {
    return {{"entityId", ToJson(m_Services.m_BackendEntityID)},
            {"entityType", ToJson(m_Services.m_BackendEntityType)},
            {"name", FILE_NAME}};
}

void CloudBackup::RetrieveCloudSaves() {
    if (!HasEntity()) {
        OnlineServices::LogWarning(
            "Entity ID not ready, cannot check for cloud saves. Will try again later.");
        return;
    }
    // Nothing relies on the order in which the two answers come. ForeignMetaData and
    // IsDamagedBackup, which combine them, check what each has left behind.
    Backend().Call<FileListResult>(
        "files/list", FileFields(), &m_Services,
        UnlessOutdated([this](const FileListResult& list) { OnGetFileMeta_TT(list); }),
        OnlineServices::OnGenericBackendError);
    Backend().Call<DataResult>("data/read", KeyFields(METADATA_KEY), &m_Services,
                               UnlessOutdated([this](const DataResult& result) { Compare(result); }));
}

void CloudBackup::OnGetFileMeta_TT(const FileListResult& list) {
    const auto file = std::ranges::find(list.files, QString(FILE_NAME), &FileAddress::name);
    m_IsListed = file != list.files.end();
    // Forget the former file before the download starts, so that it is never taken for the one
    // just listed.
    m_HasArrived = false;
    m_Payload.reset();
    m_Content.reset();
    if (!m_IsListed) {
        return;
    }
    Backend().GetFile(file->address, &m_Services,
                      UnlessOutdated([this](const QByteArray& content) { KeepArrived(content); }),
                      LogTransferError);
}

// The file is checked as it arrives, as a restore would check it, so that what the offer says of it is what
// it holds, and one that cannot be restored is known before anybody is asked.
void CloudBackup::KeepArrived(const QByteArray& content) {
    OnlineServices::Log(QString("Received file %1 - %2 bytes (storing for later use if needed)")
                            .arg(FILE_NAME)
                            .arg(content.size()));
    m_HasArrived = true;
    m_Payload = ReadRecord<CloudSavePayload>(QString::fromUtf8(content));
    // A payload without save text has nothing to restore, so it is treated like an unreadable one.
    if (m_Payload && m_Payload->saveData.isEmpty()) {
        m_Payload.reset();
    }
    // Parsing and restoring are separate tests: a payload can be readable and still leave
    // m_Content empty, when ReadCloudBackup rejects its save text.
    m_Content = m_Payload ? GameManager::ReadCloudBackup(m_Payload->saveData) : std::nullopt;
    // The guard runs on both ways out, after m_Content has its final state, so the waiting caller
    // hears of a damaged file too. The exchange empties m_OnArrival before the call, which lets
    // the callback register a new one.
    const auto announce = qScopeGuard([this] {
        if (const std::function<void()> call = std::exchange(m_OnArrival, {})) {
            call();
        }
    });
    if (!m_Content) {
        // Only its size and digest: the text may be as long as the file.
        OnlineServices::LogWarning(
            QString("The backup on the service cannot be restored (%1 bytes, SHA-256 %2).")
                .arg(content.size())
                .arg(QString::fromLatin1(
                    QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex())));
        return;
    }
    // Level and sector stay as read from the save itself; only the date and the hash are taken
    // from what the file says about itself.
    if (const auto inFile = ReadRecord<CloudSaveMetaData>(m_Payload->metaData)) {
        m_Content->m_SaveDate = inFile->m_SaveDate;
        m_Content->m_CloudBackupHash = inFile->m_CloudBackupHash;
    }
}

// The verdict on the downloaded file holds only for the metadata it was seen with. The JSON texts
// compare all four fields, so if another backup has been written since the last comparison, the
// texts differ and that backup is not called damaged.
bool CloudBackup::IsDamagedBackup(const CloudSaveMetaData& onServer) const {
    return m_HasArrived && !m_Content && m_ServerMetaData &&
           JsonText(ToJson(*m_ServerMetaData)) == JsonText(ToJson(onServer));
}

// Decides from the metadata alone, without waiting for the file. Every result of the former
// comparison is replaced first, so absent metadata leave neither an owner nor a foreign backup.
void CloudBackup::Compare(const DataResult& result) {
    const auto onServer = MetaDataIn(result);
    m_CloudBackup_ForeignMetaData.reset();
    m_ServerMetaData = onServer;
    // Ownership depends on the hash alone. A backup of ours at level 12 while the local save is at
    // level 5 is both owned and, further down, offered as foreign.
    m_IsOwnedByThisInstallation = onServer && onServer->m_CloudBackupHash == m_CloudBackupHash;
    m_OwnMetaData = m_IsOwnedByThisInstallation ? onServer : std::nullopt;
    if (!onServer) {
        return;
    }
    // An empty hash names no other installation, so such a backup is judged by its progress
    // instead.
    if (!m_IsOwnedByThisInstallation && !onServer->m_CloudBackupHash.isEmpty()) {
        OnlineServices::Log("Hash values are different.");
        m_CloudBackup_ForeignMetaData = onServer;
    } else if (IsAhead(*onServer)) {
        OnlineServices::Log("Cloud Save appear newer");
        m_CloudBackup_ForeignMetaData = onServer;
    } else {
        OnlineServices::Log("Hash values are the same.");
    }
}

std::optional<CloudSaveMetaData> CloudBackup::ForeignMetaData() const {
    // The metadata on the service have the first word. The file's own metadata are asked only when
    // those neither reported a foreign backup nor named this installation, for instance when the
    // record is missing. Without the ownership test, a backup just taken over would be offered
    // again, as its file still names the writer.
    if (m_CloudBackup_ForeignMetaData || m_IsOwnedByThisInstallation || !m_Payload) {
        return m_CloudBackup_ForeignMetaData;
    }
    const auto inFile = ReadRecord<CloudSaveMetaData>(m_Payload->metaData);
    const bool isForeign =
        inFile && !inFile->m_CloudBackupHash.isEmpty() && inFile->m_CloudBackupHash != m_CloudBackupHash;
    return isForeign ? inFile : std::nullopt;
}

void CloudBackup::Create(const QString& saveText, const CloudSaveMetaData& metaData) {
    if (!HasEntity()) {
        return;
    }
    // Tests and sets the flag in one step. From here each outcome has to release it: a refusal, a
    // failed read, the answer to the metadata write, or TakeOwnership, which also drops the
    // wrapped answer below.
    if (std::exchange(CloudSaveIsBusy, true)) {
        OnlineServices::Log("Cloud Backup busy. Aborting.");
        return;
    }

    // Captures copies of the save text and metadata, since the answer can come after Create has
    // returned and its reference parameters are gone.
    const auto writeUnlessForeign = [=, this](const DataResult& result) {
        const auto onServer = MetaDataIn(result);
        // Our own hash does not suffice: with the local save at level 3 and our backup at level 9,
        // writing would destroy the further game.
        const bool isForeign =
            onServer && (onServer->m_CloudBackupHash != m_CloudBackupHash || IsAhead(*onServer));
        // A backup that cannot be restored keeps nobody's game: this one takes its place.
        if (isForeign && !IsDamagedBackup(*onServer)) {
            RefuseToOverwrite(*onServer);
            return;
        }
        OnlineServices::Log(isForeign ? "The backup on the service cannot be restored. Replacing it."
                                      : "Creating cloud backup");
        CloudSaveMetaData own = metaData;
        // The moment, not only the day: a game is backed up several times a day.
        own.m_SaveDate = Device::SystemLocale().toString(OnlineServices::GetServiceTime().toLocalTime(),
                                                         QLocale::ShortFormat);
        own.m_CloudBackupHash = m_CloudBackupHash;
        // The metadata go into the file as a JSON text inside the JSON, and the same values go
        // into the record on the service. The two differ only after a takeover that keeps the
        // file.
        const QByteArray content =
            JsonText(ToJson(CloudSavePayload{JsonText(ToJson(own)), saveText})).toUtf8();
        // The file follows only once the metadata are accepted; if that write fails, no upload
        // begins.
        WriteMetaData(own, [this, content] { UploadFile(content, UPLOAD_RETRIES); });
    };
    OnlineServices::Log("Checking for previous cloud saves on the server");
    Backend().Call<DataResult>(
        "data/read", KeyFields(METADATA_KEY), &m_Services, UnlessOutdated(writeUnlessForeign),
        [this](const BackendError& error) {
            OnlineServices::LogError("Could not do a cloud backup. Error: " + error.message);
            CloudSaveIsBusy = false;
        });
}

void CloudBackup::RefuseToOverwrite(const CloudSaveMetaData& onServer) {
    // A backup of ours that is ahead means that the local save was reset: this is a new installation now.
    if (onServer.m_CloudBackupHash == m_CloudBackupHash) {
        // With a new hash the old backup stays foreign even after the local save has overtaken it,
        // so progress alone never permits overwriting it. TakeOwnership does.
        GenerateCloudBackupHash();
    }
    OnlineServices::Log(
        "Existing cloud save on server was not created from the current game installation, or data was "
        "reset. "
        "Will not overwrite.");
    m_CloudBackup_ForeignMetaData = onServer;
    CloudSaveIsBusy = false;
    RetrieveCloudSaves();
}

void CloudBackup::WriteMetaData(const CloudSaveMetaData& metaData, std::function<void()> onWritten) {
    Backend().Call(
        "data/write", {{"values", {{METADATA_KEY, ToJson(JsonText(ToJson(metaData)))}}}}, &m_Services,
        [this, onWritten = std::move(onWritten)](const EmptyResult&) {
            OnlineServices::Log("Updated cloud backup meta data on server.");
            // Released before onWritten runs: the flag covers reading and writing the metadata,
            // not the transfer of the file.
            CloudSaveIsBusy = false;
            Answer(onWritten);
        },
        [this](const BackendError& error) {
            OnlineServices::LogError("Couldn't update cloud save meta data on server. Error: " +
                                     error.message);
            CloudSaveIsBusy = false;
        });
}

// An upload takes three steps: begin returns an address, put sends the bytes there, and finish
// completes it. Only a failed begin is tried again, through OnInitFailed; a failed put is logged.
void CloudBackup::UploadFile(const QByteArray& content, int retriesLeft) {
    const auto put = [=, this](const FileAddress& upload) {
        OnlineServices::Log("File upload initiated: " + upload.name);
        Backend().PutFile(
            upload.address, content, &m_Services, [this](const QByteArray&) { FinalizeUpload(); },
            LogTransferError);
    };
    Backend().Call<FileAddress>(
        "files/begin", FileFields(), &m_Services, put,
        [=, this](const BackendError& error) { OnInitFailed(error, content, retriesLeft); });
}

void CloudBackup::FinalizeUpload() {
    Backend().Call(
        "files/finish", FileFields(), &m_Services,
        [this](const EmptyResult&) {
            OnlineServices::Log("Cloud Save uploaded successfully");
            m_LastSuccessfulCloudSaveThisSession = Device::UtcNow();
            // Fetches the new backup back, so that the payload, content and own metadata describe
            // what the service now holds.
            RetrieveCloudSaves();
        },
        [](const BackendError& error) {
            OnlineServices::LogError("Got error during Backend Cloud Save Upload: " + error.message);
        });
}

void CloudBackup::OnInitFailed(const BackendError& error, const QByteArray& content, int retriesLeft) {
    // These two end the attempt without a retry and without a log entry.
    if (error.number == EBackendError::ServiceBusy || error.number == EBackendError::UploadUnderWay) {
        return;
    }
    if (error.number == EBackendError::TooManyUpdates) {
        const QDateTime& last = m_LastSuccessfulCloudSaveThisSession;
        // Two decimals of a minute: 90 seconds give "1.50 minutes ago".
        const QString age =
            last.isValid() ? QString::number(last.secsTo(Device::UtcNow()) / 60.0, 'f', 2) + " minutes ago"
                           : QString("None during this session");
        OnlineServices::LogError("Could not upload Cloud Save to Backend - " + error.name + " - (player: " +
                                 m_Services.m_BackendID + ") - last successful cloud save: " + age);
        return;
    }

    OnlineServices::LogError("Got error during Backend Cloud Save Initialization - " + error.name + ": " +
                             error.message + " (" + m_Services.m_BackendID + ")");
    // The next try waits until the abort has been accepted; a failed abort ends the chain.
    // Starting with 2 retries, begin is called at most three times, with 2, 1 and 0 left.
    Backend().Call(
        "files/abort", FileFields(), &m_Services,
        [=, this](const EmptyResult&) {
            if (retriesLeft > 0) {
                UploadFile(content, retriesLeft - 1);
            }
        },
        [](const BackendError& abortError) {
            OnlineServices::LogError("Got error during Backend Cloud Save Abort: " + abortError.message);
        });
}

void CloudBackup::TakeOwnership(bool deleteFileOnServer) {
    OnlineServices::Log(
        QString("Setting this installation's hash file as master for cloud backups on the server. "
                "Deleting file on server? ") +
        (deleteFileOnServer ? "True" : "False"));
    // The file is about to replace the local save, so its progress counts. With that of a local save which is
    // further on, the restored game would find the backup ahead of itself and offer it again.
    CloudSaveMetaData metaData = m_Content.value_or(
        CloudSaveMetaData{.m_PlayerLevel = CurrentLevel(), .m_SectorIndex = CurrentSector()});
    m_CloudBackup_ForeignMetaData.reset();
    // Answers still under way were asked for under the former ownership and would bring the old
    // state back after the resets below.
    ++m_OwnershipChanges;
    // A Create whose read is still under way will have its answer dropped, and could then no
    // longer release the flag itself.
    CloudSaveIsBusy = false;
    m_IsListed = false;
    m_HasArrived = false;
    m_Payload.reset();
    m_Content.reset();
    m_OwnMetaData.reset();
    // A waiting caller is dropped without being called.
    m_OnArrival = {};

    // With file and metadata both removed there is nothing left to own, so none are written. The
    // next Create finds no metadata and may write freely.
    if (deleteFileOnServer) {
        Backend().Call("files/delete", FileFields(), &m_Services);
        Backend().Call("data/write", {{"remove", Json::array({METADATA_KEY})}}, &m_Services);
        return;
    }
    // Metadata taken from the file carry the hash of the installation that wrote it. Only the
    // record on the service is changed to ours; the file stays as it is.
    metaData.m_CloudBackupHash = m_CloudBackupHash;
    WriteMetaData(metaData, {});
}
