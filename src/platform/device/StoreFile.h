#pragma once

#include <QSet>
#include <QSqlError>
#include <QVariantMap>
#include <optional>

class QSqlQuery;

/// The SQLite file behind the key-value store. Values are texts, ints and floats.
class StoreFile {
public:
    explicit StoreFile(const QString& path);
    ~StoreFile();
    Q_DISABLE_COPY_MOVE(StoreFile)

    /// Everything in the file, which is made if there is none.
    std::optional<QVariantMap> Read();
    /// Writes these keys, or deletes those that have no value, in one transaction.
    bool Write(const QVariantMap& values, const QSet<QString>& keys);

    /// Whether the last failure was the file's fault rather than the disk's.
    bool IsDamaged() const;
    QString LastError() const { return m_LastError.text(); }

    /// Everything that a plain read of a file gets, without writing to it or taking it over.
    static QVariantMap Peek(const QString& path);
    /// Everything that can still be read of a closed file that fails its integrity check: through SQLite from
    /// either end of the table and by each key that it still lists, and then from the file's pages whatever
    /// SQLite cannot reach. What SQLite gives back wins over a copy from the pages.
    static QVariantMap Salvage(const QString& path);
    /// Renames a closed file, with its journal, or a folder of that name, to a name that is still free.
    /// Answers that name, or nothing.
    static QString SetAside(const QString& path);

private:
    bool Run(QSqlQuery& query, const QString& statement, const QVariantList& arguments = {});
    bool HasTable(QSqlQuery& query);

    /// Also the name of the connection.
    QString m_Path;
    QSqlError m_LastError;
};
