#include "backend/BackendHost.h"

#include <QTcpServer>
#include <QTcpSocket>

#include "backend/BackendService.h"

namespace {

/// The HTTP server collects a whole request before it shows it to us. This listener hangs up on a
/// peer that sends more than any request may hold.
class SizeLimitedListener : public QTcpServer {
protected:
    void incomingConnection(qintptr descriptor) override {
        constexpr qint64 HEADER_ALLOWANCE = 64 * 1024;
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        const auto unanswered = std::make_shared<qint64>(0);
        connect(socket, &QTcpSocket::bytesWritten, socket, [unanswered] { *unanswered = 0; });
        connect(socket, &QTcpSocket::readyRead, socket, [socket, unanswered] {
            *unanswered += socket->bytesAvailable();
            if (*unanswered > BackendRequest::MAX_BODY_BYTES + HEADER_ALLOWANCE) {
                QMetaObject::invokeMethod(socket, &QTcpSocket::abort, Qt::QueuedConnection);
            }
        });
        addPendingConnection(socket);
    }
};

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
    auto listener = std::make_unique<SizeLimitedListener>();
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
        const QByteArray session = request.value("Authorization").split(' ').last();
        reply = m_Service.Handle({*method, request.url().path().mid(1), session, request.body()},
                                 QDateTime::currentDateTimeUtc());
    }
    return {"application/octet-stream", reply.body,
            static_cast<QHttpServerResponse::StatusCode>(reply.status)};
}
