#include "backend/FileOperations.h"

#include "backend/AccountOperations.h"

namespace {

constexpr int MAX_FILES = 4;
constexpr QLatin1StringView FILE_PREFIX("files/");
constexpr QLatin1StringView UPLOAD_PREFIX("uploads/");

BackendJson Entry(const QString& name, QLatin1StringView prefix, qint64 id) {
    return {{"name", name.toStdString()}, {"address", QString(prefix + QString::number(id)).toStdString()}};
}

/// 0, which no row has, for an address of another form.
qint64 IdOf(const QString& address, QLatin1StringView prefix) {
    return address.startsWith(prefix) ? address.mid(prefix.size()).toLongLong() : 0;
}

/// The account and the file name of the request, as statement arguments.
QVariantList RequestedFile(BackendCall& call) {
    AccountOperations::RequireOwnEntity(call);
    return {call.account, call.fields.Text("name")};
}

}  // namespace

BackendJson FileOperations::List(BackendCall& call) {
    AccountOperations::RequireOwnEntity(call);
    BackendJson files = BackendJson::array();
    for (const auto& row : call.store.Rows("SELECT name, id FROM files WHERE account = ?", {call.account})) {
        files.push_back(Entry(row[0].toString(), FILE_PREFIX, row[1].toLongLong()));
    }
    return {{"files", files}};
}

BackendJson FileOperations::BeginUpload(BackendCall& call) {
    const qint64 id = call.store.Insert("INSERT OR REPLACE INTO uploads (account, name) VALUES (?, ?)",
                                        RequestedFile(call));
    const auto names = call.store.Rows(
        "SELECT name FROM files WHERE account = ? UNION SELECT name FROM uploads WHERE account = ?",
        {call.account, call.account});
    if (names.size() > MAX_FILES) {
        throw BackendRefusal(EBackendError::TooLarge, "The player has too many files");
    }
    return Entry(call.fields.Text("name"), UPLOAD_PREFIX, id);
}

BackendJson FileOperations::FinishUpload(BackendCall& call) {
    const int finished = call.store.Run(
        "INSERT INTO files (account, name, content)"
        " SELECT account, name, content FROM uploads"
        " WHERE account = ? AND name = ? AND content IS NOT NULL"
        " ON CONFLICT (account, name) DO UPDATE SET content = excluded.content",
        RequestedFile(call));
    if (finished == 0) {
        throw BackendRefusal(EBackendError::NotFound, "Nothing was uploaded for this file");
    }
    return AbortUpload(call);
}

BackendJson FileOperations::AbortUpload(BackendCall& call) {
    call.store.Run("DELETE FROM uploads WHERE account = ? AND name = ?", RequestedFile(call));
    return BackendJson::object();
}

BackendJson FileOperations::Delete(BackendCall& call) {
    call.store.Run("DELETE FROM files WHERE account = ? AND name = ?", RequestedFile(call));
    return BackendJson::object();
}

QByteArray FileOperations::Download(BackendStore& store, qint64 account, const QString& address) {
    const auto row = store.FirstRow("SELECT content FROM files WHERE id = ? AND account = ?",
                                    {IdOf(address, FILE_PREFIX), account});
    if (!row) {
        throw BackendRefusal(EBackendError::NotFound, "No such file");
    }
    return row->first().toByteArray();
}

void FileOperations::Upload(BackendStore& store, qint64 account, const QString& address,
                            const QByteArray& content) {
    if (content.isEmpty()) {
        throw BackendRefusal(EBackendError::Malformed, "The file is empty");
    }
    if (store.Run("UPDATE uploads SET content = ? WHERE id = ? AND account = ?",
                  {content, IdOf(address, UPLOAD_PREFIX), account}) == 0) {
        throw BackendRefusal(EBackendError::NotFound, "No such upload");
    }
}
