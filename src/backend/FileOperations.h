#pragma once

#include "backend/BackendCall.h"

/// A player's files. They are rows of the database, so a name is never a path; beside a file, their contents
/// are kept in a file of their own (BackendContents). An upload is begun,
/// sent to its address and finished; only finishing replaces the stored file. What an account's files take
/// is bounded, and so is what all of them take together, and an account writes no faster than a player's
/// backups would.
namespace FileOperations {

static constexpr qint64 MOST_BYTES_OF_ACCOUNT = 16 * 1024 * 1024;
/// Writes of player data and files that an account may make at once, and then one more every this many
/// seconds; a game writes its player data now and then, and backs up every 90 s at most.
static constexpr int WRITES_AT_ONCE = 60;
static constexpr int WRITE_SECONDS = 1;

BackendJson List(BackendCall& call);
BackendJson BeginUpload(BackendCall& call);
BackendJson FinishUpload(BackendCall& call);
BackendJson AbortUpload(BackendCall& call);
BackendJson Delete(BackendCall& call);

/// An address works only for the account that it was given to.
QByteArray Download(BackendStore& store, qint64 account, const QString& address);
/// The upload's contents are `content`, or, once a host has written them apart, `stored`.
void Upload(BackendCall& call, const QString& address, const QByteArray& content,
            const std::optional<BackendRequest::StoredBody>& stored = std::nullopt);

/// Runs `change`, which may change the account's files, and keeps the count of what all files take.
void TrackBytes(BackendCall& call, const std::function<void()>& change);
/// Refuses, from its head, an upload of `bytes` that could not fit however much of the account's files it
/// replaced, or that the account's pace of uploads has no room for; it only reads. A refusal for lack of
/// room is a TooLarge one, and counts toward the pace as an upload all the same (CountRefusedUploads);
/// `uncounted` such refusals are still on their way to the store.
void CheckUpload(BackendStore& store, qint64 account, qint64 bytes, qint64 mostFileBytes,
                 const QDateTime& now, int uncounted = 0);
/// Counts `count` uploads that CheckUpload refused for lack of room toward the account's pace, so that
/// refusals are no free flood.
void CountRefusedUploads(BackendCall& call, int count);
/// What the account's upload of the name holds so far.
qint64 UploadedBytes(BackendStore& store, qint64 account, const QString& name);
/// Counts what the files take, in a store that has no count yet.
void CountBytes(BackendStore& store);
/// Refuses a change that would have the account's files take `ofAccount` bytes, `growth` more than now, when
/// that passes the account's bound or the service's.
void RequireRoom(BackendCall& call, qint64 ofAccount, qint64 growth);
/// Refuses a write of player data or files beyond the account's allowance.
void TakeWriteAllowance(BackendCall& call, const char* kind);
/// Runs `work`, a write of the kind, once the account's pace allows it. A refusal of `work` changes nothing
/// but still counts toward the pace; it is answered after the request's commit (`refusalAfterCommit`).
void Paced(BackendCall& call, const char* kind, const std::function<void()>& work);

}  // namespace FileOperations
