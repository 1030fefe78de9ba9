#include <QDateTime>
#include <QSqlError>

#include "backend/BackendContents.h"
#include "backend/BackendRefusal.h"
#include "backend/BackendStore.h"

// The service's tables, made by whichever process finds them missing, and changed where a file or server
// made by an earlier version lacks what this one keeps.

namespace {

/// A file's contents are in its row (`content`, on a server) or kept apart under `content_id` (beside a
/// file), and `size` tells how large they are either way.
constexpr const char* FILES_TABLE =
    "CREATE TABLE IF NOT EXISTS files (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " account INTEGER NOT NULL REFERENCES accounts, name TEXT NOT NULL, content BLOB, content_id INTEGER,"
    " size INTEGER NOT NULL DEFAULT 0, UNIQUE (account, name))";

/// The rows whose contents are still in them, one at a time, and how each comes to name them kept apart.
constexpr struct {
    const char* next;
    const char* keptApart;
} CONTENTS_IN_ROWS[] = {
    {"SELECT id, content FROM files WHERE content IS NOT NULL LIMIT 1",
     "UPDATE files SET content = NULL, content_id = ? WHERE id = ?"},
    {"SELECT id, content FROM uploads WHERE content IS NOT NULL LIMIT 1",
     "UPDATE uploads SET content = NULL, content_id = ? WHERE id = ?"},
};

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
    FILES_TABLE,
    // An upload's contents so far.
    "CREATE TABLE IF NOT EXISTS uploads (id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " account INTEGER NOT NULL REFERENCES accounts, name TEXT NOT NULL, content BLOB, content_id INTEGER,"
    " size INTEGER NOT NULL DEFAULT 0, UNIQUE (account, name))",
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

/// Held while a process creates or changes the server's tables, so that processes starting together take
/// turns.
constexpr qint64 SCHEMA_LOCK = 0x5354535444;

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
        ChangeFilesSchema();
    });
}

void BackendStore::ChangeFilesSchema() {
    if (!HasColumn("files", "size")) {
        if (m_IsServer) {
            RunSchemaStatement("ALTER TABLE files ALTER COLUMN content DROP NOT NULL");
            RunSchemaStatement("ALTER TABLE files ADD COLUMN content_id INTEGER");
            RunSchemaStatement("ALTER TABLE files ADD COLUMN size INTEGER NOT NULL DEFAULT 0");
        } else {
            // SQLite cannot let a column hold nothing that could not before: the table is made again, and
            // keeps its count of ids, so that no address handed out before names a new file.
            Execute(QString(FILES_TABLE).replace("IF NOT EXISTS files", "files_rebuilt"), {});
            Run("INSERT INTO files_rebuilt (id, account, name, content) SELECT id, account, name, content "
                "FROM files");
            Run("DELETE FROM sqlite_sequence WHERE name = 'files_rebuilt'");
            Run("UPDATE sqlite_sequence SET name = 'files_rebuilt' WHERE name = 'files'");
            Run("DROP TABLE files");
            Run("ALTER TABLE files_rebuilt RENAME TO files");
        }
        RunSchemaStatement("UPDATE files SET size = length(content)");
    }
    if (AddColumnIfMissing("uploads", "size",
                           "ALTER TABLE uploads ADD COLUMN size INTEGER NOT NULL DEFAULT 0")) {
        RunSchemaStatement("UPDATE uploads SET size = coalesce(length(content), 0)");
    }
    AddColumnIfMissing("uploads", "content_id", "ALTER TABLE uploads ADD COLUMN content_id INTEGER");
    RunSchemaStatement("CREATE INDEX IF NOT EXISTS files_by_content ON files (content_id)");
    RunSchemaStatement("CREATE INDEX IF NOT EXISTS uploads_by_content ON uploads (content_id)");
}

void BackendStore::MoveContentsApart() {
    // Each row names its contents kept apart only once they are all on the disk; what a stop in between
    // leaves behind is removed below at the next start, and the row is moved again.
    for (const auto& rows : CONTENTS_IN_ROWS) {
        while (const std::optional<Row> row = FirstRow(rows.next)) {
            const qint64 id = m_Contents->Store(row->at(1).toByteArray());
            Transact([&] { Run(rows.keptApart, {id, row->at(0)}); });
        }
    }
    m_Contents->RemoveAllUnreferenced();
}

bool BackendStore::AddColumnIfMissing(const QString& table, const QString& column, const char* alteration) {
    if (HasColumn(table, column)) {
        return false;
    }
    RunSchemaStatement(alteration);
    return true;
}

bool BackendStore::HasColumn(const QString& table, const QString& column) {
    if (m_IsServer) {
        return FirstRow(
                   "SELECT 1 FROM information_schema.columns WHERE table_schema = current_schema()"
                   " AND table_name = ? AND column_name = ?",
                   {table, column})
            .has_value();
    }
    QSqlQuery query(m_Connection.database);
    if (!query.exec("PRAGMA table_info(" + table + ")")) {
        Fail(query.lastError());
    }
    while (query.next()) {
        if (query.value("name").toString() == column) {
            return true;
        }
    }
    return false;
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
