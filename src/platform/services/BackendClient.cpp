/*
 * Sends requests to the game service through a transport and hands back the answers as frames
 * begin. Calls, logins and file transfers all pass through Send, which queues the future reply
 * with its handlers in m_Exchanges. Step takes finished replies from the front of that queue, and
 * Deliver updates reachability and the session before it calls a handler. While the service is
 * unreachable and the queue is empty, a status request goes out at intervals to find out whether
 * it is back.
 */
#include "platform/services/BackendClient.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QQmlEngine>

#include "backend/BackendRefusal.h"
#include "platform/device/Device.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Random.h"
#include "platform/scene/Scene.h"
#include "platform/services/EmbeddedTransport.h"
#include "platform/services/HttpTransport.h"
#include "platform/text/Config.h"

namespace {

constexpr double PROBE_INTERVAL = 2;
constexpr const char* ECONOMY_FILE = "data/economy.json";
const BackendRequest STATUS_REQUEST{BackendRequest::EMethod::Get, "status", {}, {}};

Economy LoadEconomy() {
    try {
        // The service inside the game keeps its own player's holdings, in a file on the player's device: it
        // pays by the economy's tables alone, and does not hold a game's missions to the sector files.
        return Economy::Parse(Content::ReadText(ECONOMY_FILE).toUtf8());
    } catch (const BackendRefusal& refusal) {
        Content::ReportFault(ECONOMY_FILE, refusal.what());
        return {};  // it has no title, so nobody can log in to it
    }
}

std::unique_ptr<BackendTransport> ConfiguredTransport() {
    const auto settings = Config::Get<BackendClient::Settings>("online");
    if (!settings.backendUrl.isEmpty()) {
        return std::make_unique<HttpTransport>(QUrl(settings.backendUrl));
    }
    // Without a configured address the service runs embedded, on a database in the device's data
    // folder. The clock function looks at s_ServiceClock at each call, so a clock set after
    // connecting still takes effect.
    const auto lootSeed = static_cast<quint32>(Random::GetState());
    return std::make_unique<EmbeddedTransport>(
        QDir(Device::DataFolder()).filePath("backend.db"), LoadEconomy(), lootSeed,
        [] { return BackendClient::s_ServiceClock ? BackendClient::s_ServiceClock() : Device::UtcNow(); },
        BackendOptions{settings.developerFunctions});
}

BackendError ErrorOf(const BackendReply& reply) {
    // Starts as Unreachable, and the body's own error replaces that if it can be read. A 502 with
    // a web page as its body thus stays Unreachable, with the text "HTTP status 502".
    BackendError error{EBackendError::Unreachable, BackendErrorName(EBackendError::Unreachable),
                       QString("HTTP status %1").arg(reply.status)};
    FromJson(ParseJson(QString::fromUtf8(reply.body)).value_or(Json()), error);
    return error;
}

}  // namespace

// A local transport counts as reachable from the start; a remote one has to earn it with a
// successful answer, so the first probe is tried at once.
BackendClient::BackendClient(std::unique_ptr<BackendTransport> transport)
    : QObject(&Scene::Engine()), m_Transport(std::move(transport)), m_IsReachable(m_Transport->IsLocal()) {
    Scene::OnFrameBegin.Subscribe(this, &BackendClient::Step);
    ProbeWhileUnreachable();
}

BackendClient& BackendClient::Get() {
    // The pointer clears itself when the engine destroys the client, its child, and the next Get
    // then connects anew.
    if (!s_Client) {
        Connect(ConfiguredTransport());
    }
    return *s_Client;
}

void BackendClient::Connect(std::unique_ptr<BackendTransport> transport) {
    // The old client takes its session and its queued exchanges with it; their handlers do not
    // run.
    delete s_Client;
    s_Client = new BackendClient(std::move(transport));
}

bool BackendClient::IsServiceAddress(const QString& url) {
    // The host check turns away "localhost:8080", which parses as the scheme "localhost" with no
    // host.
    const QUrl address(url, QUrl::StrictMode);
    return address.isValid() && !address.host().isEmpty() &&
           (address.scheme() == "http" || address.scheme() == "https");
}

void BackendClient::LogIn(const QString& operation, Json fields, QObject* owner,
                          const ResultHandler<LoginResult>& onResult, const ErrorHandler& onError) {
    fields["title"] = ToJson(Config::Get<Settings>("online").titleId);
    const auto keepSession = [this, onResult, onError](const LoginResult& login) {
        if (login.session.isEmpty()) {
            ReportUnreadable(onError);
            return;
        }
        // Stored before the handler runs, so that requests sent from inside it already carry the
        // new session.
        m_Session = login.session.toUtf8();
        onResult(login);
    };
    Call<LoginResult>(operation, fields, owner, keepSession, onError);
}

// Calls Step itself, since no frames pass in here, and lets Qt handle events for up to 5 ms a turn
// so that replies can arrive.
void BackendClient::Settle(int milliseconds) {
    for (const QDeadlineTimer limit(milliseconds); !m_Exchanges.empty() && !limit.hasExpired();) {
        constexpr int EVENTS_MILLISECONDS = 5;
        QCoreApplication::processEvents(QEventLoop::AllEvents, EVENTS_MILLISECONDS);
        Step();
    }
}

void BackendClient::AfterPendingAnswers(QObject* owner, const std::function<void()>& callback) {
    const auto call = [callback](const auto&) { callback(); };
    // Answers are delivered in the order of sending, so the answer to this status request comes
    // after all earlier ones. The callback serves as both handlers: a failed request counts as
    // answered too.
    Send(STATUS_REQUEST, owner, call, call);
}

void BackendClient::GetFile(const QString& address, QObject* owner, ResultHandler<QByteArray> onResult,
                            ErrorHandler onError) {
    Send({BackendRequest::EMethod::Get, address, m_Session, {}}, owner, std::move(onResult),
         std::move(onError));
}

void BackendClient::PutFile(const QString& address, const QByteArray& content, QObject* owner,
                            ResultHandler<QByteArray> onResult, ErrorHandler onError) {
    Send({BackendRequest::EMethod::Put, address, m_Session, content}, owner, std::move(onResult),
         std::move(onError));
}

void BackendClient::ReportUnreadable(const ErrorHandler& onError) {
    if (onError) {
        onError({EBackendError::Malformed, BackendErrorName(EBackendError::Malformed),
                 "The service's answer could not be read"});
    }
}

void BackendClient::Send(const BackendRequest& request, QObject* owner, ResultHandler<QByteArray> onResult,
                         ErrorHandler onError) {
    // Keeps the session that the request was sent with, which may no longer be the current one
    // when Deliver compares them.
    m_Exchanges.push_back(
        {m_Transport->Send(request), request.session, owner, std::move(onResult), std::move(onError)});
}

void BackendClient::Step() {
    if (Device::IsTimeSimulated()) {
        m_Transport->AwaitAnswers();
    }
    // What the handlers send in turn waits for the next frame.
    for (size_t due = m_Exchanges.size(); due > 0; --due) {
        // Stops at the first unfinished reply even if later ones are ready, which keeps the
        // answers in order: with A pending and B finished, B waits for A.
        if (m_Exchanges.front().reply.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            break;
        }
        // Off the queue before its handler runs, because the handler may send requests and so
        // change m_Exchanges.
        Exchange exchange = std::move(m_Exchanges.front());
        m_Exchanges.pop_front();
        Deliver(std::move(exchange));
    }
    ProbeWhileUnreachable();
}

void BackendClient::Deliver(Exchange exchange) {
    const BackendReply reply = exchange.reply.get();
    if (reply.status == BackendReply::STATUS_OK) {
        m_IsReachable = true;
        if (exchange.owner && exchange.onResult) {
            exchange.onResult(reply.body);
        }
        return;
    }

    const BackendError error = ErrorOf(reply);
    // Any other error was worded by the service itself, so a refusal still shows that it can be
    // reached. This is noted even if the owner is gone.
    m_IsReachable = error.number != EBackendError::Unreachable;
    // A late refusal of an older session must not log the player out: if the request carried
    // session A and a login has since brought B, B stays.
    if (error.number == EBackendError::NoSession && exchange.session == m_Session) {
        m_Session.clear();
    }
    if (exchange.owner && exchange.onError) {
        exchange.onError(error);
    }
}

void BackendClient::ProbeWhileUnreachable() {
    // A request under way already tells whether the service answers, so a probe goes out only when
    // none is. After a probe at 10 s the next may follow at 12 s. It needs no handlers, since
    // Deliver records the outcome.
    if (!m_IsReachable && m_Exchanges.empty() && FrameClock::UnscaledNow() >= m_NextProbeTime) {
        m_NextProbeTime = FrameClock::UnscaledNow() + PROBE_INTERVAL;
        Send(STATUS_REQUEST, this, {}, {});
    }
}
