#include "platform/device/StoreFile.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// SQLite's result codes.
constexpr int SQLITE_CORRUPT = 11;
constexpr int SQLITE_NOTADB = 26;

/// SQLite has one integer and one real type; the store has int and float.
QVariant FromColumn(const QVariant& column) {
    switch (column.typeId()) {
        case QMetaType::LongLong: return column.toInt();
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

}  // namespace

StoreFile::StoreFile(const QString& path) : m_Path(path) {
    QSqlDatabase::addDatabase("QSQLITE", path).setDatabaseName(path);
}

StoreFile::~StoreFile() {
    QSqlDatabase::removeDatabase(m_Path);
}

std::optional<QVariantMap> StoreFile::Read() {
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
        return values.contains(key)
                   ? Run(query, "REPLACE INTO entries VALUES (?, ?)", {ToColumn(key), ToColumn(values[key])})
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
