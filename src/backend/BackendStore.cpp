#include "backend/BackendStore.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QRandomGenerator>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>
#include <algorithm>
#include <sqlite3.h>
#include <utility>

#include "backend/BackendRefusal.h"

namespace {

constexpr const char* SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, player_id TEXT NOT NULL UNIQUE,"
    " display_name TEXT NOT NULL DEFAULT '', balance INTEGER NOT NULL DEFAULT 0 CHECK (balance >= 0),"
    " recharged_at INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS devices (id_hash BLOB PRIMARY KEY, account INTEGER NOT NULL REFERENCES "
    "accounts)",
    "CREATE TABLE IF NOT EXISTS sessions (id INTEGER PRIMARY KEY, token_hash BLOB NOT NULL UNIQUE,"
    " account INTEGER NOT NULL REFERENCES accounts, used_at INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions (account)",
    "CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY, user_id TEXT NOT NULL UNIQUE, name TEXT NOT "
    "NULL,"
    " folded_name TEXT NOT NULL UNIQUE, salt BLOB NOT NULL, rounds INTEGER NOT NULL, hash BLOB NOT NULL)",
    "CREATE TABLE IF NOT EXISTS user_tokens (token_hash BLOB PRIMARY KEY, \"user\" INTEGER NOT NULL "
    "REFERENCES "
    "users)",
    "CREATE TABLE IF NOT EXISTS user_codes (code_hash BLOB PRIMARY KEY, \"user\" INTEGER NOT NULL REFERENCES "
    "users,"
    " expires_at INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS links (\"user\" INTEGER PRIMARY KEY REFERENCES users,"
    " account INTEGER NOT NULL REFERENCES accounts)",
    "CREATE TABLE IF NOT EXISTS stacks (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " account INTEGER NOT NULL REFERENCES accounts, item TEXT NOT NULL, uses INTEGER NOT NULL CHECK (uses > "
    "0),"
    " UNIQUE (account, item))",
    "CREATE TABLE IF NOT EXISTS player_data (account INTEGER NOT NULL REFERENCES accounts,"
    " read_only INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (account, read_only, "
    "key))",
    "CREATE TABLE IF NOT EXISTS files (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " account INTEGER NOT NULL REFERENCES accounts, name TEXT NOT NULL, content BLOB NOT NULL, UNIQUE "
    "(account, name))",
    "CREATE TABLE IF NOT EXISTS uploads (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " account INTEGER NOT NULL REFERENCES accounts, name TEXT NOT NULL, content BLOB, UNIQUE (account, "
    "name))",
    "CREATE TABLE IF NOT EXISTS statistics (account INTEGER NOT NULL REFERENCES accounts, name TEXT NOT NULL,"
    " period INTEGER NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (account, name))",
    "CREATE INDEX IF NOT EXISTS statistics_by_rank ON statistics (name, period, value DESC, account)",
    // How many players have values of each range of a board, summed over the slots; see
    // LeaderboardOperations.
    "CREATE TABLE IF NOT EXISTS board_counts (name TEXT NOT NULL, period INTEGER NOT NULL, bucket INTEGER "
    "NOT NULL, slot INTEGER NOT NULL, count INTEGER NOT NULL, PRIMARY KEY (name, period, bucket, slot))",
    // When the allowance of each kind of unseen event is whole again; see GrantLedger.
    "CREATE TABLE IF NOT EXISTS allowances (account INTEGER NOT NULL REFERENCES accounts, name TEXT NOT NULL,"
    " full_at INTEGER NOT NULL, PRIMARY KEY (account, name))",
    "CREATE TABLE IF NOT EXISTS paid_events (account INTEGER NOT NULL REFERENCES accounts, event TEXT NOT "
    "NULL,"
    " PRIMARY KEY (account, event))",
    // Amounts of the whole service, kept up to date by the requests that change them.
    "CREATE TABLE IF NOT EXISTS totals (name TEXT PRIMARY KEY, amount INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sign_in_counts (key TEXT PRIMARY KEY, count INTEGER NOT NULL,"
    " since INTEGER NOT NULL)",
    // A cancelled request has no answer.
    "CREATE TABLE IF NOT EXISTS answered_requests (account INTEGER NOT NULL REFERENCES accounts, id TEXT NOT "
    "NULL,"
    " answered_at INTEGER NOT NULL, answer BLOB, spent_cells INTEGER NOT NULL, spent_item TEXT,"
    " PRIMARY KEY (account, id))",
};

[[noreturn]] void Fail(const QSqlError& error) {
    throw BackendRefusal(EBackendError::StorageFailed, "The service's database failed: " + error.text());
}

/// How often a transaction that a server gave up for another one runs again before the request fails.
constexpr int MOST_ATTEMPTS = 12;
/// Held while a process creates or changes the server's tables, so that processes starting together take
/// turns.
constexpr qint64 SCHEMA_LOCK = 0x5354535444;

/// Whether a server's connection still answers. In a transaction that has failed it answers with a refusal.
bool Answers(const QSqlDatabase& database) {
    QSqlQuery probe(database);
    return probe.exec("SELECT 1") || !probe.lastError().nativeErrorCode().isEmpty();
}

/// The schema's SQLite types in the server's words: 64-bit integers, byte strings, and ids numbered by the
/// server.
QString ForServer(QString statement) {
    statement.replace("id INTEGER PRIMARY KEY AUTOINCREMENT",
                      "id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    statement.replace("id INTEGER PRIMARY KEY", "id BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    statement.replace("INTEGER", "BIGINT");
    statement.replace("BLOB", "BYTEA");
    return statement;
}

}  // namespace

void BackendStore::Connection::Add(const char* driver) {
    database = QSqlDatabase::addDatabase(driver, QUuid::createUuid().toString());
}

BackendStore::Connection::~Connection() {
    transient = QSqlQuery();
    const QString name = database.connectionName();
    database = QSqlDatabase();
    if (!name.isEmpty()) {
        QSqlDatabase::removeDatabase(name);
    }
}

bool BackendStore::IsServerAddress(const QString& database) {
    return database.startsWith("postgresql://") || database.startsWith("postgres://");
}

BackendStore::BackendStore(const QString& database) : m_IsServer(IsServerAddress(database)) {
    if (m_IsServer) {
        OpenServer(database);
    } else {
        OpenFile(database);
    }
}

void BackendStore::OpenServer(const QString& address) {
    const QUrl url(address);
    if (!url.isValid() || url.path().size() < 2) {
        throw BackendRefusal(EBackendError::StorageFailed,
                             "The database address needs the form postgresql://user@host:port/name");
    }
    // The address's options (sslmode=require and the like) go to the server's client as they are.
    QStringList options;
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
        options.append(key + "=" + value);
    }
    for (Connection* connection : {&m_Connection, &m_Reader, &m_Beside}) {
        connection->Add("QPSQL");
        QSqlDatabase& database = connection->database;
        database.setHostName(url.host().isEmpty() ? "localhost" : url.host());
        database.setPort(url.port(5432));
        database.setUserName(url.userName(QUrl::FullyDecoded));
        database.setPassword(url.password(QUrl::FullyDecoded));
        database.setDatabaseName(url.path(QUrl::FullyDecoded).mid(1));
        database.setConnectOptions(options.join(';'));
        if (!database.open()) {
            Fail(database.lastError());
        }
    }
    SetUpTransactions();
    SetUpBeside();
    CreateSchema();
    // A server that takes no writes says so when it is asked to.
    Transact([this] {
        Run("DELETE FROM totals WHERE name = 'writable'");
        Run("INSERT INTO totals (name, amount) VALUES ('writable', 1)");
    });
}

BackendStore::Connection& BackendStore::Current() {
    return m_IsBeside ? m_Beside : (m_IsReading ? m_Reader : m_Connection);
}

std::unordered_map<QString, QSqlQuery>& BackendStore::PreparedOn(const Connection& connection) {
    return &connection == &m_Beside ? m_PreparedBeside
                                    : (&connection == &m_Reader ? m_PreparedForReading : m_Prepared);
}

void BackendStore::Reconnect(Connection& connection) {
    if (!connection.isLost) {
        return;
    }
    // The statements prepared on the lost connection go with it.
    PreparedOn(connection).clear();
    connection.transient = QSqlQuery();
    connection.database.close();
    if (!connection.database.open()) {
        throw BackendRefusal(EBackendError::StorageFailed, "The service's database cannot be reached: " +
                                                               connection.database.lastError().text());
    }
    connection.isLost = false;
    const bool wasBeside = m_IsBeside.Exchange(&connection == &m_Beside);
    const bool wasReading = m_IsReading.Exchange(&connection == &m_Reader);
    try {
        &connection == &m_Beside ? SetUpBeside() : SetUpTransactions();
    } catch (...) {
        m_IsBeside.Exchange(wasBeside);
        m_IsReading.Exchange(wasReading);
        throw;
    }
    m_IsBeside.Exchange(wasBeside);
    m_IsReading.Exchange(wasReading);
}

void BackendStore::SetUpTransactions() {
    Execute("SET client_min_messages = warning", {});
    if (m_IsReading) {
        return;
    }
    // A process that stops in the middle of a transaction (a host that froze, a network that went silent)
    // would hold the rows that it took until the server noticed its connection gone, often hours, and every
    // request that needs one of them would wait as long: the server ends such a transaction, and a request
    // waits for a row at most a few seconds, and is then answered that the database is busy.
    Execute("SET idle_in_transaction_session_timeout = '10s'", {});
    Execute("SET lock_timeout = '5s'", {});
}

void BackendStore::SetUpBeside() {
    const bool wasBeside = m_IsBeside.Exchange(true);
    try {
        // A statement beside a transaction could wait for a row that this process's own open transaction
        // holds through another's, which no server sees as a deadlock; it gives up instead.
        Execute("SET lock_timeout = '2s'", {});
        // Its commit does not wait for the server's log to reach the disk, so that those who change the same
        // count do not wait for that either: the commit of the transaction after it takes it to the disk with
        // its own, and a change whose transaction did not commit is one that is taken back.
        Execute("SET synchronous_commit = off", {});
    } catch (...) {
        m_IsBeside.Exchange(wasBeside);
        throw;
    }
    m_IsBeside.Exchange(wasBeside);
}

template <typename Work>
auto BackendStore::OnItsOwn(Connection& connection, const Work& work) {
    for (int attempt = 1;; ++attempt) {
        try {
            Reconnect(connection);
            return work();
        } catch (const Lost&) {
            if (attempt == 2) {
                throw BackendRefusal(EBackendError::StorageFailed,
                                     "The service's database was lost; try again");
            }
        }
    }
}

sqlite3* BackendStore::Handle(const Connection& connection) {
    const QVariant handle = connection.database.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        throw BackendRefusal(EBackendError::StorageFailed, "The SQLite driver gives no handle");
    }
    return *static_cast<sqlite3* const*>(handle.constData());
}

void BackendStore::OpenFile(const QString& file) {
    m_Connection.Add("QSQLITE");
    QSqlDatabase& database = m_Connection.database;
    database.setDatabaseName(file);
    if (!database.open()) {
        Fail(database.lastError());
    }

    // Each commit syncs the journal before it becomes visible to the reader's connection, so that an
    // answered write survives a power cut, not only a kill, and a read tells only what has reached the disk.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    // The journal is copied into the file by Checkpoint, on a connection of its own, and each commit tells
    // how long it has grown.
    sqlite3_wal_hook(
        Handle(m_Connection),
        [](void* store, sqlite3*, const char*, int frames) {
            static_cast<BackendStore*>(store)->m_JournalFrames = frames;
            return SQLITE_OK;
        },
        this);
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &m_Checkpointer, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK) {
        throw BackendRefusal(
            EBackendError::StorageFailed,
            QString("The service's database cannot be opened twice: ") + sqlite3_errmsg(m_Checkpointer));
    }
    Run("PRAGMA foreign_keys = ON");
    CreateSchema();
    RequireSoundAndWritable();

    m_Reader.Add("QSQLITE");
    QSqlDatabase& reader = m_Reader.database;
    reader.setDatabaseName(file);
    if (!reader.open()) {
        Fail(reader.lastError());
    }
    QSqlQuery readOnly(reader);
    if (!readOnly.exec("PRAGMA query_only = ON")) {
        Fail(readOnly.lastError());
    }
}

void BackendStore::RunSchemaStatement(const char* statement) {
    if (m_IsServer) {
        Execute(ForServer(statement), {});
    } else {
        Run(statement);
    }
}

void BackendStore::CreateSchema() {
    if (m_IsServer) {
        // Taken before the transaction, whose view of the tables then begins once the process before it has
        // changed them.
        Execute(QString("SELECT pg_advisory_lock(%1)").arg(SCHEMA_LOCK), {});
        try {
            ChangeSchema();
        } catch (...) {
            // A connection that was lost has given the lock up.
            try {
                Execute(QString("SELECT pg_advisory_unlock(%1)").arg(SCHEMA_LOCK), {});
            } catch (...) {
            }
            throw;
        }
        Execute(QString("SELECT pg_advisory_unlock(%1)").arg(SCHEMA_LOCK), {});
        return;
    }
    ChangeSchema();
}

void BackendStore::ChangeSchema() {
    Transact([this] {
        for (const char* statement : SCHEMA) {
            RunSchemaStatement(statement);
        }
        // Added to files that were made before; a session of such a file counts as long unused.
        AddColumnIfMissing("sessions", "used_at",
                           "ALTER TABLE sessions ADD COLUMN used_at INTEGER NOT NULL DEFAULT 0");
        AddColumnIfMissing("users", "skeleton", "ALTER TABLE users ADD COLUMN skeleton TEXT");
        // The sign-ins of a file that was made before last from now on.
        if (AddColumnIfMissing("user_tokens", "used_at",
                               "ALTER TABLE user_tokens ADD COLUMN used_at INTEGER NOT NULL DEFAULT 0")) {
            Run("UPDATE user_tokens SET used_at = ?", {QDateTime::currentSecsSinceEpoch()});
        }
        RunSchemaStatement("CREATE INDEX IF NOT EXISTS users_by_skeleton ON users (skeleton)");
        AddColumnIfMissing("accounts", "name_skeleton", "ALTER TABLE accounts ADD COLUMN name_skeleton TEXT");
        RunSchemaStatement(
            "CREATE INDEX IF NOT EXISTS accounts_by_name_skeleton ON accounts (name_skeleton)");
        RunSchemaStatement(
            "CREATE INDEX IF NOT EXISTS answered_requests_by_age ON answered_requests (answered_at)");
        // Each new count clears those of the day before.
        RunSchemaStatement("CREATE INDEX IF NOT EXISTS sign_in_counts_by_age ON sign_in_counts (since)");
        // Counted again, in slots, from the players' statistics.
        RunSchemaStatement("DROP TABLE IF EXISTS board_buckets");
    });
}

void BackendStore::RequireSoundAndWritable() {
    const auto check = FirstRow("PRAGMA quick_check");
    if (!check || check->first().toString() != "ok") {
        throw BackendRefusal(EBackendError::StorageFailed, "The service's database is damaged: " +
                                                               (check ? check->first().toString() : ""));
    }
    // A file that can be read but not written would answer every change with a failure.
    Transact([this] {
        Run("DELETE FROM totals WHERE name = 'writable'");
        Run("INSERT INTO totals (name, amount) VALUES ('writable', 1)");
    });
}

void BackendStore::Read(const std::function<void()>& work) {
    QSqlDatabase& reader = m_Reader.database;
    if (m_IsServer) {
        // What was read on a connection that was lost is read again on a new one.
        OnItsOwn(m_Reader, [&] { ReadOnServer(work); });
        return;
    }
    // One snapshot for all that `work` reads. A commit becomes visible only once its journal is synced.
    if (!reader.transaction()) {
        Fail(reader.lastError());
    }
    m_IsReading = true;
    const auto end = [&] {
        m_IsReading = false;
        reader.rollback();
    };
    try {
        work();
    } catch (...) {
        end();
        throw;
    }
    end();
}

void BackendStore::ReadOnServer(const std::function<void()>& work) {
    m_IsReading = true;
    try {
        Execute("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY", {});
        work();
    } catch (...) {
        m_IsReading = false;
        if (!m_Reader.isLost) {
            m_Reader.database.rollback();
        }
        throw;
    }
    m_IsReading = false;
    m_Reader.database.rollback();
}

bool BackendStore::AddColumnIfMissing(const QString& table, const QString& column, const char* alteration) {
    if (m_IsServer) {
        if (FirstRow("SELECT 1 FROM information_schema.columns WHERE table_schema = current_schema()"
                     " AND table_name = ? AND column_name = ?",
                     {table, column})) {
            return false;
        }
        RunSchemaStatement(alteration);
        return true;
    }
    QSqlQuery query(m_Connection.database);
    if (!query.exec("PRAGMA table_info(" + table + ")")) {
        Fail(query.lastError());
    }
    while (query.next()) {
        if (query.value("name").toString() == column) {
            return false;
        }
    }
    Run(alteration);
    return true;
}

int BackendStore::Run(const char* sql, const QVariantList& arguments) {
    if (m_IsReading) {
        throw NeedsWriting();
    }
    return Execute(sql, arguments).numRowsAffected();
}

qint64 BackendStore::Insert(const char* sql, const QVariantList& arguments) {
    if (m_IsReading) {
        throw NeedsWriting();
    }
    return Execute(sql, arguments).lastInsertId().toLongLong();
}

QList<BackendStore::Row> BackendStore::Rows(const char* sql, const QVariantList& arguments) {
    QSqlQuery& query = Execute(sql, arguments);
    const int columns = query.record().count();
    QList<Row> rows;
    while (query.next()) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < columns; ++column) {
            row.append(query.value(column));
        }
    }
    if (query.lastError().isValid()) {
        Fail(query.lastError());
    }
    // Read to the end, which a file's reader must be so as to see later commits.
    query.finish();
    return rows;
}

std::optional<BackendStore::Row> BackendStore::FirstRow(const char* sql, const QVariantList& arguments) {
    const QList<Row> rows = Rows(sql, arguments);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

void BackendStore::Transact(const std::function<void()>& work) {
    if (m_IsServer) {
        TransactOnServer(work);
        return;
    }
    if (m_IsGrouping) {
        if (m_IsGroupLost) {
            throw BackendRefusal(EBackendError::StorageFailed,
                                 "The service's database failed on an earlier request; try again");
        }
        if (!m_IsGroupBegun) {
            Run("BEGIN IMMEDIATE");
            m_IsGroupBegun = true;
        }
        ++m_Grouped;
        // Each request of the group takes effect whole or not at all, as it would on its own.
        Run("SAVEPOINT request");
        try {
            work();
            Run("RELEASE request");
        } catch (...) {
            try {
                Run("ROLLBACK TO request");
                Run("RELEASE request");
            } catch (const BackendRefusal&) {
                m_IsGroupLost = true;
            }
            throw;
        }
        return;
    }
    // Taking the write lock first keeps a second process on the same file from spending the same cells.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        m_Connection.database.rollback();
        throw;
    }
    if (m_JournalFrames > COPIED_FRAMES) {
        Checkpoint();
    }
}

bool BackendStore::Tally(const char* sql, const QVariantList& arguments, const char* undo,
                         const QVariantList& undoArguments) {
    if (m_IsReading) {
        throw NeedsWriting();
    }
    if (!m_IsServer) {
        return Run(sql, arguments) > 0;
    }
    QString statement = QString::fromLatin1(sql);
    for (const QVariant& argument : arguments) {
        statement += QChar(0) + argument.toString();
    }
    if (std::ranges::any_of(m_Tallied,
                            [&](const Tallied& tallied) { return tallied.statement == statement; })) {
        return true;
    }
    if (RunBeside(sql, arguments) == 0) {
        return false;
    }
    m_Tallied.push_back({std::move(statement), undo, undoArguments});
    return true;
}

void BackendStore::Lock(const char* sql, const QVariantList& arguments) {
    if (m_IsServer && !m_IsReading) {
        Rows(sql, arguments);
    }
}

void BackendStore::Tidy(const char* sql, const QVariantList& arguments) {
    if (m_IsReading) {
        throw NeedsWriting();
    }
    if (!m_IsServer) {
        Run(sql, arguments);
        return;
    }
    // What is left is cleared by a later request.
    try {
        RunBeside(sql, arguments);
    } catch (const BackendRefusal&) {
    }
}

int BackendStore::RunBeside(const char* sql, const QVariantList& arguments) {
    return OnItsOwn(m_Beside, [&] {
        m_IsBeside = true;
        try {
            const int changed = Execute(sql, arguments).numRowsAffected();
            m_IsBeside = false;
            return changed;
        } catch (...) {
            m_IsBeside = false;
            throw;
        }
    });
}

void BackendStore::UndoTallies() {
    // Each undoes a change that was committed on its own; one that fails leaves its count high, which
    // refuses early rather than late.
    for (const Tallied& tallied : std::exchange(m_Tallied, {})) {
        if (tallied.undo == nullptr) {
            continue;
        }
        try {
            RunBeside(tallied.undo, tallied.undoArguments);
        } catch (const BackendRefusal&) {
        }
    }
}

void BackendStore::TransactOnServer(const std::function<void()>& work) {
    m_Tallied.clear();
    // Serializable, because what a request checks before it writes (a balance, an allowance, a count of
    // sign-ins, whether an event was paid) must still hold when it commits, whichever process wrote beside
    // it.
    for (int attempt = 1;; ++attempt) {
        bool isCommitting = false;
        try {
            Reconnect(m_Connection);
            Execute("BEGIN ISOLATION LEVEL SERIALIZABLE", {});
            work();
            isCommitting = true;
            Execute("COMMIT", {});
            m_Tallied.clear();
            return;
        } catch (const Conflict&) {
            m_Connection.database.rollback();
            if (attempt == MOST_ATTEMPTS) {
                UndoTallies();
                throw BackendRefusal(EBackendError::StorageFailed,
                                     "The service's database is busy; try again");
            }
            // Those that collided start again at different times.
            QThread::usleep(QRandomGenerator::global()->bounded(1000U << std::min(attempt, 6)));
        } catch (const Lost&) {
            // The server kept nothing of a transaction whose connection it lost before the commit, which then
            // runs again on a new connection; of one lost in its commit, nobody can tell.
            if (isCommitting) {
                m_Tallied.clear();
                throw BackendRefusal(EBackendError::StorageFailed,
                                     "The service lost its database as it committed the request, which may "
                                     "have taken effect");
            }
            if (attempt == MOST_ATTEMPTS) {
                UndoTallies();
                throw BackendRefusal(EBackendError::StorageFailed,
                                     "The service's database was lost; try again");
            }
        } catch (...) {
            if (!m_Connection.isLost) {
                m_Connection.database.rollback();
            }
            UndoTallies();
            throw;
        }
    }
}

void BackendStore::OpenGroup() {
    m_IsGrouping = !m_IsServer;
}

void BackendStore::CommitGroup() {
    const bool wasBegun = std::exchange(m_IsGroupBegun, false);
    const bool wasLost = std::exchange(m_IsGroupLost, false);
    m_IsGrouping = false;
    m_Grouped = 0;
    if (!wasBegun) {
        return;
    }
    try {
        if (wasLost) {
            throw BackendRefusal(EBackendError::StorageFailed, "The service's database failed");
        }
        Run("COMMIT");
    } catch (...) {
        m_Connection.database.rollback();
        throw;
    }
    // The journal starts again from its beginning only once all of it is copied into the file while no read
    // holds a part of it, which under a steady load of writes and reads a copy beside them seldom finds:
    // when it has grown, it is copied here, between two groups, waiting for the reads under way.
    if (m_JournalFrames > MOST_JOURNAL_FRAMES) {
        sqlite3_wal_checkpoint_v2(Handle(m_Connection), nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
        m_JournalFrames = 0;
    }
}

void BackendStore::Checkpoint() const {
    if (m_Checkpointer == nullptr) {
        return;
    }
    // Copies what no reader still needs, and waits for nobody. (As a statement, which first reads the schema
    // and so learns that the file keeps a journal.)
    sqlite3_exec(m_Checkpointer, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
}

BackendStore::~BackendStore() {
    sqlite3_close(m_Checkpointer);
}

QSqlQuery& BackendStore::Execute(const char* sql, const QVariantList& arguments) {
    return Execute(QString::fromLatin1(sql), arguments);
}

QSqlQuery& BackendStore::Execute(const QString& sql, const QVariantList& arguments) {
    Connection& connection = Current();
    QSqlDatabase& database = connection.database;
    // On a server, where preparing costs a round trip, each statement is prepared once on each connection. A
    // server prepares only statements that read or change rows, not those that begin or end.
    auto& prepared = PreparedOn(connection);
    const bool isKept = m_IsServer && !arguments.isEmpty();
    auto found = isKept ? prepared.find(sql) : prepared.end();
    const bool isPrepared = found != prepared.end();
    if (isKept && !isPrepared) {
        found = prepared.emplace(sql, QSqlQuery(database)).first;
    } else if (!isKept) {
        connection.transient = QSqlQuery(database);
    }
    QSqlQuery& query = isKept ? found->second : connection.transient;
    const auto failed = [&] {
        const QSqlError error = query.lastError();
        if (isKept && !isPrepared) {
            prepared.erase(sql);
        }
        // Given up for a transaction that ran beside it, or caught in a deadlock: it may run again.
        const QString state = error.nativeErrorCode();
        if (m_IsServer && (state == "40001" || state == "40P01")) {
            throw Conflict();
        }
        if (m_IsServer && state == "55P03") {
            throw BackendRefusal(EBackendError::StorageFailed, "The service's database is busy; try again");
        }
        // The server shut the connection (57P0x), or the connection failed (08xxx); a failure without a state
        // is the driver's own, and a lost connection when the connection cannot even answer a probe.
        if (m_IsServer &&
            (state.startsWith("57P0") || state.startsWith("08") || (state.isEmpty() && !Answers(database)))) {
            connection.isLost = true;
            throw Lost();
        }
        Fail(error);
    };
    query.setForwardOnly(true);
    if (arguments.isEmpty()) {
        if (!query.exec(sql)) {
            failed();
        }
        return query;
    }
    if (!isPrepared && !query.prepare(sql)) {
        failed();
    }
    for (int index = 0; index < arguments.size(); ++index) {
        const QVariant& argument = arguments[index];
        // The server keeps no booleans in integer columns, and a null text must stay null.
        if (argument.typeId() == QMetaType::Bool) {
            query.bindValue(index, argument.toInt());
        } else if (argument.typeId() == QMetaType::QString && argument.toString().isNull()) {
            query.bindValue(index, QVariant(QMetaType(QMetaType::QString)));
        } else {
            query.bindValue(index, argument);
        }
    }
    if (!query.exec()) {
        failed();
    }
    return query;
}
