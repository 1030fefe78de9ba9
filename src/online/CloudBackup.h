#pragma once

#include <QDateTime>

#include "online/OnlineRecords.h"

class OnlineServices;
struct BackendError;
struct DataResult;
struct FileListResult;

/// The backup of the save on the backend: one file, and metadata that name the installation which wrote it.
/// An installation overwrites only a backup of its own that is not ahead of it. Any other is foreign, and the
/// game offers to load it.
class CloudBackup {
public:
    explicit CloudBackup(OnlineServices& services) : m_Services(services) {}

    void LoadInstallationHash();

    /// Downloads the backup and decides anew whether it is foreign.
    void RetrieveCloudSaves();
    /// The backend has a backup, though it may not have arrived yet.
    bool IsListed() const { return m_IsListed; }
    /// None until the file has arrived, or when it is unreadable.
    const std::optional<CloudSavePayload>& Payload() const { return m_Payload; }
    /// Whether the listed file has arrived, readable or not.
    bool HasArrived() const { return m_HasArrived; }
    /// Calls once when the listed file arrives; a later call replaces an earlier one.
    void WhenArrived(std::function<void()> call) { m_OnArrival = std::move(call); }
    /// The level and sector of the save in the file, and the date that the file names; none until it has
    /// arrived, or when it cannot be restored.
    const std::optional<CloudSaveMetaData>& Content() const { return m_Content; }
    std::optional<CloudSaveMetaData> ForeignMetaData() const;
    /// The metadata of this installation's own backup on the service; none when the backup there is
    /// another's, or there is none.
    const std::optional<CloudSaveMetaData>& OwnMetaData() const { return m_OwnMetaData; }

    void Create(const QString& saveText, const CloudSaveMetaData& metaData);
    void TakeOwnership(bool deleteFileOnServer);

private:
    void GenerateCloudBackupHash();
    bool HasEntity() const;
    Json FileFields() const;
    /// Wraps an answer so that it is dropped if ownership is taken before it comes.
    template <class Handler>
    auto UnlessOutdated(Handler handler);

    void OnGetFileMeta_TT(const FileListResult& list);
    void Compare(const DataResult& result);

    void KeepArrived(const QByteArray& content);
    /// Whether the backup that these metadata describe is the one that arrived, and it cannot be restored.
    bool IsDamagedBackup(const CloudSaveMetaData& onServer) const;
    void RefuseToOverwrite(const CloudSaveMetaData& onServer);
    void WriteMetaData(const CloudSaveMetaData& metaData, std::function<void()> onWritten);
    void UploadFile(const QByteArray& content, int retriesLeft);
    void FinalizeUpload();
    void OnInitFailed(const BackendError& error, const QByteArray& content, int retriesLeft);

    OnlineServices& m_Services;
    QString m_CloudBackupHash;
    bool CloudSaveIsBusy = false;
    QDateTime m_LastSuccessfulCloudSaveThisSession;

    bool m_IsListed = false;
    bool m_HasArrived = false;
    std::optional<CloudSavePayload> m_Payload;
    std::optional<CloudSaveMetaData> m_Content;
    /// What the service's metadata said at the last comparison.
    std::optional<CloudSaveMetaData> m_ServerMetaData;
    std::optional<CloudSaveMetaData> m_OwnMetaData;
    std::function<void()> m_OnArrival;
    std::optional<CloudSaveMetaData> m_CloudBackup_ForeignMetaData;
    /// After a restore the file still names the installation that wrote it, while the metadata name this one.
    bool m_IsOwnedByThisInstallation = false;
    int m_OwnershipChanges = 0;
};
