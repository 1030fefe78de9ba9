/*
 * Keeps byte contents as numbered pieces in an SQLite file next to the service's own, and deletes
 * those that the service no longer names. A write goes piece by piece through the writer
 * connection, each piece in a transaction that rolls back unless it is committed, while loading
 * uses a second connection and copying the journal a third. A fourth connection reads the
 * service's committed rows to decide what may be deleted. SQLite errors become a StorageFailed
 * refusal, except where a rollback or a checkpoint ignores its result.
 */
#include "backend/BackendContents.h"

#include <QFile>
#include <algorithm>
#include <sqlite3.h>
#include <vector>

#include "backend/BackendRefusal.h"

namespace {

// How long a connection retries a lock held by another before SQLite reports busy, which Step and
// Exec turn into a refusal.
constexpr int BUSY_MILLISECONDS = 10'000;

// Call it straight after the failing call: the message is the connection's latest, and another
// call on it would replace it.
[[noreturn]] void Fail(sqlite3* database, const char* what) {
    throw BackendRefusal(
        EBackendError::StorageFailed,
        QString("The service's file of contents failed %1: %2").arg(what, sqlite3_errmsg(database)));
}

void Exec(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(database, "to run a statement");
    }
}

/// A prepared statement, finalised as it goes.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : m_Database(database) {
        if (sqlite3_prepare_v2(database, sql, -1, &m_Statement, nullptr) != SQLITE_OK) {
            Fail(database, "to prepare a statement");
        }
    }
    ~Statement() { sqlite3_finalize(m_Statement); }
    Q_DISABLE_COPY_MOVE(Statement)

    Statement& Bind(int index, qint64 value) {
        sqlite3_bind_int64(m_Statement, index, value);
        return *this;
    }
    /// The bytes must outlive the step.
    Statement& Bind(int index, const char* bytes, qsizetype size) {
        sqlite3_bind_blob64(m_Statement, index, bytes, static_cast<sqlite3_uint64>(size), SQLITE_STATIC);
        return *this;
    }
    /// Whether a row came.
    bool Step() {
        const int result = sqlite3_step(m_Statement);
        // A busy database ends here too, once the timeout has run out, so a caller that gets false
        // knows that the statement ran to its end.
        if (result != SQLITE_ROW && result != SQLITE_DONE) {
            Fail(m_Database, "to read or write");
        }
        return result == SQLITE_ROW;
    }
    void Reset() {
        sqlite3_reset(m_Statement);
        // A reset alone keeps the old bindings, among them pointers to bytes that SQLite never
        // copied.
        sqlite3_clear_bindings(m_Statement);
    }
    qint64 Integer(int column) const { return sqlite3_column_int64(m_Statement, column); }
    // The view points into SQLite's memory and holds only until the next step, reset or finalise,
    // so Load appends a copy at once.
    QByteArrayView Bytes(int column) const {
        const void* bytes = sqlite3_column_blob(m_Statement, column);
        return {static_cast<const char*>(bytes), sqlite3_column_bytes(m_Statement, column)};
    }

private:
    sqlite3* m_Database;
    sqlite3_stmt* m_Statement = nullptr;
};

sqlite3* Open(const QString& file, int flags) {
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &database, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which carries the message and has to be
        // closed. The message is copied first, since closing frees it.
        const QString reason = database ? sqlite3_errmsg(database) : "out of memory";
        sqlite3_close(database);
        throw BackendRefusal(EBackendError::StorageFailed,
                             QString("The service's file %1 cannot be opened: %2").arg(file, reason));
    }
    sqlite3_busy_timeout(database, BUSY_MILLISECONDS);
    return database;
}

/// Rolls back a transaction that did not reach its commit.
class Transaction {
public:
    // IMMEDIATE takes the write lock at the start, where the busy timeout applies, instead of at
    // the first write. If this throws, the destructor does not run, and there is nothing to roll
    // back.
    explicit Transaction(sqlite3* database) : m_Database(database) { Exec(database, "BEGIN IMMEDIATE"); }
    ~Transaction() {
        if (m_IsOpen) {
            sqlite3_exec(m_Database, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    Q_DISABLE_COPY_MOVE(Transaction)
    void Commit() {
        Exec(m_Database, "COMMIT");
        // Reached only when COMMIT succeeded; after a failed one the destructor still rolls back.
        m_IsOpen = false;
    }

private:
    sqlite3* m_Database;
    bool m_IsOpen = true;
};

}  // namespace

QString BackendContents::FileBeside(const QString& serviceFile) {
    return serviceFile + ".contents";
}

BackendContents::BackendContents(const QString& serviceFile) {
    try {
        const QString file = FileBeside(serviceFile);
        m_Writer = Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // Each piece's commit reaches the disk before the next is written, and the last before the service's
        // row names them.
        Exec(m_Writer, "PRAGMA journal_mode = WAL");
        Exec(m_Writer, "PRAGMA synchronous = FULL");
        // A journal that a long download kept from starting again is cut back once it can.
        Exec(m_Writer, "PRAGMA journal_size_limit = 67108864");
        // Copying the journal into the file takes as long as writing it: Checkpoint does it apart, so that no
        // piece's commit waits for it.
        sqlite3_wal_autocheckpoint(m_Writer, 0);
        // AUTOINCREMENT never gives out the id of a removed row again, so an old id cannot come to
        // mean other contents.
        Exec(m_Writer,
             "CREATE TABLE IF NOT EXISTS contents (id INTEGER PRIMARY KEY AUTOINCREMENT, bytes INTEGER NOT "
             "NULL)");
        Exec(m_Writer,
             "CREATE TABLE IF NOT EXISTS pieces (content INTEGER NOT NULL, number INTEGER NOT NULL,"
             " bytes BLOB NOT NULL, PRIMARY KEY (content, number))");
        // A file that can be read but not written would refuse every upload.
        Exec(m_Writer, "PRAGMA user_version = 1");
        // Opened without CREATE, after the writer has made the file and its tables.
        m_Reader = Open(file, SQLITE_OPEN_READWRITE);
        Exec(m_Reader, "PRAGMA query_only = ON");
        m_Checkpointer = Open(file, SQLITE_OPEN_READWRITE);
        m_Service = Open(serviceFile, SQLITE_OPEN_READWRITE);
        Exec(m_Service, "PRAGMA query_only = ON");
    } catch (...) {
        // The destructor does not run for a constructor that throws. Connections not yet opened
        // are null, which sqlite3_close accepts.
        sqlite3_close(m_Service);
        sqlite3_close(m_Checkpointer);
        sqlite3_close(m_Reader);
        sqlite3_close(m_Writer);
        throw;
    }
}

BackendContents::~BackendContents() {
    sqlite3_close(m_Service);
    sqlite3_close(m_Checkpointer);
    sqlite3_close(m_Reader);
    sqlite3_close(m_Writer);
}

bool BackendContents::StorePiece(Storing& storing, const QByteArray& bytes) {
    try {
        Transaction transaction(m_Writer);
        // Ids start at 1, so 0 marks contents whose first piece is still to come. Their row
        // records the full size and shares that piece's transaction.
        if (storing.id == 0) {
            Statement content(m_Writer, "INSERT INTO contents (bytes) VALUES (?)");
            content.Bind(1, bytes.size()).Step();
            storing.id = sqlite3_last_insert_rowid(m_Writer);
        }
        // For 2,621,440 bytes the calls write 1,048,576, 1,048,576 and 524,288 bytes as pieces 0,
        // 1 and 2. Empty bytes still get one piece, of length 0.
        const qsizetype piece = std::min(PIECE_BYTES, bytes.size() - storing.stored);
        Statement pieces(m_Writer, "INSERT INTO pieces (content, number, bytes) VALUES (?, ?, ?)");
        pieces.Bind(1, storing.id)
            .Bind(2, storing.stored / PIECE_BYTES)
            .Bind(3, bytes.constData() + storing.stored, piece);
        pieces.Step();
        transaction.Commit();
        // Advanced only after the commit, so it counts nothing that was rolled back.
        storing.stored += piece;
    } catch (const BackendRefusal&) {
        // What was committed of them is removed now if it can be, and otherwise at the next start.
        if (storing.id != 0) {
            // The failed transaction is already rolled back here, so the removal can begin its
            // own. A second failure is swallowed so that the caller gets the first. A new attempt
            // needs a fresh Storing, as this one keeps its id.
            try {
                const qint64 ids[] = {storing.id};
                RemoveUnreferenced(ids);
            } catch (const BackendRefusal&) {
            }
        }
        throw;
    }
    return storing.stored == bytes.size();
}

qint64 BackendContents::Store(const QByteArray& bytes) {
    Storing storing;
    while (!StorePiece(storing, bytes)) {
    }
    Checkpoint();
    return storing.id;
}

void BackendContents::Checkpoint() const {
    // As a statement, which first reads the schema and so learns that the file keeps a journal.
    sqlite3_exec(m_Checkpointer, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
}

QByteArray BackendContents::Load(qint64 id, qint64 bytes) {
    QByteArray loaded;
    loaded.reserve(bytes);
    {
        // One snapshot for all the pieces.
        Exec(m_Reader, "BEGIN");
        try {
            Statement pieces(m_Reader, "SELECT bytes FROM pieces WHERE content = ? ORDER BY number");
            pieces.Bind(1, id);
            // Stops as soon as there is more than expected, but after an exact match steps once
            // more, so that a surplus piece is noticed below.
            while (pieces.Step() && loaded.size() <= bytes) {
                loaded.append(pieces.Bytes(0));
            }
        } catch (...) {
            sqlite3_exec(m_Reader, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        // Nothing was written; this ends the snapshot. Left open, it would make the next BEGIN
        // fail and keep the journal from starting again.
        sqlite3_exec(m_Reader, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (loaded.size() != bytes) {
        throw BackendRefusal(EBackendError::StorageFailed,
                             "The file changed while it was read, or its contents are lost; try again");
    }
    return loaded;
}

bool BackendContents::IsReferenced(qint64 id) {
    Statement named(m_Service,
                    "SELECT EXISTS (SELECT 1 FROM files WHERE content_id = ?1)"
                    " OR EXISTS (SELECT 1 FROM uploads WHERE content_id = ?1)");
    named.Bind(1, id);
    return named.Step() && named.Integer(0) != 0;
}

// Contents stored a moment ago look unreferenced until the service's row is committed, so pass an
// id only when its request has been committed or given up. The service is asked before the write
// lock is taken, and a failure to ask removes nothing.
void BackendContents::RemoveUnreferenced(std::span<const qint64> ids) {
    std::vector<qint64> unreferenced;
    for (const qint64 id : ids) {
        if (!IsReferenced(id)) {
            unreferenced.push_back(id);
        }
    }
    if (unreferenced.empty()) {
        return;
    }
    Transaction transaction(m_Writer);
    Statement pieces(m_Writer, "DELETE FROM pieces WHERE content = ?");
    Statement content(m_Writer, "DELETE FROM contents WHERE id = ?");
    for (const qint64 id : unreferenced) {
        pieces.Bind(1, id).Step();
        pieces.Reset();
        content.Bind(1, id).Step();
        content.Reset();
    }
    transaction.Commit();
}

// Contents still being stored would be removed as well, so this must not run between the pieces of
// an upload.
void BackendContents::RemoveAllUnreferenced() {
    std::vector<qint64> ids;
    {
        // A content's row is committed with its first piece.
        Statement all(m_Writer, "SELECT id FROM contents");
        while (all.Step()) {
            ids.push_back(all.Integer(0));
        }
    }
    RemoveUnreferenced(ids);
}
