#include "backend/BackendHost.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "backend/BackendService.h"

namespace {

/// A client that sends its request in pieces holds back the last small one until the first are acknowledged
/// (as most do, to gather small writes), and the system would put that acknowledgement off by 40 ms in the
/// hope of sending it with the answer: so every request that the client wrote in pieces, a backup's upload
/// among them, waited 40 ms for nothing. Acknowledging what has arrived at once ends that wait. The switch is
/// undone by the system as it goes, so it is set again each time bytes arrive.
void AcknowledgeAtOnce(QTcpSocket& socket) {
#ifdef TCP_QUICKACK
    const int on = 1;
    setsockopt(static_cast<int>(socket.socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
#else
    Q_UNUSED(socket);
#endif
}

/// The HTTP server collects a whole request before it shows it to us, so this listener bounds what peers may
/// make it hold: the connections open at once, the bytes of requests not yet answered (of one connection and
/// of all), and the time that a request may take to arrive. A peer past a bound is hung up on.
class GuardedListener : public QTcpServer {
public:
    static constexpr int MAX_CONNECTIONS = 512;
    static constexpr qint64 HEADER_ALLOWANCE = 64 * 1024;
    static constexpr qint64 MAX_UNANSWERED_BYTES = 64 * 1024 * 1024;
    static constexpr int REQUEST_MILLISECONDS = 20'000;
    static constexpr int IDLE_MILLISECONDS = 60'000;

    /// The connection whose bytes the HTTP server reads now, and so the one of a request that it hands on.
    static inline QPointer<QTcpSocket> s_Reading;

protected:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        if (m_Open >= MAX_CONNECTIONS) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        ++m_Open;
        auto* deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        deadline->start(IDLE_MILLISECONDS);
        const auto unanswered = std::make_shared<qint64>(0);
        const auto hangUp = [socket] {
            QMetaObject::invokeMethod(socket, &QTcpSocket::abort, Qt::QueuedConnection);
        };
        connect(deadline, &QTimer::timeout, socket, hangUp);
        connect(socket, &QTcpSocket::bytesWritten, socket, [this, deadline, unanswered] {
            m_Unanswered -= std::exchange(*unanswered, 0);
            deadline->start(IDLE_MILLISECONDS);
        });
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, deadline, unanswered, hangUp] {
            s_Reading = socket;
            AcknowledgeAtOnce(*socket);
            if (*unanswered == 0) {
                deadline->start(REQUEST_MILLISECONDS);
            }
            // The HTTP server reads all that has arrived once this has looked.
            const qint64 arrived = socket->bytesAvailable();
            *unanswered += arrived;
            m_Unanswered += arrived;
            if (*unanswered > BackendRequest::MAX_BODY_BYTES + HEADER_ALLOWANCE ||
                m_Unanswered > MAX_UNANSWERED_BYTES) {
                hangUp();
            }
        });
        const auto closed = std::make_shared<bool>(false);
        const auto release = [this, unanswered, closed] {
            m_Unanswered -= std::exchange(*unanswered, 0);
            m_Open -= std::exchange(*closed, true) ? 0 : 1;
        };
        connect(socket, &QTcpSocket::disconnected, this, release);
        connect(socket, &QObject::destroyed, this, release);
        addPendingConnection(socket);
    }

private:
    int m_Open = 0;
    qint64 m_Unanswered = 0;
};

/// The token of "Authorization: Bearer <token>", and nothing for a header of any other form.
QByteArray SessionOf(const QHttpServerRequest& request) {
    static const QByteArray SCHEME = "Bearer ";
    const QByteArray header = request.value("Authorization");
    const QByteArray token = header.mid(SCHEME.size());
    const bool isWellFormed = header.startsWith(SCHEME) && !token.isEmpty() &&
                              std::ranges::none_of(token, [](char c) { return c <= ' ' || c > '~'; });
    return isWellFormed ? token : QByteArray();
}

std::optional<BackendRequest::EMethod> MethodOf(const QHttpServerRequest& request) {
    switch (request.method()) {
        case QHttpServerRequest::Method::Get: return BackendRequest::EMethod::Get;
        case QHttpServerRequest::Method::Put: return BackendRequest::EMethod::Put;
        case QHttpServerRequest::Method::Post: return BackendRequest::EMethod::Post;
        default: return std::nullopt;
    }
}

void Respond(QHttpServerResponder& responder, const BackendReply& reply) {
    responder.write(reply.body, "application/octet-stream",
                    static_cast<QHttpServerResponder::StatusCode>(reply.status));
}

}  // namespace

BackendHost::BackendHost(BackendService& service) : m_Service(service) {
    m_Hashers.setMaxThreadCount(HASHING_THREADS);
    m_Server.route("/<arg>",
                   [this](const QUrl&, const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                       Answer(request, std::move(responder));
                   });
}

quint16 BackendHost::Listen(const QHostAddress& address, quint16 port, QString& error) {
    auto listener = std::make_unique<GuardedListener>();
    if (!listener->listen(address, port)) {
        error = listener->errorString();
        return 0;
    }
    const quint16 boundPort = listener->serverPort();
    m_Server.bind(listener.release());
    return boundPort;
}

void BackendHost::Answer(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    const auto method = MethodOf(request);
    if (!method) {
        return Respond(responder,
                       BackendReply::Failure(EBackendError::Malformed, "Only GET, PUT and POST are served"));
    }
    const auto answering = std::make_shared<Answering>(Answering{
        {*method, request.url().path().mid(1), SessionOf(request), request.body(),
         request.remoteAddress().toString()},
        std::make_shared<QHttpServerResponder>(std::move(responder)),
        GuardedListener::s_Reading,
    });
    BackendService::Begun begun;
    const bool grouped =
        Grouped([&] { begun = m_Service.Begin(answering->request, QDateTime::currentDateTimeUtc()); });
    Proceed(answering, std::move(begun), grouped);
}

void BackendHost::Proceed(const std::shared_ptr<Answering>& answering, BackendService::Begun begun,
                          bool grouped) {
    if (auto* reply = std::get_if<BackendReply>(&begun)) {
        return Send(answering, std::move(*reply), grouped);
    }
    // What the pass did is undone; the next pass does it again with the hash.
    const auto job = std::get<PassphraseHashing::Job>(begun);
    Places& places = job.isForKnownDevice ? m_KnownDevicesPlaces : m_StrangersPlaces;
    if (answering->hashes >= MAX_HASHES_OF_ONE || !places.Take(answering->request.source)) {
        return Send(answering,
                    BackendReply::Failure(EBackendError::ServiceBusy,
                                          "The service is busy with sign-ins; try again soon"),
                    false);
    }
    ++answering->hashes;
    // The next pass runs on this thread once the hash is ready, as everything that touches the service does.
    const auto hash = [this, answering, job, &places] {
        QMetaObject::invokeMethod(
            &m_Server, [this, answering, job, &places, hash = PassphraseHashing::Run(job)] {
                places.Give(answering->request.source);
                BackendService::Begun next;
                const bool grouped = Grouped([&] {
                    next = m_Service.Finish(answering->request, QDateTime::currentDateTimeUtc(), job, hash);
                });
                Proceed(answering, std::move(next), grouped);
            });
    };
    m_Hashers.start(hash, job.isForKnownDevice ? 1 : 0);
}

bool BackendHost::Places::Take(const QString& source) {
    int& ofSource = waitingBySource[source];
    if (waiting >= most || ofSource >= MAX_WAITING_HASHES_OF_SOURCE) {
        if (ofSource == 0) {
            waitingBySource.erase(source);
        }
        return false;
    }
    ++waiting;
    ++ofSource;
    return true;
}

void BackendHost::Places::Give(const QString& source) {
    --waiting;
    if (--waitingBySource[source] == 0) {
        waitingBySource.erase(source);
    }
}

bool BackendHost::Grouped(const std::function<void()>& work) {
    m_Service.OpenGroup();
    const int before = m_Service.GroupedTransactions();
    work();
    return m_Service.GroupedTransactions() != before;
}

void BackendHost::Send(const std::shared_ptr<Answering>& answering, BackendReply reply, bool grouped) {
    if (!grouped) {
        // Only while its connection is still open.
        if (answering->socket && answering->socket->state() == QAbstractSocket::ConnectedState) {
            Respond(*answering->responder, reply);
            // Sent now, not when the event loop next comes round, which may be after another group's sync.
            answering->socket->flush();
        }
        return;
    }
    m_Unsynced.push_back({answering, std::move(reply)});
    if (m_Unsynced.size() == 1) {
        // Once the requests that have arrived meanwhile have joined the group too. (A timer would be put off
        // while sockets keep the event loop busy.)
        QMetaObject::invokeMethod(
            &m_Server, [this] { CommitGroup(); }, Qt::QueuedConnection);
    }
}

void BackendHost::CommitGroup() {
    const std::optional<BackendReply> failure = m_Service.CommitGroup();
    for (const Unsynced& unsynced : std::exchange(m_Unsynced, {})) {
        Send(unsynced.answering,
             failure && unsynced.reply.status == BackendReply::STATUS_OK ? *failure : unsynced.reply, false);
    }
}
