#pragma once

#include <QDateTime>
#include <QRandomGenerator>
#include <variant>

#include "backend/BackendCall.h"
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
    /// takes, and its session. A refusal is the answer; nothing is stored either way.
    std::optional<BackendReply> Admit(const BackendRequest& head, qint64 bodyBytes, const QDateTime& now);
    /// Whether the operation reads its body as JSON, which ParseBody does on any thread.
    static bool HasJsonBody(const BackendRequest& request);
    static std::variant<BackendJson, BackendReply> ParseBody(const QByteArray& body);

    /// Answers one request. It takes effect whole or, when the answer is an error, not at all.
    BackendReply Handle(const BackendRequest& request, const QDateTime& now);

    /// The same in two steps, for a host that hashes passphrases on other threads: the answer, or the
    /// passphrase that must be hashed before Finish can answer. Finish, given the hash, may yet ask for
    /// another one, when what the request reads changed in between.
    using Begun = std::variant<BackendReply, PassphraseHashing::Job>;
    Begun Begin(const BackendRequest& request, const QDateTime& now);
    Begun Finish(const BackendRequest& request, const QDateTime& now, PassphraseHashing::Job job,
                 QByteArray hash);

    /// Requests answered from here on are committed together by CommitGroup, with one journal sync, and
    /// their answers may be sent only after it. A request that leaves GroupedTransactions as it was touched
    /// nothing stored, or only read what had reached the disk, and its answer may be sent at once.
    void OpenGroup() { m_Store.OpenGroup(); }
    int GroupedTransactions() const { return m_Store.GroupedTransactions(); }
    /// Commits the group; on failure nothing of it was kept, and the error says why. Then, when `needsSync`
    /// is set, the group has reached the disk only once SyncJournal is done and Synced told so; meanwhile
    /// reads tell what was there before it.
    std::optional<BackendReply> CommitGroup(bool& needsSync);
    /// May run on another thread, while this one answers what needs no commit and gathers the next group.
    std::optional<BackendReply> SyncJournal() const;
    void Checkpoint() const { m_Store.Checkpoint(); }
    void Synced() { m_Store.Synced(); }

private:
    /// `mayReadApart`: a request that only reads is answered from what has reached the disk, outside the
    /// group.
    BackendReply Answer(const BackendRequest& request, const QDateTime& now, PassphraseHashing& hashing,
                        bool mayReadApart);
    QByteArray Dispatch(const BackendRequest& request, const QDateTime& now);
    QByteArray RunOperation(const BackendRequest& request, const QDateTime& now);
    QByteArray Run(BackendJson (*run)(BackendCall&), BackendCall& call);
    qint64 AccountFor(int access, const BackendRequest& request, const QDateTime& now);

    std::optional<BackendRefusal> m_RefusalAfterCommit;
    PassphraseHashing* m_Hashing = nullptr;  ///< of the request being answered

    Economy m_Economy;
    BackendOptions m_Options;
    BackendStore m_Store;
    QRandomGenerator m_Dice;
};
