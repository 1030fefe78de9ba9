#include "backend/BackendHost.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "backend/BackendService.h"

namespace {

/// The HTTP server collects a whole request before it shows it to us, so this listener bounds what peers may
/// make it hold: the connections open at once, the bytes of requests not yet answered (of one connection and
/// of all), and the time that a request may take to arrive. A peer past a bound is hung up on.
class GuardedListener : public QTcpServer {
public:
    static constexpr int MAX_CONNECTIONS = 256;
    static constexpr qint64 HEADER_ALLOWANCE = 64 * 1024;
    static constexpr qint64 MAX_UNANSWERED_BYTES = 64 * 1024 * 1024;
    static constexpr int REQUEST_MILLISECONDS = 20'000;
    static constexpr int IDLE_MILLISECONDS = 60'000;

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

}  // namespace

BackendHost::BackendHost(BackendService& service) : m_Service(service) {
    m_Server.route("/<arg>",
                   [this](const QUrl&, const QHttpServerRequest& request) { return Answer(request); });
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

QHttpServerResponse BackendHost::Answer(const QHttpServerRequest& request) {
    BackendReply reply = BackendReply::Failure(EBackendError::Malformed, "Only GET, PUT and POST are served");
    if (const auto method = MethodOf(request)) {
        reply = m_Service.Handle({*method, request.url().path().mid(1), SessionOf(request), request.body(),
                                  request.remoteAddress().toString()},
                                 QDateTime::currentDateTimeUtc());
    }
    return {"application/octet-stream", reply.body,
            static_cast<QHttpServerResponse::StatusCode>(reply.status)};
}
