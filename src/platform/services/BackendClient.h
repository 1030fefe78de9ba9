#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>

#include "platform/services/BackendRecords.h"
#include "platform/services/BackendTransport.h"

/// The connection to the game service and the session on it. It lives as long as the scene, through its
/// reloads.
///
/// Every request is answered once, by its result or its error handler, at the start of a later frame and in
/// the order of sending. Either handler may be empty; neither runs once the request's owner is destroyed.
class BackendClient : public QObject {
public:
    template <class Result>
    using ResultHandler = std::function<void(const Result&)>;
    using ErrorHandler = std::function<void(const BackendError&)>;

    /// The section "online" of the configuration.
    struct Settings {
        QString backendUrl;  ///< empty for the embedded service
        QString titleId;
        bool developerFunctions = false;  ///< whether the embedded service offers them

        JSON_FIELDS(backendUrl, titleId, developerFunctions)
    };

    /// Connects as the configuration says, on first use.
    static BackendClient& Get();
    /// Makes Get use this way to the service instead.
    static void Connect(std::unique_ptr<BackendTransport> transport);
    /// The time that the service inside the game goes by: the game's trusted clock once it has one, so that
    /// setting the device's clock moves neither the stamp card's day nor any other of the service's waits.
    static inline std::function<QDateTime()> s_ServiceClock;
    static bool IsServiceAddress(const QString& url);

    /// Whether the service answered the latest request. While it does not, it is tried every few seconds.
    bool IsReachable() const { return m_IsReachable; }
    bool IsLoggedIn() const { return !m_Session.isEmpty(); }

    template <class Result = EmptyResult>
    void Call(const QString& operation, const Json& fields, QObject* owner,
              std::type_identity_t<ResultHandler<Result>> onResult = {}, const ErrorHandler& onError = {}) {
        const auto read = [onResult = std::move(onResult), onError](const QByteArray& body) {
            Result result;
            const std::optional<Json> json = ParseJson(QString::fromUtf8(body));
            if (!json || !FromJson(*json, result)) {
                ReportUnreadable(onError);
            } else if (onResult) {
                onResult(result);
            }
        };
        const QByteArray body = fields.is_null() ? "{}" : JsonText(fields).toUtf8();
        Send({BackendRequest::EMethod::Post, "api/" + operation, m_Session, body}, owner, read, onError);
    }

    /// A Call that adds the title to the fields and keeps the session of the answer.
    void LogIn(const QString& operation, Json fields, QObject* owner,
               const ResultHandler<LoginResult>& onResult, const ErrorHandler& onError);

    /// Answers what has been sent, and what those answers send in turn, for at most this long: work that the
    /// game starts as it goes away has no later frame to finish in.
    void Settle(int milliseconds);

    /// Calls back once every request sent so far has been answered.
    void AfterPendingAnswers(QObject* owner, const std::function<void()>& callback);

    void GetFile(const QString& address, QObject* owner, ResultHandler<QByteArray> onResult,
                 ErrorHandler onError);
    void PutFile(const QString& address, const QByteArray& content, QObject* owner,
                 ResultHandler<QByteArray> onResult, ErrorHandler onError);

private:
    struct Exchange {
        std::future<BackendReply> reply;
        QByteArray session;
        QPointer<QObject> owner;
        ResultHandler<QByteArray> onResult;
        ErrorHandler onError;
    };

    explicit BackendClient(std::unique_ptr<BackendTransport> transport);

    static void ReportUnreadable(const ErrorHandler& onError);
    void Send(const BackendRequest& request, QObject* owner, ResultHandler<QByteArray> onResult,
              ErrorHandler onError);
    void Step();
    void Deliver(Exchange exchange);
    void ProbeWhileUnreachable();

    static inline QPointer<BackendClient> s_Client;

    std::unique_ptr<BackendTransport> m_Transport;
    std::deque<Exchange> m_Exchanges;
    QByteArray m_Session;
    bool m_IsReachable;
    double m_NextProbeTime = 0;
};
