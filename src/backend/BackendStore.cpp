#include "backend/BackendStore.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <sqlite3.h>

#include "backend/BackendContents.h"
#include "backend/BackendRefusal.h"

namespace {

/// Whether a server's connection still answers. In a transaction that has failed it answers with a refusal.
bool Answers(const QSqlDatabase& database) {
    QSqlQuery probe(database);
    return probe.exec("SELECT 1") || !probe.lastError().nativeErrorCode().isEmpty();
}
}  // namespace

void BackendStore::Fail(const QSqlError& error) {
    throw BackendRefusal(EBackendError::StorageFailed, "The service's database failed: " + error.text());
}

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

BackendStore::~BackendStore() {
    sqlite3_close(m_Checkpointer);
}

BackendStore::Connection& BackendStore::Current() {
    return m_IsBeside ? m_Beside : (m_IsReading ? m_Reader : m_Connection);
}

std::unordered_map<QString, QSqlQuery>& BackendStore::PreparedOn(const Connection& connection) {
    return &connection == &m_Beside ? m_PreparedBeside
                                    : (&connection == &m_Reader ? m_PreparedForReading : m_Prepared);
}

sqlite3* BackendStore::Handle(const Connection& connection) {
    const QVariant handle = connection.database.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        throw BackendRefusal(EBackendError::StorageFailed, "The SQLite driver gives no handle");
    }
    return *static_cast<sqlite3* const*>(handle.constData());
}

void BackendStore::Read(const std::function<void()>& work) {
    if (m_IsServer) {
        ReadOnServer(work);
    } else {
        ReadOnFile(work);
    }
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
        TransactOnServer(work, EIsolation::Serializable);
    } else {
        TransactOnFile(work);
    }
}

void BackendStore::TransactByRows(const std::function<void()>& work) {
    if (m_IsServer) {
        TransactOnServer(work, EIsolation::ReadCommitted);
    } else {
        TransactOnFile(work);
    }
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
        // At READ COMMITTED a row made meanwhile under the same key is found when the transaction runs again.
        if (m_IsServer && m_IsByRows && state == "23505" && !m_IsBeside && !m_IsReading) {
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
