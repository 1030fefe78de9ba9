#include "platform/device/StoreFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "platform/device/StorePages.h"

namespace {

// SQLite's result codes.
constexpr int SQLITE_CORRUPT = 11;
constexpr int SQLITE_NOTADB = 26;
constexpr qint64 SMALLEST_PAGE_SIZE = 512;

/// SQLite has one integer and one real type; the store has int and float.
QVariant FromColumn(const QVariant& column) {
    switch (column.typeId()) {
        // A whole number beyond an int's range is no value that the game wrote; as text it is kept aside.
        case QMetaType::LongLong:
            return std::in_range<int>(column.toLongLong()) ? QVariant(column.toInt())
                                                           : QVariant(column.toString());
        case QMetaType::Double: return column.toFloat();
        default: return column.toString();
    }
}

QVariant ToColumn(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Float: return value.toDouble();
        // A null text would be written as NULL.
        case QMetaType::QString: return value.toString().isEmpty() ? QString("") : value;
        default: return value;
    }
}

/// The rows that SQLite still gives back, by their columns as stored.
QVariantMap ReadThroughSqlite(const QString& path) {
    const QString connection = path + " (salvage)";
    QVariantMap rows;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
        database.setDatabaseName(path);
        database.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (database.open()) {
            QSqlQuery query(database);
            query.setForwardOnly(true);
            // A scan stops at the first page that cannot be read, so the table is read from both ends; the
            // keys alone may read further than the values, which can lie on pages of their own.
            QStringList keys;
            for (const QString& order : {QString(), QString(" ORDER BY key DESC")}) {
                for (query.exec("SELECT key FROM entries" + order); query.next();) {
                    keys.append(query.value(0).toString());
                }
                for (query.exec("SELECT key, value FROM entries" + order); query.next();) {
                    rows.insert(query.value(0).toString(), query.value(1));
                }
            }
            query.prepare("SELECT value FROM entries WHERE key = ?");
            for (const QString& key : keys) {
                query.addBindValue(key);
                if (!rows.contains(key) && query.exec() && query.next()) {
                    rows.insert(key, query.value(0));
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return rows;
}

}  // namespace

StoreFile::StoreFile(const QString& path) : m_Path(path) {
    QSqlDatabase::addDatabase("QSQLITE", path).setDatabaseName(path);
}

StoreFile::~StoreFile() {
    QSqlDatabase::removeDatabase(m_Path);
}

std::optional<QVariantMap> StoreFile::Read() {
    // SQLite takes a file shorter than a page for an empty store and writes over it.
    if (const QFileInfo file(m_Path); file.isFile() && file.size() < SMALLEST_PAGE_SIZE) {
        m_LastError = QSqlError("the file is too short to hold a store", {}, QSqlError::StatementError,
                                QString::number(SQLITE_CORRUPT));
        return std::nullopt;
    }
    const bool wasThere = QFileInfo(m_Path).isFile();
    const QSqlDatabase database = QSqlDatabase::database(m_Path);
    if (!database.isOpen()) {
        m_LastError = database.lastError();
        return std::nullopt;
    }
    QSqlQuery query(database);
    if (!Run(query, "PRAGMA integrity_check")) {
        return std::nullopt;
    }
    if (!query.next() || query.value(0) != "ok") {
        m_LastError = QSqlError("the file fails its integrity check", {}, QSqlError::StatementError,
                                QString::number(SQLITE_CORRUPT));
        return std::nullopt;
    }
    if (wasThere && !HasTable(query)) {
        return std::nullopt;
    }
    if (!Run(query, "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID") ||
        !Run(query, "SELECT key, value FROM entries")) {
        return std::nullopt;
    }
    QVariantMap values;
    while (query.next()) {
        values.insert(query.value(0).toString(), FromColumn(query.value(1)));
    }
    m_LastError = query.lastError();
    return m_LastError.isValid() ? std::nullopt : std::optional(values);
}

bool StoreFile::Write(const QVariantMap& values, const QSet<QString>& keys) {
    QSqlQuery query(QSqlDatabase::database(m_Path));
    const auto write = [&](const QString& key) {
        return values.contains(key) ? Run(query, "REPLACE INTO entries (key, value) VALUES (?, ?)",
                                          {ToColumn(key), ToColumn(values[key])})
                                    : Run(query, "DELETE FROM entries WHERE key = ?", {ToColumn(key)});
    };
    if (Run(query, "BEGIN IMMEDIATE") && std::ranges::all_of(keys, write) && Run(query, "COMMIT")) {
        return true;
    }
    query.exec("ROLLBACK");
    return false;
}

bool StoreFile::Run(QSqlQuery& query, const QString& statement, const QVariantList& arguments) {
    bool succeeded = query.prepare(statement);
    if (succeeded) {
        for (const QVariant& argument : arguments) {
            query.addBindValue(argument);
        }
        succeeded = query.exec();
    }
    m_LastError = query.lastError();
    return succeeded;
}

// A store that was there holds its table. Without it, a file with other tables is not the game's to write
// over, and one with none at all has lost what it held.
bool StoreFile::HasTable(QSqlQuery& query) {
    if (!Run(query, "SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        return false;
    }
    QStringList tables;
    while (query.next()) {
        tables.append(query.value(0).toString());
    }
    if (tables.contains("entries")) {
        return true;
    }
    m_LastError = QSqlError(
        tables.isEmpty() ? "the file has lost its table"
                         : "the file holds other tables than the store's: " + tables.join(", "),
        {}, QSqlError::StatementError, tables.isEmpty() ? QString::number(SQLITE_CORRUPT) : QString());
    return false;
}

QVariantMap StoreFile::Peek(const QString& path) {
    QVariantMap rows = QFileInfo(path).isFile() ? ReadThroughSqlite(path) : QVariantMap();
    for (QVariant& value : rows) {
        value = FromColumn(value);
    }
    return rows;
}

QVariantMap StoreFile::Salvage(const QString& path) {
    QVariantMap rows = ReadThroughSqlite(path);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        for (const auto& [key, value] : store_pages::ReadRows(file.readAll())) {
            if (!rows.contains(key)) {
                rows.insert(key, value);
            }
        }
    }
    for (QVariant& value : rows) {
        value = FromColumn(value);
    }
    return rows;
}

bool StoreFile::IsDamaged() const {
    const int primaryCode = m_LastError.nativeErrorCode().toInt() & 0xFF;
    return primaryCode == SQLITE_CORRUPT || primaryCode == SQLITE_NOTADB;
}

QString StoreFile::SetAside(const QString& path) {
    QString aside;
    for (int number = 1; aside.isEmpty() || QFile::exists(aside); ++number) {
        aside = QString("%1.damaged-%2").arg(path).arg(number);
    }
    QFile::rename(path + "-journal", aside + "-journal");
    // A folder may stand where the file should be.
    return QDir().rename(path, aside) ? aside : QString();
}
