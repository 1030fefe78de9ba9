#include "backend/BackendService.h"

#include "backend/AccountOperations.h"
#include "backend/FileOperations.h"
#include "backend/ItemOperations.h"
#include "backend/LeaderboardOperations.h"
#include "backend/PlayerDataOperations.h"
#include "backend/RepeatedRequests.h"
#include "backend/ServerFunctions.h"
#include "backend/SignInOperations.h"

namespace {

BackendJson Time(BackendCall& call) {
    return {{"time", call.now.toString(Qt::ISODateWithMs).toStdString()}};
}

enum class EAccess { Anybody, Session };

struct Operation {
    const char* path;
    EAccess access;
    BackendJson (*run)(BackendCall&);
};

constexpr Operation OPERATIONS[] = {
    {"api/user/register", EAccess::Anybody, SignInOperations::Register},
    {"api/user/sign-in", EAccess::Anybody, SignInOperations::SignIn},
    {"api/user/sign-out", EAccess::Anybody, SignInOperations::SignOut},
    {"api/user/code", EAccess::Anybody, SignInOperations::IssueCode},
    {"api/login/device", EAccess::Anybody, AccountOperations::LogInDevice},
    {"api/login/user", EAccess::Anybody, AccountOperations::LogInUser},
    {"api/account/link-user", EAccess::Session, AccountOperations::LinkUser},
    {"api/account/link-device", EAccess::Session, AccountOperations::LinkDevice},
    {"api/account/name", EAccess::Session, AccountOperations::SetDisplayName},
    {"api/time", EAccess::Session, Time},
    {"api/catalog", EAccess::Session, ItemOperations::Catalog},
    {"api/inventory", EAccess::Session, ItemOperations::Inventory},
    {"api/purchase", EAccess::Session, ItemOperations::Purchase},
    {"api/open-container", EAccess::Session, ItemOperations::OpenContainer},
    {"api/function", EAccess::Session, ServerFunctions::Run},
    {"api/cancel", EAccess::Session, RepeatedRequests::Cancel},
    {"api/data/read", EAccess::Session, PlayerDataOperations::Read},
    {"api/data/read-protected", EAccess::Session, PlayerDataOperations::ReadProtected},
    {"api/data/write", EAccess::Session, PlayerDataOperations::Write},
    {"api/data/title", EAccess::Session, PlayerDataOperations::ReadTitleData},
    {"api/files/list", EAccess::Session, FileOperations::List},
    {"api/files/begin", EAccess::Session, FileOperations::BeginUpload},
    {"api/files/finish", EAccess::Session, FileOperations::FinishUpload},
    {"api/files/abort", EAccess::Session, FileOperations::AbortUpload},
    {"api/files/delete", EAccess::Session, FileOperations::Delete},
    {"api/statistics", EAccess::Session, LeaderboardOperations::PostStatistics},
    {"api/leaderboard", EAccess::Session, LeaderboardOperations::AroundPlayer},
};

}  // namespace

BackendService::BackendService(const QString& databaseFile, Economy economy, quint32 lootSeed)
    : m_Economy(std::move(economy)), m_Store(databaseFile), m_Dice(lootSeed) {}

BackendReply BackendService::Handle(const BackendRequest& request, const QDateTime& now) {
    if (request.body.size() > BackendRequest::MAX_BODY_BYTES) {
        return BackendReply::Failure(EBackendError::TooLarge, "The request is too large");
    }
    if (request.path == "status") {
        return {BackendReply::STATUS_OK, "{}"};
    }

    try {
        BackendReply reply;
        m_Store.Transact([&] { reply.body = Dispatch(request, now.toUTC()); });
        return reply;
    } catch (const BackendRefusal& refusal) {
        return BackendReply::Failure(refusal.Error(), refusal.what());
    } catch (const std::exception& failure) {
        return BackendReply::Failure(EBackendError::StorageFailed, failure.what());
    }
}

QByteArray BackendService::Dispatch(const BackendRequest& request, const QDateTime& now) {
    if (request.method == BackendRequest::EMethod::Post) {
        return RunOperation(request, now);
    }

    const qint64 account = AccountOperations::AccountOf(m_Store, request.session);
    if (request.method == BackendRequest::EMethod::Get) {
        return FileOperations::Download(m_Store, account, request.path);
    }
    FileOperations::Upload(m_Store, account, request.path, request.body);
    return "{}";
}

QByteArray BackendService::RunOperation(const BackendRequest& request, const QDateTime& now) {
    for (const Operation& operation : OPERATIONS) {
        if (request.path != operation.path) {
            continue;
        }
        const qint64 account =
            operation.access == EAccess::Session ? AccountOperations::AccountOf(m_Store, request.session) : 0;
        const BackendJson body = RequestFields::Parse(request.body);
        BackendCall call{m_Store, m_Economy, m_Dice, m_SignIns, now, account, RequestFields(body)};
        // A cancellation names the id of the request that it cancels.
        const std::optional<QString> requestId =
            operation.access == EAccess::Session && operation.run != RepeatedRequests::Cancel
                ? RepeatedRequests::IdOf(call.fields)
                : std::nullopt;
        if (!requestId) {
            return ToBytes(operation.run(call));
        }
        if (std::optional<QByteArray> answer = RepeatedRequests::EarlierAnswer(call, *requestId)) {
            return *answer;
        }
        QByteArray answer = ToBytes(operation.run(call));
        RepeatedRequests::Remember(call, *requestId, answer);
        return answer;
    }
    throw BackendRefusal(EBackendError::NotFound, "No such operation");
}
