/*
 * Answers the game service's requests, either whole through Handle or in steps that a host takes
 * itself: Admit for the head, StoreContents for an upload, ReadApart for a read, Begin and Finish
 * around the hashing of a passphrase. A request that is not settled beforehand comes to
 * Dispatched, which runs Dispatch inside one call of the store and turns refusals into replies.
 * The OPERATIONS table decides by path who may call, how large the body may be, which transaction
 * is used and whether the answer is kept for a repetition. A refusal that must not undo the
 * changes made so far travels from the BackendCall through Pass to Finished.
 */
#include "backend/BackendService.h"

#include "backend/AccountOperations.h"
#include "backend/BackendContents.h"
#include "backend/FileOperations.h"
#include "backend/ItemOperations.h"
#include "backend/LeaderboardOperations.h"
#include "backend/PlayerDataOperations.h"
#include "backend/RepeatedRequests.h"
#include "backend/ServerFunctions.h"
#include "backend/SignInOperations.h"

namespace {

BackendJson Time(BackendCall& call) {
    // Dispatched has turned the time to UTC, so the text ends in Z.
    return {{"time", call.now.toString(Qt::ISODateWithMs).toStdString()}};
}

/// A sign-in may come from a logged-in device, which is then known to its player.
enum class EAccess { Anybody, Session, SessionIfAny };
/// Only the answer of a request that changes something is kept for its repetition; a read is answered anew.
enum class EEffect { Reads, Changes };
/// What keeps the rules of a change while other processes change the database beside it. Most are kept by
/// rows: the row of the session's account, which the request takes before anything else (its balance, stacks,
/// paid events, allowances, kept answers, files and statistics are the account's alone), or the unique key of
/// a new device, besides counts that single statements change within their own limits. The rest read rows
/// that requests of other accounts may claim at once (a name, a sign-in, a link), and need a serializable
/// snapshot.
enum class EGuard { Snapshot, Rows };

/// What one request may bring: a sign-in or a log-in is small, and so is any other operation but a write of
/// player data (a save) or a file's upload.
constexpr qsizetype SMALL_BODY_BYTES = 4 * 1024;
constexpr qsizetype ORDINARY_BODY_BYTES = 64 * 1024;

// The defaults are the careful choice: a row that gives only path, access and function counts as a
// change and runs under a snapshot.
struct Operation {
    const char* path;
    EAccess access;
    BackendJson (*run)(BackendCall&);
    EEffect effect = EEffect::Changes;
    EGuard guard = EGuard::Snapshot;
    qsizetype mostBytes = 0;  ///< of its body; none set: by its access

    // By the rows below, "api/login/device" may bring 4096 bytes, "api/purchase" 65536 and
    // "api/data/write" its own limit of 8 MiB. An optional session gets the small limit too.
    qsizetype MostBytes() const {
        return mostBytes > 0                ? mostBytes
               : access == EAccess::Session ? ORDINARY_BODY_BYTES
                                            : SMALL_BODY_BYTES;
    }
};

// Paths must be unique, as the searches stop at the first match. The rows that read keep the
// default guard, so a read that turns out to need writing runs through Transact.
constexpr Operation OPERATIONS[] = {
    {"api/user/register", EAccess::Anybody, SignInOperations::Register},
    {"api/user/sign-in", EAccess::SessionIfAny, SignInOperations::SignIn},
    {"api/user/sign-out", EAccess::Anybody, SignInOperations::SignOut},
    {"api/user/code", EAccess::Anybody, SignInOperations::IssueCode},
    {"api/login/device", EAccess::Anybody, AccountOperations::LogInDevice, EEffect::Changes, EGuard::Rows},
    {"api/login/user", EAccess::Anybody, AccountOperations::LogInUser},
    {"api/account/link-user", EAccess::Session, AccountOperations::LinkUser},
    {"api/account/link-device", EAccess::Session, AccountOperations::LinkDevice},
    {"api/account/name", EAccess::Session, AccountOperations::SetDisplayName},
    {"api/time", EAccess::Session, Time, EEffect::Reads},
    {"api/catalog", EAccess::Session, ItemOperations::Catalog, EEffect::Reads},
    {"api/inventory", EAccess::Session, ItemOperations::Inventory, EEffect::Reads},
    {"api/purchase", EAccess::Session, ItemOperations::Purchase, EEffect::Changes, EGuard::Rows},
    {"api/open-container", EAccess::Session, ItemOperations::OpenContainer, EEffect::Changes, EGuard::Rows},
    {"api/function", EAccess::Session, ServerFunctions::Run, EEffect::Changes, EGuard::Rows},
    {"api/cancel", EAccess::Session, RepeatedRequests::Cancel, EEffect::Changes, EGuard::Rows},
    {"api/data/read", EAccess::Session, PlayerDataOperations::Read, EEffect::Reads},
    {"api/data/read-protected", EAccess::Session, PlayerDataOperations::ReadProtected, EEffect::Reads},
    {"api/data/write", EAccess::Session, PlayerDataOperations::Write, EEffect::Changes, EGuard::Rows,
     BackendRequest::MAX_BODY_BYTES},
    {"api/data/title", EAccess::Session, PlayerDataOperations::ReadTitleData, EEffect::Reads},
    {"api/files/list", EAccess::Session, FileOperations::List, EEffect::Reads},
    {"api/files/begin", EAccess::Session, FileOperations::BeginUpload, EEffect::Changes, EGuard::Rows},
    {"api/files/finish", EAccess::Session, FileOperations::FinishUpload, EEffect::Changes, EGuard::Rows},
    {"api/files/abort", EAccess::Session, FileOperations::AbortUpload, EEffect::Changes, EGuard::Rows},
    {"api/files/delete", EAccess::Session, FileOperations::Delete, EEffect::Changes, EGuard::Rows},
    {"api/statistics", EAccess::Session, LeaderboardOperations::PostStatistics, EEffect::Changes,
     EGuard::Rows},
    {"api/leaderboard", EAccess::Session, LeaderboardOperations::AroundPlayer, EEffect::Reads},
};

const Operation* OperationOf(const BackendRequest& request) {
    // Only a Post names an operation; a Get of "api/time" is taken for a file address.
    if (request.method != BackendRequest::EMethod::Post) {
        return nullptr;
    }
    const auto* operation = std::ranges::find_if(
        OPERATIONS, [&](const Operation& candidate) { return request.path == candidate.path; });
    return operation != std::end(OPERATIONS) ? operation : nullptr;
}

/// The largest body that the request may bring, or nothing for one that no operation takes.
std::optional<qsizetype> MostBytesOf(const BackendRequest& request) {
    // The path "status" is tested before the method, so even a Put to it gets the small limit.
    if (request.path == "status" || request.method == BackendRequest::EMethod::Get) {
        return SMALL_BODY_BYTES;
    }
    if (request.method == BackendRequest::EMethod::Put) {
        return BackendRequest::MAX_BODY_BYTES;
    }
    const Operation* operation = OperationOf(request);
    // An unknown path has no limit, which Admit answers with NotFound and Unstored replaces by the
    // general maximum.
    return operation ? std::optional(operation->MostBytes()) : std::nullopt;
}

/// Whether the request only reads, unless it finds something to write on the way (a session's renewal, cells
/// recharged meanwhile).
bool IsRead(const BackendRequest& request) {
    if (request.method == BackendRequest::EMethod::Get) {
        return true;
    }
    return request.method == BackendRequest::EMethod::Post &&
           std::ranges::any_of(OPERATIONS, [&](const Operation& operation) {
               return operation.effect == EEffect::Reads && request.path == operation.path;
           });
}

/// Where a change of the request runs: an upload changes only its account's rows.
auto TransactionOf(const BackendRequest& request) -> void (BackendStore::*)(const std::function<void()>&) {
    const Operation* operation = OperationOf(request);
    // An upload has no row in OPERATIONS, so it is recognised by its method. A download and an
    // unknown path have none either and fall to Transact.
    const bool isByRows = request.method == BackendRequest::EMethod::Put ||
                          (operation != nullptr && operation->guard == EGuard::Rows);
    return isByRows ? &BackendStore::TransactByRows : &BackendStore::Transact;
}

}  // namespace

BackendService::BackendService(const QString& database, Economy economy, quint32 lootSeed,
                               BackendOptions options)
    : m_Economy(std::move(economy)), m_Options(options), m_Store(database), m_Dice(lootSeed) {
    // One transaction covers all three steps, and an exception from any of them leaves the
    // constructor, so no service exists without them.
    m_Store.Transact([this] {
        SignInOperations::FillSkeletons(m_Store);
        FileOperations::CountBytes(m_Store);
        LeaderboardOperations::CountBoards(m_Store);
    });
}

std::optional<BackendReply> BackendService::Admit(const BackendRequest& head, qint64 bodyBytes,
                                                  const QDateTime& now, qint64* refusedUploader,
                                                  const std::function<int(qint64)>& uncounted) {
    // Works from the head and the announced size alone, so it can be asked before the body has
    // arrived; nothing returned means that the request may go on. Size and session are checked
    // again when the request runs.
    const std::optional<qsizetype> mostBytes = MostBytesOf(head);
    if (!mostBytes) {
        return BackendReply::Failure(EBackendError::NotFound, "No such operation");
    }
    if (bodyBytes > *mostBytes) {
        return BackendReply::Failure(EBackendError::TooLarge, "The request is too large");
    }
    const Operation* operation = OperationOf(head);
    // These do not depend on a valid session. A download or an upload has no operation, so it goes
    // on to the session check below.
    if (head.path == "status" || (operation && operation->access != EAccess::Session)) {
        return std::nullopt;
    }
    try {
        // Set from inside the lambda, where a return leaves only the lambda and not Admit.
        std::optional<BackendReply> refusal;
        m_Store.Read([&] {
            const auto account = AccountOperations::AccountOfSession(m_Store, head.session, now.toUTC());
            if (!account) {
                refusal = BackendReply::Failure(EBackendError::NoSession, "Not logged in");
                return;
            }
            // For all but uploads a known session is enough at this point.
            if (head.method != BackendRequest::EMethod::Put) {
                return;
            }
            try {
                // Calling an empty std::function would throw, so without one the number passed on
                // is 0.
                FileOperations::CheckUpload(m_Store, *account, bodyBytes, m_Options.mostFileBytes,
                                            now.toUTC(), uncounted ? uncounted(*account) : 0);
            } catch (const BackendRefusal& noRoom) {
                // Only here are both the account and the reason at hand. The caller learns the
                // account just for TooLarge; for other refusals its variable stays untouched. The
                // rethrow leaves the reply to the outer handler.
                if (noRoom.Error() == EBackendError::TooLarge && refusedUploader != nullptr) {
                    *refusedUploader = *account;
                }
                throw;
            }
        });
        return refusal;
    } catch (const BackendRefusal& refusal) {
        return BackendReply::Failure(refusal.Error(), refusal.what());
    }
}

bool BackendService::IsLarge(const BackendRequest& request, const QDateTime& now) {
    // A request is large by its own body or, for "api/files/finish", by the upload that it
    // completes, since that body itself only names the file.
    if (request.body.size() > LARGE_BYTES) {
        return true;
    }
    // Its end copies the upload into the files, unless they are kept apart from the rows that name them.
    if (request.path != "api/files/finish" || m_Store.Contents() != nullptr) {
        return false;
    }
    try {
        bool isLarge = false;
        // Needs a name of its own because fields keeps a reference to it. It stays null and unused
        // when the host has parsed the body already.
        const BackendJson parsedHere =
            request.parsedBody ? BackendJson() : RequestFields::Parse(request.body);
        const RequestFields fields(request.parsedBody ? *request.parsedBody : parsedHere);
        m_Store.Read([&] {
            // Without a valid session the answer stays false.
            if (const auto account =
                    AccountOperations::AccountOfSession(m_Store, request.session, now.toUTC())) {
                isLarge = FileOperations::UploadedBytes(m_Store, *account, fields.Text("name")) > LARGE_BYTES;
            }
        });
        return isLarge;
    } catch (const BackendRefusal&) {
        // Refused as soon as it runs.
        return false;
    }
}

void BackendService::CountRefusedUpload(qint64 account, const QDateTime& now, int count) {
    PassphraseHashing hashing = PassphraseHashing::AtOnce();
    // Static, since the RequestFields in the call refers to it; an upload has no fields to read.
    static const BackendJson NO_FIELDS = BackendJson::object();
    try {
        m_Store.TransactByRows([&] {
            // Comes first, as a change that is guarded by rows takes its account's row before
            // anything else.
            AccountOperations::Hold(m_Store, account);
            BackendCall call{m_Store,   m_Economy, m_Dice,
                             m_Options, hashing,   now.toUTC(),
                             account,   {},        RequestFields(NO_FIELDS)};
            FileOperations::CountRefusedUploads(call, count);
        });
    } catch (const BackendRefusal&) {
        // Uncounted: the refusal was answered all the same.
    }
}

bool BackendService::HasJsonBody(const BackendRequest& request) {
    // False for status, downloads, uploads and unknown paths: an upload's body is the file itself
    // and must not be parsed as JSON.
    return OperationOf(request) != nullptr;
}

std::variant<BackendJson, BackendReply> BackendService::ParseBody(const QByteArray& body) {
    try {
        // Uses nothing of the service's state. Its result can be put into the request's
        // parsedBody, and RunOperation then does not parse the text again.
        return RequestFields::Parse(body);
    } catch (const BackendRefusal& refusal) {
        return BackendReply::Failure(refusal.Error(), refusal.what());
    }
}

BackendReply BackendService::Handle(const BackendRequest& request, const QDateTime& now) {
    PassphraseHashing hashing = PassphraseHashing::AtOnce();
    // With contents kept apart, an upload's bytes are written before the transaction that records
    // them; any other request is answered in one go.
    if (request.method != BackendRequest::EMethod::Put || !KeepsContentsApart()) {
        const BackendReply reply = Answer(request, now, hashing);
        // Done after Answer has returned, when the transaction that released these contents has
        // ended.
        RemoveUnreferencedContents(TakeReleasedContents());
        return reply;
    }
    BackendRequest upload = request;
    BackendContents::Storing storing;
    // Each round hands over one piece, and storing carries the state from round to round.
    // StoreContents sets storedBody once the last piece is written, which ends the loop.
    while (!upload.storedBody) {
        if (std::optional<BackendReply> failure = StoreContents(upload, storing)) {
            return *failure;
        }
    }
    const BackendReply reply = Answer(upload, now, hashing);
    std::vector<qint64> released = TakeReleasedContents();
    // The upload's own id is offered too, because a refused upload leaves contents that no file
    // refers to.
    released.push_back(upload.storedBody->id);
    RemoveUnreferencedContents(released);
    m_Store.Checkpoint();
    return reply;
}

bool BackendService::KeepsContentsApart() const {
    // Without separate contents the store keeps the bytes beside the rows that name them, and
    // Handle treats an upload like any other request.
    return m_Store.Contents() != nullptr;
}

std::optional<BackendReply> BackendService::StoreContents(BackendRequest& upload,
                                                          BackendContents::Storing& storing) {
    // This can also be the good answer to "status", so a value returned from here is not always a
    // failure.
    if (std::optional<BackendReply> refusal = Unstored(upload)) {
        return refusal;
    }
    try {
        // Contents() is used without a test, so this may be called only when KeepsContentsApart is
        // true. False from StorePiece means that more pieces are to come: nothing is returned and
        // storedBody stays unset, so the caller calls again.
        if (m_Store.Contents()->StorePiece(storing, upload.body)) {
            // The size is taken before the body is emptied in the next line. From then on
            // storedBody stands for the bytes.
            upload.storedBody = BackendRequest::StoredBody{storing.id, upload.body.size()};
            upload.body = QByteArray();
        }
        return std::nullopt;
    } catch (const BackendRefusal& refusal) {
        return BackendReply::Failure(refusal.Error(), refusal.what());
    }
}

std::vector<qint64> BackendService::TakeReleasedContents() {
    return m_Store.TakeReleasedContents();
}

void BackendService::RemoveUnreferencedContents(std::span<const qint64> ids) {
    // The second test also protects the use of Contents() below, which is null for a store that
    // does not keep contents apart.
    if (ids.empty() || !KeepsContentsApart()) {
        return;
    }
    try {
        m_Store.Contents()->RemoveUnreferenced(ids);
    } catch (const BackendRefusal&) {
        // Left over until the next start, which removes them.
    }
}

std::optional<BackendReply> BackendService::ReadApart(const BackendRequest& request, const QDateTime& now) {
    if (std::optional<BackendReply> answer = Unstored(request)) {
        return answer;
    }
    // Nothing returned means that the request has not been answered and must go through Handle or
    // Begin.
    if (!IsRead(request)) {
        return std::nullopt;
    }
    PassphraseHashing hashing = PassphraseHashing::FirstPass();
    try {
        return Dispatched(request, now, hashing, &BackendStore::Read);
    } catch (const BackendStore::NeedsWriting&) {
        // Then it is answered like any write.
        return std::nullopt;
    }
}

BackendService::Begun BackendService::Begin(const BackendRequest& request, const QDateTime& now) {
    PassphraseHashing hashing = PassphraseHashing::FirstPass();
    try {
        // If a passphrase must be hashed, the run is broken off by an exception and the job is
        // returned in place of a reply. The caller does the hashing and passes job and hash to
        // Finish.
        return Answer(request, now, hashing);
    } catch (const PassphraseHashing::Needed& needed) {
        return needed.job;
    }
}

BackendService::Begun BackendService::Finish(const BackendRequest& request, const QDateTime& now,
                                             PassphraseHashing::Job job, QByteArray hash) {
    // Runs the whole request again from its start, this time with the hash at hand, so it must be
    // given the same request as Begin. It may ask for a further job in turn.
    PassphraseHashing hashing = PassphraseHashing::SecondPass(std::move(job), std::move(hash));
    try {
        return Answer(request, now, hashing);
    } catch (const PassphraseHashing::Needed& needed) {
        return needed.job;
    }
}

std::optional<BackendReply> BackendService::Unstored(const BackendRequest& request) {
    // An unknown path gets the general maximum, so a body of 100 KB sent to one passes here and is
    // refused as NotFound by RunOperation, not as TooLarge.
    if (request.body.size() > MostBytesOf(request).value_or(BackendRequest::MAX_BODY_BYTES)) {
        return BackendReply::Failure(EBackendError::TooLarge, "The request is too large");
    }
    // Answered without touching the database, whatever the method.
    if (request.path == "status") {
        return BackendReply{BackendReply::STATUS_OK, "{}"};
    }
    return std::nullopt;
}

BackendReply BackendService::Finished(BackendReply reply, Pass& pass) {
    // The operation's changes are committed by now and stay, while the caller still gets an error.
    // Throwing the refusal inside the transaction would have rolled them back.
    if (pass.refusalAfterCommit) {
        const BackendRefusal refusal = *std::exchange(pass.refusalAfterCommit, std::nullopt);
        return BackendReply::Failure(refusal.Error(), refusal.what());
    }
    return reply;
}

BackendReply BackendService::Answer(const BackendRequest& request, const QDateTime& now,
                                    PassphraseHashing& hashing) {
    if (std::optional<BackendReply> answer = Unstored(request)) {
        return *answer;
    }
    // A transaction that a database server gave up runs again from the start.
    return Dispatched(request, now, hashing, TransactionOf(request));
}

BackendReply BackendService::Dispatched(const BackendRequest& request, const QDateTime& now,
                                        PassphraseHashing& hashing, RunsIn runsIn) {
    Pass pass{hashing, {}};
    try {
        BackendReply reply;
        (m_Store.*runsIn)([&] {
            // The store may run this function again after giving up a transaction, so a refusal
            // left by the earlier run must not survive into the next. The body is simply
            // overwritten.
            pass.refusalAfterCommit.reset();
            reply.body = Dispatch(request, now.toUTC(), pass);
        });
        // Reached only when the store's call has returned without an exception.
        return Finished(std::move(reply), pass);
    } catch (const BackendRefusal& refusal) {
        return BackendReply::Failure(refusal.Error(), refusal.what());
    } catch (const std::exception& failure) {
        // Takes whatever derives from std::exception. NeedsWriting and Needed, which ReadApart,
        // Begin and Finish wait for, get past it only as long as they do not derive from that
        // class.
        return BackendReply::Failure(EBackendError::StorageFailed, failure.what());
    }
}

std::optional<BackendReply> BackendService::CommitGroup() {
    try {
        // Nothing returned means success; a refusal comes back as a finished reply and not as an
        // exception.
        m_Store.CommitGroup();
        return std::nullopt;
    } catch (const BackendRefusal& refusal) {
        return BackendReply::Failure(refusal.Error(), refusal.what());
    }
}

QByteArray BackendService::Dispatch(const BackendRequest& request, const QDateTime& now, Pass& pass) {
    if (request.method == BackendRequest::EMethod::Post) {
        return RunOperation(request, now, pass);
    }

    // Downloads and uploads both need a session; without a valid one this throws and ends the
    // request.
    const qint64 account = AccountOperations::AccountOf(m_Store, request.session, now);
    if (request.method == BackendRequest::EMethod::Get) {
        return FileOperations::Download(m_Store, account, request.path);
    }
    static const BackendJson NO_FIELDS = BackendJson::object();
    BackendCall call{m_Store,   m_Economy,      m_Dice,
                     m_Options, pass.hashing,   now,
                     account,   request.source, RequestFields(NO_FIELDS)};
    // The bytes are either in the body or, once written ahead, named by storedBody, so both are
    // passed.
    FileOperations::Upload(call, request.path, request.body, request.storedBody);
    // The call ends with this function, so its refusal is handed to pass, where Finished looks for
    // it after the commit.
    pass.refusalAfterCommit = std::move(call.refusalAfterCommit);
    return "{}";
}

QByteArray BackendService::RunOperation(const BackendRequest& request, const QDateTime& now, Pass& pass) {
    for (const Operation& operation : OPERATIONS) {
        if (request.path != operation.path) {
            continue;
        }
        // The session is checked before the body is parsed, so a request that lacks a valid
        // session and is malformed too is refused for its session. The cast is needed because
        // EAccess is known only in this file.
        const qint64 account = AccountFor(static_cast<int>(operation.access), request, now);
        // Declared apart because body and the call's fields refer to it until the function ends.
        // Both branches below yield references, so a body that the host has parsed is not copied.
        BackendJson parsedHere;
        const BackendJson& body =
            request.parsedBody ? *request.parsedBody : (parsedHere = RequestFields::Parse(request.body));
        BackendCall call{m_Store, m_Economy, m_Dice,         m_Options,          pass.hashing,
                         now,     account,   request.source, RequestFields(body)};
        // A cancellation names the id of the request that it cancels.
        const std::optional<QString> requestId = operation.access == EAccess::Session &&
                                                         operation.effect == EEffect::Changes &&
                                                         operation.run != RepeatedRequests::Cancel
                                                     ? RepeatedRequests::IdOf(call.fields)
                                                     : std::nullopt;
        // Holds for reads, operations open without a session, cancellations and requests that
        // bring no id. Such a request, sent twice, runs twice.
        if (!requestId) {
            return Run(operation.run, call, pass);
        }
        // Lookup, change and remembered answer share one transaction, so they are kept or lost
        // together. A purchase repeated under the same id gets its first answer and is not charged
        // again.
        if (std::optional<QByteArray> answer = RepeatedRequests::EarlierAnswer(call, *requestId)) {
            return *answer;
        }
        QByteArray answer = Run(operation.run, call, pass);
        // A request that is refused after all is no answer to repeat.
        if (!pass.refusalAfterCommit) {
            RepeatedRequests::Remember(call, *requestId, answer);
        }
        return answer;
    }
    // Reached by a Post whose path is in no row; status has been answered earlier, in Unstored.
    throw BackendRefusal(EBackendError::NotFound, "No such operation");
}

qint64 BackendService::AccountFor(int access, const BackendRequest& request, const QDateTime& now) {
    switch (EAccess(access)) {
        // Account 0 stands for no account.
        case EAccess::Anybody: return 0;
        case EAccess::Session: return AccountOperations::AccountOf(m_Store, request.session, now);
        case EAccess::SessionIfAny:
            try {
                // An expired or unknown session counts as none here, so it does not keep a player
                // from signing in.
                return request.session.isEmpty()
                           ? 0
                           : AccountOperations::AccountOf(m_Store, request.session, now);
            } catch (const BackendRefusal&) {
                return 0;
            }
    }
    // For a number that is none of the three enumerators.
    return 0;
}

QByteArray BackendService::Run(BackendJson (*run)(BackendCall&), BackendCall& call, Pass& pass) {
    QByteArray answer = ToBytes(run(call));
    // A moved-from optional still holds a value, so from here on pass must be asked about the
    // refusal and not call.
    pass.refusalAfterCommit = std::move(call.refusalAfterCommit);
    return answer;
}
