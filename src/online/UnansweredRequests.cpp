/*
 * Stores each request to the service on the device before sending it, so that one whose answer is
 * lost can be settled later, even in another run. Grants are sent again under the same id, while
 * spends are cancelled. The stored list says what is still open, m_InFlight what is being sent or
 * cancelled now, and m_Handlers whom to tell in this run. A request leaves the store when its
 * result has been accepted, when its cancellation is done, or when an error leaves nothing to wait
 * for.
 */
#include "online/UnansweredRequests.h"

#include <QUuid>

#include "foundation/save/SaveGameData.h"
#include "online/OnlineServicesShared.h"
#include "platform/device/KeyValueStore.h"
#include "platform/device/StoreTransaction.h"

namespace {

const QString STORE_KEY = "OS_Unanswered";

/// Errors after which the service may not have seen the request at all, or may still take it.
bool MayBeTakenLater(const BackendError& error) {
    // Errors not listed count as final, and the request is not repeated after them.
    switch (error.number) {
        case EBackendError::Unreachable:
        case EBackendError::NoSession:
        case EBackendError::StorageFailed:
        case EBackendError::ServiceBusy: return true;
        default: return false;
    }
}

/// After a commit when one is under way, so that the request is stored before it can take effect.
void AfterCommit(const std::function<void()>& action) {
    if (StoreTransaction::IsOpen()) {
        StoreTransaction::AfterCommit(action);
    } else {
        action();
    }
}

}  // namespace

UnansweredRequests::UnansweredRequests(EarlierHandlers earlierHandlers)
    : m_EarlierHandlers(std::move(earlierHandlers)) {}

void UnansweredRequests::Grant(const QString& function, const Json& parameters, ResultHandler onResult,
                               ErrorHandler onError) {
    // Wrapped to return true, because a grant has nothing to pay back: once answered, it stands
    // whatever its handler did.
    const auto granted = [onResult = std::move(onResult)](const FunctionResult& result) {
        Answer(onResult, result);
        return true;
    };
    Add({.function = function, .parameters = parameters}, {granted, std::move(onError)});
}

void UnansweredRequests::Spend(const QString& function, const Json& parameters, SpendResultHandler onResult,
                               ErrorHandler onError) {
    Add({.function = function, .parameters = parameters, .isSpend = true},
        {std::move(onResult), std::move(onError)});
}

// The new id stays with the request through resending and cancelling. Without a login the request
// is just stored and waits for Resend.
void UnansweredRequests::Add(Request request, Handlers handlers) {
    request.requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    Keep(request);
    m_Handlers.insert(request.requestId, handlers);
    if (Backend().IsLoggedIn()) {
        // Marked before the send, which may have to wait for a commit, so that a Resend in between
        // does not send it a second time.
        m_InFlight.insert(request.requestId);
        AfterCommit([this, request] { Send(request); });
    }
}

void UnansweredRequests::Resend() {
    // Load returns a separate copy, so requests that are forgotten meanwhile do not disturb the
    // loop.
    for (const Request& request : Load().m_Requests) {
        if (m_InFlight.contains(request.requestId)) {
            continue;
        }
        m_InFlight.insert(request.requestId);
        if (request.isSpend) {
            Cancel(request);
        } else {
            Send(request);
        }
    }
}

/// A request of this run has its own handlers; one of an earlier run is a grant sent again.
UnansweredRequests::Handlers UnansweredRequests::TakeHandlers(const Request& request) {
    if (m_Handlers.contains(request.requestId)) {
        // Taking removes the handlers, so they are used at most once.
        return m_Handlers.take(request.requestId);
    }
    return m_EarlierHandlers && !request.isSpend ? m_EarlierHandlers(request.function, request.parameters)
                                                 : Handlers();
}

void UnansweredRequests::Send(const Request& request) {
    const QString id = request.requestId;
    const bool isSpend = request.isSpend;
    const auto taken = [this, request](const FunctionResult& result) {
        bool stands = true;
        {
            // The transaction spans both the handler and Forget, so that the effect of the answer
            // and the removal of the request belong together. A grant applied but still stored
            // would be sent again.
            const StoreTransaction transaction;
            if (!request.isSpend) {
                OnlineServices::UpdateUserInventory();
            }
            const SpendResultHandler onResult = TakeHandlers(request).onResult;
            // With no handler, a grant stands and a spend does not, since nobody could give what
            // was paid for.
            stands = onResult ? onResult(result) : !request.isSpend;
            if (stands) {
                m_InFlight.remove(request.requestId);
                Forget(request.requestId);
            }
        }
        // Paid for and not given: the cells go back. The spend stays stored, and in flight, until then.
        if (!stands) {
            Cancel(request);
        }
    };
    // A grant with a passing error keeps its place and its handlers, and the caller hears nothing
    // yet. With a final error it is forgotten and the caller is told. A spend reports any error at
    // once but stays stored, and the next Resend cancels it.
    const auto failed = [this, request, id, isSpend](const BackendError& error) {
        m_InFlight.remove(id);
        // A spend that may have been charged stays stored, to be cancelled; a grant, to be sent again.
        if (isSpend || !MayBeTakenLater(error)) {
            if (!isSpend) {
                Forget(id);
            }
            Answer(TakeHandlers(request).onError, error);
        }
    };
    Backend().Call<FunctionResult>("function",
                                   {{"function", ToJson(request.function)},
                                    {"parameters", request.parameters},
                                    {"requestId", ToJson(id)}},
                                   OnlineServices::Instance, taken, failed);
}

void UnansweredRequests::Cancel(const Request& request) {
    const QString id = request.requestId;
    OnlineServices::Log("Cancelling " + request.function + ", whose answer was lost");
    const auto cancelled = [this, id](const EmptyResult&) {
        m_InFlight.remove(id);
        Forget(id);
        OnlineServices::UpdateUserInventory();
    };
    const auto failed = [this, id](const BackendError& error) {
        m_InFlight.remove(id);
        // After a passing error the spend stays stored, and the next Resend tries the cancellation
        // again.
        if (!MayBeTakenLater(error)) {
            OnlineServices::LogError("A spend could not be cancelled: " + error.message);
            Forget(id);
        }
    };
    Backend().Call<EmptyResult>("cancel", {{"requestId", ToJson(id)}}, OnlineServices::Instance, cancelled,
                                failed);
}

UnansweredRequests::Stored UnansweredRequests::Load() {
    Stored stored;
    const QString text = KeyValueStore::GetString(STORE_KEY);
    if (!text.isEmpty()) {
        if (const std::optional<Json> json = ParseJson(text); !json || !FromJson(*json, stored)) {
            OnlineServices::LogWarning("The stored requests to the game service are damaged: " + text);
            save_records::ReportDamaged(STORE_KEY, text);
            // Damaged text is overwritten after it is reported, so that later loads do not meet
            // and report it again.
            KeyValueStore::SetString(STORE_KEY, JsonText(ToJson(stored)));
        }
    }
    return stored;
}

void UnansweredRequests::Keep(const Request& request) {
    Stored stored = Load();
    stored.m_Requests.append(request);
    KeyValueStore::SetString(STORE_KEY, JsonText(ToJson(stored)));
    // Flushed at once, because Add goes on to send the request and the stored copy has to exist by
    // then.
    KeyValueStore::Flush();
}

void UnansweredRequests::Forget(const QString& requestId) {
    Stored stored = Load();
    // An id that is not in the list leaves the list as it was.
    stored.m_Requests.removeIf([&](const Request& request) { return request.requestId == requestId; });
    KeyValueStore::SetString(STORE_KEY, JsonText(ToJson(stored)));
    KeyValueStore::Flush();
}
