#pragma once

#include <QHash>
#include <QSet>
#include <functional>

#include "platform/text/Json.h"

struct BackendError;
struct FunctionResult;

/// Server functions whose loss would lose the player something: grants, and spends (of cells or of an item)
/// whose goods come with the answer. Each is stored with an id of its own before it is sent, and stays stored
/// until its answer has been taken in, so that neither a broken connection nor a kill loses it. The service
/// takes each id once: a grant is sent again until it is answered, and a spend whose answer never came is
/// cancelled, which gives its cells back.
class UnansweredRequests {
public:
    using ResultHandler = std::function<void(const FunctionResult&)>;
    /// Answers whether the spend stands: false when what it paid for could not be given, which cancels it.
    using SpendResultHandler = std::function<bool(const FunctionResult&)>;
    using ErrorHandler = std::function<void(const BackendError&)>;

    struct Handlers {
        SpendResultHandler onResult;
        ErrorHandler onError;
    };
    /// The handlers of a grant that was made in an earlier run, whose own handlers died with it.
    using EarlierHandlers = std::function<Handlers(const QString& function, const Json& parameters)>;

    explicit UnansweredRequests(EarlierHandlers earlierHandlers);

    /// The grant is kept until the service has answered it. The handlers hear of the answer, and the error
    /// handler only of an error that a repetition would not change.
    void Grant(const QString& function, const Json& parameters, ResultHandler onResult, ErrorHandler onError);
    /// The caller must be logged in. The result handler's changes to the store reach the disk together
    /// with the spend's end, so that the goods and the cells cannot part. A spend that does not stand stays
    /// stored until it is cancelled.
    void Spend(const QString& function, const Json& parameters, SpendResultHandler onResult,
               ErrorHandler onError);
    /// Sends the grants again and cancels the spends that lost their answers, in this run or an earlier
    /// one. Only while logged in.
    void Resend();

private:
    struct Request {
        QString requestId;
        QString function;
        Json parameters;
        bool isSpend = false;

        JSON_FIELDS(requestId, function, parameters, isSpend)
    };
    struct Stored {
        QList<Request> m_Requests;

        JSON_FIELDS(m_Requests)
    };

    static Stored Load();
    static void Keep(const Request& request);
    static void Forget(const QString& requestId);

    void Add(Request request, Handlers handlers);
    void Send(const Request& request);
    void Cancel(const Request& request);
    Handlers TakeHandlers(const Request& request);

    EarlierHandlers m_EarlierHandlers;

    /// Sent in this run and not yet answered; a reload of the scene forgets them, and their answers.
    QSet<QString> m_InFlight;
    /// Of the requests made in this run, by id.
    QHash<QString, Handlers> m_Handlers;
};
