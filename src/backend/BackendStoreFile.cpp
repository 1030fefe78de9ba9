#include <QFile>
#include <QSqlError>
#include <sqlite3.h>
#include <utility>

#include "backend/BackendContents.h"
#include "backend/BackendRefusal.h"
#include "backend/BackendStore.h"

// The store in an SQLite file: its journal, the reader that sees only what reached the disk, and the groups
// of transactions that share one sync.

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
    // A file held in memory has nothing beside it.
    if (file != ":memory:" && !file.isEmpty()) {
        m_Contents = std::make_unique<BackendContents>(file);
        MoveContentsApart();
    }
}

void BackendStore::ReadOnFile(const std::function<void()>& work) {
    QSqlDatabase& reader = m_Reader.database;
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

void BackendStore::TransactOnFile(const std::function<void()>& work) {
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
    if (m_Contents) {
        m_Contents->Checkpoint();
    }
    if (m_Checkpointer == nullptr) {
        return;
    }
    // Copies what no reader still needs, and waits for nobody. (As a statement, which first reads the schema
    // and so learns that the file keeps a journal.)
    sqlite3_exec(m_Checkpointer, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
}
