#pragma once

#include <QDateTime>
#include <QRandomGenerator>
#include <functional>
#include <span>
#include <variant>
#include <vector>

#include "backend/BackendCall.h"
#include "backend/BackendContents.h"
#include "backend/BackendProtocol.h"
#include "backend/BackendStore.h"
#include "backend/Economy.h"

/// The game service: accounts, energy cells, items, player data, files and leaderboards in one
/// database (see BackendStore). The game embeds it on an SQLite file, and starstead-backend hosts it over
/// HTTP, on a file or on a PostgreSQL server that several of its processes share.
class BackendService {
public:
    /// Throws a BackendRefusal when the database cannot be used. The seed decides what containers hold.
    BackendService(const QString& database, Economy economy, quint32 lootSeed, BackendOptions options = {});

    /// Checks a request from its head, before its body has arrived: its operation, the size of body that this
    /// takes, and its session. A refusal is the answer; nothing is stored either way, but an upload refused
    /// for lack of room names its account in `refusedUploader`, for CountRefusedUpload, and `uncounted` tells
    /// how many of an account's refusals are not yet counted in the store. Only reads, so it may run beside
    /// the transactions of another thread.
    std::optional<BackendReply> Admit(const BackendRequest& head, qint64 bodyBytes, const QDateTime& now,
                                      qint64* refusedUploader = nullptr,
                                      const std::function<int(qint64)>& uncounted = {});
    /// Whether the request writes megabytes: an upload of them, or the end of one, which copies them into the
    /// files. It only reads.
    bool IsLarge(const BackendRequest& request, const QDateTime& now);
    static constexpr qsizetype LARGE_BYTES = 64 * 1024;
    /// Counts `count` uploads that Admit refused toward the account's pace, in a transaction of its own.
    void CountRefusedUpload(qint64 account, const QDateTime& now, int count);
    /// Whether the operation reads its body as JSON, which ParseBody does on any thread.
    static bool HasJsonBody(const BackendRequest& request);
    static std::variant<BackendJson, BackendReply> ParseBody(const QByteArray& body);

    /// Answers one request. It takes effect whole or, when the answer is an error, not at all.
    BackendReply Handle(const BackendRequest& request, const QDateTime& now);

    /// Answers a request that needs no transaction: one refused before anything is read, `/status`, or a read
    /// that finds nothing to write on its way, from what has reached the disk. Nothing when the request must
    /// be answered by Begin. It may run on one thread while transactions run on another.
    std::optional<BackendReply> ReadApart(const BackendRequest& request, const QDateTime& now);

    /// Handle in two steps, for a host that hashes passphrases on other threads: the answer, or the
    /// passphrase that must be hashed before Finish can answer. Finish, given the hash, may yet ask for
    /// another one, when what the request reads changed in between.
    using Begun = std::variant<BackendReply, PassphraseHashing::Job>;
    Begun Begin(const BackendRequest& request, const QDateTime& now);
    Begun Finish(const BackendRequest& request, const QDateTime& now, PassphraseHashing::Job job,
                 QByteArray hash);

    /// Requests answered from here on are committed together by CommitGroup, with one journal sync, and
    /// their answers may be sent only after it. A request that leaves GroupedTransactions as it was touched
    /// nothing stored, and its answer may be sent at once.
    void OpenGroup() { m_Store.OpenGroup(); }
    int GroupedTransactions() const { return m_Store.GroupedTransactions(); }
    /// Commits the group, which has then reached the disk; on failure nothing of it was kept, and the error
    /// says why.
    std::optional<BackendReply> CommitGroup();
    /// May run on another thread, while the transactions and reads go on.
    void Checkpoint() const { m_Store.Checkpoint(); }

    /// Whether uploads' contents are kept in a file of their own, which a host writes on a thread of its own
    /// ahead of the request (StoreContents): then no group of writes waits for megabytes.
    bool KeepsContentsApart() const;
    /// Writes the next piece of an upload's body to the store: a failure, or nothing. Once all of it is on
    /// the disk, the request names it instead (`storedBody`) and holds its body no longer. The contents are
    /// the request's until its answer, and then are removed unless a row names them
    /// (RemoveUnreferencedContents).
    std::optional<BackendReply> StoreContents(BackendRequest& upload, BackendContents::Storing& storing);
    /// The contents that the transactions since the last call may have let go of; once their group is
    /// committed or given up, those of them that no row names are removed by RemoveUnreferencedContents.
    std::vector<qint64> TakeReleasedContents();
    /// Runs on the thread that stores contents.
    void RemoveUnreferencedContents(std::span<const qint64> ids);

private:
    /// What one answer's pass carries through its operation.
    struct Pass {
        PassphraseHashing& hashing;
        std::optional<BackendRefusal> refusalAfterCommit;
    };

    /// The answer of a request refused before anything is read, and `/status`.
    static std::optional<BackendReply> Unstored(const BackendRequest& request);
    BackendReply Answer(const BackendRequest& request, const QDateTime& now, PassphraseHashing& hashing);
    static BackendReply Finished(BackendReply reply, Pass& pass);
    /// Where a request's work runs: in a transaction, or on the reader's connection.
    using RunsIn = void (BackendStore::*)(const std::function<void()>&);
    /// Runs the request's operation in `runsIn` and answers its reply, or the refusal or failure that ended
    /// it; what asks for a passphrase's hash or for writing while reading goes on up to the caller.
    BackendReply Dispatched(const BackendRequest& request, const QDateTime& now, PassphraseHashing& hashing,
                            RunsIn runsIn);
    QByteArray Dispatch(const BackendRequest& request, const QDateTime& now, Pass& pass);
    QByteArray RunOperation(const BackendRequest& request, const QDateTime& now, Pass& pass);
    static QByteArray Run(BackendJson (*run)(BackendCall&), BackendCall& call, Pass& pass);
    qint64 AccountFor(int access, const BackendRequest& request, const QDateTime& now);

    Economy m_Economy;
    BackendOptions m_Options;
    BackendStore m_Store;
    QRandomGenerator m_Dice;
};
