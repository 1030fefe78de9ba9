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

    /// Renames a closed file, with its journal, or a folder of that name, to a name that is still free.
    /// Answers that name, or nothing.
    static QString SetAside(const QString& path);

private:
    bool Run(QSqlQuery& query, const QString& statement, const QVariantList& arguments = {});

    /// Also the name of the connection.
    QString m_Path;
    QSqlError m_LastError;
};
