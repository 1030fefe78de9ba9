/*
 * Moves an account's backups through two tables: BeginUpload makes a row in uploads, Upload fills
 * it, and FinishUpload copies it over the file of the same name, which List and Download read.
 * Those three writes run inside Paced, which takes an allowance and undoes a refused change, and
 * within it TrackBytes, which measures the account's bytes around the change and moves a shared
 * total by the difference. CountBytes must have made the row of that total before the others read
 * it. CheckUpload can turn an upload away without writing, and CountRefusedUploads charges such
 * refusals later.
 */
#include "backend/FileOperations.h"

#include "backend/AccountOperations.h"
#include "backend/BackendContents.h"
#include "backend/GrantLedger.h"

namespace {

constexpr int MAX_FILES = 4;
constexpr Economy::Ceiling WRITES{.every = FileOperations::WRITE_SECONDS,
                                  .burst = FileOperations::WRITES_AT_ONCE};
// An upload costs 10 s of an allowance that holds 100 s. Ten in the same second use it up, an
// eleventh would need 110 s and is refused, and one more passes 10 s later.
constexpr Economy::Ceiling UPLOADS{.every = 10, .burst = 10};
// Must stay equal to what TakeWriteAllowance builds for the kind "upload", or uploads would be
// paced as WRITES while CheckUpload read a bucket that nothing fills.
const QString UPLOADS_BUCKET = "writes:upload";
constexpr const char* TOTAL_NAME = "file_bytes";

// Uploads under way count like finished files, so leaving them unfinished gains an account no
// room; coalesce turns the sum over no rows into 0.
qint64 BytesOfAccount(BackendStore& store, qint64 account) {
    return store
        .FirstRow(
            "SELECT (SELECT coalesce(sum(size), 0) FROM files WHERE account = ?)"
            " + (SELECT coalesce(sum(size), 0) FROM uploads WHERE account = ?)",
            {account, account})
        .value()
        .first()
        .toLongLong();
}

qint64 BytesOfAccount(BackendCall& call) {
    return BytesOfAccount(call.store, call.account);
}

qint64 TotalBytes(BackendStore& store) {
    return store.FirstRow("SELECT amount FROM totals WHERE name = ?", {TOTAL_NAME})
        .value()
        .first()
        .toLongLong();
}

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

qint64 BeginUploadOf(BackendCall& call) {
    // A new upload of the name takes the place of one that was begun before, under a new id.
    call.store.Run("DELETE FROM uploads WHERE account = ? AND name = ?", RequestedFile(call));
    const qint64 id =
        call.store.Insert("INSERT INTO uploads (account, name) VALUES (?, ?)", RequestedFile(call));
    // UNION lists a name once even if it has both a file and an upload, so an account with four
    // files can still replace one of them. The new row is already counted here, and Paced takes it
    // back when this throws.
    const auto names = call.store.Rows(
        "SELECT name FROM files WHERE account = ? UNION SELECT name FROM uploads WHERE account = ?",
        {call.account, call.account});
    if (names.size() > MAX_FILES) {
        throw BackendRefusal(EBackendError::TooLarge, "The player has too many files");
    }
    return id;
}

void FinishUploadOf(BackendCall& call) {
    // The test for size > 0 leaves out an upload that got no contents, so that case and a missing
    // upload both give 0. On a conflict the file's row keeps its id, so its download address still
    // works after the contents are replaced.
    const int finished = call.store.Run(
        "INSERT INTO files (account, name, content, content_id, size)"
        " SELECT account, name, content, content_id, size FROM uploads"
        " WHERE account = ? AND name = ? AND size > 0"
        " ON CONFLICT (account, name) DO UPDATE"
        " SET content = excluded.content, content_id = excluded.content_id, size = excluded.size",
        RequestedFile(call));
    if (finished == 0) {
        throw BackendRefusal(EBackendError::NotFound, "Nothing was uploaded for this file");
    }
    // The file's row names the same content_id by now, so contents kept apart outlive the upload's
    // row.
    call.store.Run("DELETE FROM uploads WHERE account = ? AND name = ?", RequestedFile(call));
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
    BackendJson entry;
    Paced(call, "write", [&] {
        qint64 id = 0;
        TrackBytes(call, [&] { id = BeginUploadOf(call); });
        entry = Entry(call.fields.Text("name"), UPLOAD_PREFIX, id);
    });
    return entry;
}

BackendJson FileOperations::FinishUpload(BackendCall& call) {
    // With a 3 MB file and a 4 MB upload of its name, the account goes from 7 MB to 4 MB, so
    // finishing gives room back and is not refused for lack of it.
    Paced(call, "write", [&] { TrackBytes(call, [&] { FinishUploadOf(call); }); });
    return BackendJson::object();
}

BackendJson FileOperations::AbortUpload(BackendCall& call) {
    TrackBytes(call, [&] {
        call.store.Run("DELETE FROM uploads WHERE account = ? AND name = ?", RequestedFile(call));
    });
    return BackendJson::object();
}

BackendJson FileOperations::Delete(BackendCall& call) {
    TrackBytes(call, [&] {
        call.store.Run("DELETE FROM files WHERE account = ? AND name = ?", RequestedFile(call));
    });
    return BackendJson::object();
}

QByteArray FileOperations::Download(BackendStore& store, qint64 account, const QString& address) {
    const auto row =
        store.FirstRow("SELECT content, content_id, size FROM files WHERE id = ? AND account = ?",
                       {IdOf(address, FILE_PREFIX), account});
    if (!row) {
        throw BackendRefusal(EBackendError::NotFound, "No such file");
    }
    // A null content_id means that the contents are in the row itself.
    if (row->at(1).isNull()) {
        return row->at(0).toByteArray();
    }
    if (store.Contents() == nullptr) {
        throw BackendRefusal(EBackendError::StorageFailed, "The file's contents are kept nowhere here");
    }
    return store.Contents()->Load(row->at(1).toLongLong(), row->at(2).toLongLong());
}

void FileOperations::Upload(BackendCall& call, const QString& address, const QByteArray& content,
                            const std::optional<BackendRequest::StoredBody>& stored) {
    Paced(call, "upload", [&] {
        const qint64 size = stored ? stored->bytes : content.size();
        if (size == 0) {
            throw BackendRefusal(EBackendError::Malformed, "The file is empty");
        }
        const QVariantList upload = {IdOf(address, UPLOAD_PREFIX), call.account};
        const auto earlier =
            call.store.FirstRow("SELECT size FROM uploads WHERE id = ? AND account = ?", upload);
        if (!earlier) {
            throw BackendRefusal(EBackendError::NotFound, "No such upload");
        }
        // Refused before anything is written.
        const qint64 growth = size - earlier->first().toLongLong();
        RequireRoom(call, BytesOfAccount(call) + growth, growth);
        TrackBytes(call, [&] {
            if (stored) {
                // Each branch sets one of content and content_id and clears the other, because
                // Download decides by content_id alone and would return an earlier body if it were
                // left.
                call.store.Run(
                    "UPDATE uploads SET content = NULL, content_id = ?, size = ? WHERE id = ? AND account = "
                    "?",
                    {stored->id, size, upload[0], upload[1]});
            } else {
                call.store.Run(
                    "UPDATE uploads SET content = ?, content_id = NULL, size = ? WHERE id = ? AND account = "
                    "?",
                    {content, size, upload[0], upload[1]});
            }
        });
    });
}

void FileOperations::Paced(BackendCall& call, const char* kind, const std::function<void()>& work) {
    // Taken before the savepoint, so the rollback below does not undo the count. When the
    // allowance is spent, this throws out of Paced itself and `work` does not run.
    TakeWriteAllowance(call, kind);
    // A refused write counts toward the pace as a taken one does, so that refusals are no free flood: what
    // `work` changed is undone, the count stays, and the refusal is answered once that is committed.
    call.store.Run("SAVEPOINT paced");
    try {
        work();
    } catch (const BackendRefusal& refusal) {
        // Rolling back to a savepoint leaves it open, which is why the release below runs on both
        // paths.
        call.store.Run("ROLLBACK TO paced");
        call.refusalAfterCommit = refusal;
    }
    call.store.Run("RELEASE paced");
}

void FileOperations::TrackBytes(BackendCall& call, const std::function<void()>& change) {
    // Contents kept apart that the change lets go of are removed once it is committed, and only those that no
    // row names then, so the change may as well be given up.
    if (call.store.Contents() != nullptr) {
        // Collected before the change, as the rows that name these ids may be gone afterwards.
        for (const auto& row :
             call.store.Rows("SELECT content_id FROM files WHERE account = ? AND content_id IS NOT NULL"
                             " UNION ALL SELECT content_id FROM uploads"
                             " WHERE account = ? AND content_id IS NOT NULL",
                             {call.account, call.account})) {
            call.store.ReleaseContents(row.first().toLongLong());
        }
    }
    const qint64 before = BytesOfAccount(call);
    change();
    const qint64 after = BytesOfAccount(call);
    if (after == before) {
        return;
    }
    const qint64 growth = after - before;
    // The change is already made at this point, so a refusal relies on the caller to undo it, as
    // Paced does.
    RequireRoom(call, after, growth);
    // The total of all accounts, which every backup changes, grows only while it stays within the service's
    // room, whatever other requests change it at once.
    if (!call.store.Tally(
            "UPDATE totals SET amount = amount + ? WHERE name = ? AND (? <= 0 OR amount + ? <= ?)",
            {growth, TOTAL_NAME, growth, growth, call.options.mostFileBytes},
            "UPDATE totals SET amount = amount - ? WHERE name = ?", {growth, TOTAL_NAME})) {
        // RequireRoom only read the total; the statement's own condition decides at the moment of
        // the update. A shrinking change passes that condition even when the total is over the
        // limit.
        throw BackendRefusal(EBackendError::TooLarge, "The service has no room for more backups now");
    }
}

void FileOperations::RequireRoom(BackendCall& call, qint64 ofAccount, qint64 growth) {
    // An account that is already over its bound can still shrink, as only growth is refused.
    if (growth <= 0) {
        return;
    }
    if (ofAccount > MOST_BYTES_OF_ACCOUNT) {
        throw BackendRefusal(EBackendError::TooLarge,
                             QString("A player's backups may take at most %1 MB together")
                                 .arg(MOST_BYTES_OF_ACCOUNT / 1024 / 1024));
    }
    const qint64 total = call.store.FirstRow("SELECT amount FROM totals WHERE name = ?", {TOTAL_NAME})
                             .value()
                             .first()
                             .toLongLong();
    if (total + growth > call.options.mostFileBytes) {
        throw BackendRefusal(EBackendError::TooLarge, "The service has no room for more backups now");
    }
}

void FileOperations::CheckUpload(BackendStore& store, qint64 account, qint64 bytes, qint64 mostFileBytes,
                                 const QDateTime& now, int uncounted) {
    // Each uncounted refusal is taken as 10 s already spent. With the allowance whole again in 70
    // s, two of them make 90 s, which still passes, and a third makes 100 s, which leaves no room
    // for an upload.
    if (GrantLedger::IsSpent(store, account, UPLOADS, UPLOADS_BUCKET, now, uncounted)) {
        throw BackendRefusal(EBackendError::TooManyUpdates, "Too many writes for now; try again in a minute");
    }
    if (BytesOfAccount(store, account) + bytes > MOST_BYTES_OF_ACCOUNT ||
        TotalBytes(store) + bytes > mostFileBytes) {
        throw BackendRefusal(EBackendError::TooLarge, "There is no room for this upload");
    }
}

qint64 FileOperations::UploadedBytes(BackendStore& store, qint64 account, const QString& name) {
    const auto row =
        store.FirstRow("SELECT size FROM uploads WHERE account = ? AND name = ?", {account, name});
    return row ? row->first().toLongLong() : 0;
}

void FileOperations::CountRefusedUploads(BackendCall& call, int count) {
    try {
        for (int refused = 0; refused < count; ++refused) {
            TakeWriteAllowance(call, "upload");
        }
    } catch (const BackendRefusal&) {
        // Spent: the next upload is refused from its head for its pace.
    }
}

void FileOperations::CountBytes(BackendStore& store) {
    // An existing count is left alone, so this may run again; TrackBytes keeps it up to date from
    // then on. Without the row, TotalBytes and RequireRoom would fail on value().
    store.Run(
        "INSERT INTO totals (name, amount) SELECT ?,"
        " (SELECT coalesce(sum(size), 0) FROM files) + (SELECT coalesce(sum(size), 0) FROM uploads)"
        " WHERE NOT EXISTS (SELECT 1 FROM totals WHERE name = ?)",
        {TOTAL_NAME, TOTAL_NAME});
}

void FileOperations::TakeWriteAllowance(BackendCall& call, const char* kind) {
    // Each kind has a bucket of its own. BeginUpload and FinishUpload share "write", so one backup
    // takes two payments there and one from the uploads.
    const QString bucket = QString("writes:") + kind;
    if (!GrantLedger::TakeAllowance(call, bucket == UPLOADS_BUCKET ? UPLOADS : WRITES, bucket)) {
        throw BackendRefusal(EBackendError::TooManyUpdates, "Too many writes for now; try again in a minute");
    }
}
