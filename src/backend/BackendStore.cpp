#include "backend/BackendStore.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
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
    "CREATE TABLE IF NOT EXISTS user_tokens (token_hash BLOB PRIMARY KEY, user INTEGER NOT NULL REFERENCES "
    "users)",
    "CREATE TABLE IF NOT EXISTS user_codes (code_hash BLOB PRIMARY KEY, user INTEGER NOT NULL REFERENCES "
    "users,"
    " expires_at INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS links (user INTEGER PRIMARY KEY REFERENCES users,"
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
    // How many players have each value of a board.
    "CREATE TABLE IF NOT EXISTS board_counts (name TEXT NOT NULL, period INTEGER NOT NULL, value INTEGER NOT "
    "NULL,"
    " count INTEGER NOT NULL, PRIMARY KEY (name, period, value))",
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

}  // namespace

BackendStore::Connection::Connection()
    : database(QSqlDatabase::addDatabase("QSQLITE", QUuid::createUuid().toString())) {}

BackendStore::Connection::~Connection() {
    const QString name = database.connectionName();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

BackendStore::BackendStore(const QString& file) {
    QSqlDatabase& database = m_Connection.database;
    database.setDatabaseName(file);
    if (!database.open()) {
        Fail(database.lastError());
    }

    // With the journal synced at every commit, an answered write survives a power cut, not only a kill.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    Run("PRAGMA foreign_keys = ON");
    Transact([this] {
        for (const char* statement : SCHEMA) {
            Run(statement);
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
        Run("CREATE INDEX IF NOT EXISTS users_by_skeleton ON users (skeleton)");
        AddColumnIfMissing("accounts", "name_skeleton", "ALTER TABLE accounts ADD COLUMN name_skeleton TEXT");
        Run("CREATE INDEX IF NOT EXISTS accounts_by_name_skeleton ON accounts (name_skeleton)");
        Run("CREATE INDEX IF NOT EXISTS answered_requests_by_age ON answered_requests (answered_at)");
    });

    RequireSoundAndWritable();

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
    // One snapshot for all that `work` reads.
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

bool BackendStore::AddColumnIfMissing(const QString& table, const QString& column, const char* alteration) {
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
    QSqlQuery query = Execute(sql, arguments);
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
    return rows;
}

std::optional<BackendStore::Row> BackendStore::FirstRow(const char* sql, const QVariantList& arguments) {
    const QList<Row> rows = Rows(sql, arguments);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

void BackendStore::Transact(const std::function<void()>& work) {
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
}

void BackendStore::OpenGroup() {
    m_IsGrouping = true;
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
}

QSqlQuery BackendStore::Execute(const char* sql, const QVariantList& arguments) {
    QSqlQuery query(m_IsReading ? m_Reader.database : m_Connection.database);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        Fail(query.lastError());
    }
    for (const QVariant& argument : arguments) {
        query.addBindValue(argument);
    }
    if (!query.exec()) {
        Fail(query.lastError());
    }
    return query;
}
