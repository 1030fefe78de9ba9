#pragma once

#include <QSqlDatabase>
#include <QVariantList>
#include <functional>
#include <optional>

class QSqlQuery;

/// The service's SQLite file. Statements are literals with '?' placeholders; any failure throws a
/// BackendRefusal. Use a store only on the thread that opened it.
class BackendStore {
public:
    using Row = QVariantList;

    /// Opens the file, creating it and its tables when they are missing.
    explicit BackendStore(const QString& file);
    Q_DISABLE_COPY_MOVE(BackendStore)

    /// Runs a statement and answers how many rows it changed.
    int Run(const char* sql, const QVariantList& arguments = {});
    /// Runs an INSERT and answers the new row's id.
    qint64 Insert(const char* sql, const QVariantList& arguments);
    QList<Row> Rows(const char* sql, const QVariantList& arguments = {});
    std::optional<Row> FirstRow(const char* sql, const QVariantList& arguments = {});

    /// Commits everything that `work` changes, or nothing when it throws.
    void Transact(const std::function<void()>& work);

private:
    /// Owns the named Qt connection, so that it is also released when opening fails half-way.
    struct Connection {
        Connection();
        ~Connection();
        Q_DISABLE_COPY_MOVE(Connection)
        QSqlDatabase database;
    };

    QSqlQuery Execute(const char* sql, const QVariantList& arguments);
    /// `table` and `column` are literals of this file's schema.
    void AddColumnIfMissing(const QString& table, const QString& column, const char* alteration);

    Connection m_Connection;
};
