#include "backend/HttpConnection.h"

#include <QUrl>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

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

const char* ReasonOf(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 409: return "Conflict";
        case 413: return "Payload Too Large";
        case 429: return "Too Many Requests";
        case 431: return "Request Header Fields Too Large";
        case 501: return "Not Implemented";
        case 503: return "Service Unavailable";
        case 505: return "HTTP Version Not Supported";
        default: return status < 500 ? "Bad Request" : "Internal Server Error";
    }
}

/// A Content-Length: digits only, and no larger than anything that this front would take.
std::optional<qint64> LengthOf(const QByteArray& value) {
    const bool isDigits = !value.isEmpty() && value.size() <= 12 &&
                          std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
    return isDigits ? std::optional(value.toLongLong()) : std::nullopt;
}

}  // namespace

HttpConnection::HttpConnection(HttpFront& front, qintptr descriptor) : QObject(&front), m_Front(front) {
    m_Socket.setSocketDescriptor(descriptor);
    m_Peer = m_Socket.peerAddress().toString();
    // What waits in the socket beyond this stays with the system, which then stops the peer.
    m_Socket.setReadBufferSize(HttpFront::HEAD_BYTES);
    m_Socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_Deadline.setSingleShot(true);
    connect(&m_Deadline, &QTimer::timeout, this, &HttpConnection::HangUp);
    connect(&m_Socket, &QTcpSocket::readyRead, this, [this] {
        AcknowledgeAtOnce(m_Socket);
        Read();
    });
    connect(&m_Socket, &QTcpSocket::bytesWritten, this, &HttpConnection::Written);
    connect(&m_Socket, &QTcpSocket::disconnected, this, &HttpConnection::HangUp);
}

HttpConnection::~HttpConnection() {
    m_Socket.disconnect(this);
}

void HttpConnection::Start() {
    BecomeIdle();
}

void HttpConnection::HangUp() {
    if (std::exchange(m_IsClosed, true)) {
        return;
    }
    m_State = EState::Closing;
    m_Deadline.stop();
    m_Socket.abort();
    m_Front.Release(std::exchange(m_Held, 0));
    m_Front.Closed(*this);
    deleteLater();
}

void HttpConnection::Read() {
    while (!m_IsClosed && m_Socket.bytesToWrite() == 0) {
        if (m_State == EState::Body || m_State == EState::Discarding) {
            const EState state = m_State;
            state == EState::Body ? ReadBody() : Discard();
            if (m_State == state) {
                return;
            }
            continue;
        }
        if (m_State != EState::Idle && m_State != EState::Head) {
            return;
        }
        const QByteArray more = m_Socket.read(std::max<qint64>(HttpFront::HEAD_BYTES - m_Arrived.size(), 0));
        Hold(more.size());
        m_Arrived += more;
        if (m_Arrived.isEmpty() || m_IsClosed) {
            return;
        }
        if (m_State == EState::Idle) {
            m_State = EState::Head;
            m_Deadline.start(HttpFront::REQUEST_MILLISECONDS);
        }
        if (!ReadHead()) {
            return;
        }
    }
}

bool HttpConnection::ReadHead() {
    const qsizetype end = m_Arrived.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_Arrived.size() >= HttpFront::HEAD_BYTES) {
            Refuse(431);
        }
        return false;
    }
    const QList<QByteArray> lines = m_Arrived.left(end).split('\n');
    m_Arrived.remove(0, end + 4);
    const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[1].startsWith('/')) {
        Refuse(400);
        return false;
    }
    const QByteArray& version = requestLine[2];
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        Refuse(505);
        return false;
    }
    m_Request = {requestLine[0], QUrl::fromEncoded(requestLine[1]).path().mid(1), {}, 0, m_Peer};
    bool keepsAlive = version == "HTTP/1.1";
    std::optional<qint64> length;
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            Refuse(400);
            return false;
        }
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            const std::optional<qint64> announced = LengthOf(value);
            if (!announced || (length && *length != *announced)) {
                Refuse(400);
                return false;
            }
            length = announced;
        } else if (name == "transfer-encoding") {
            // Every client of this service announces its body's length.
            Refuse(501);
            return false;
        } else if (name == "authorization") {
            m_Request.authorization = value;
        } else if (name == "connection") {
            const QByteArray option = value.toLower();
            keepsAlive = option.contains("keep-alive") || (keepsAlive && !option.contains("close"));
        }
    }
    m_ClosesAfterAnswer = !keepsAlive;
    m_Request.contentLength = length.value_or(0);
    if (m_Request.contentLength > HttpFront::MAX_UNANSWERED_BYTES) {
        Refuse(413);
        return false;
    }
    if (std::optional<ServedAnswer> refusal = m_Front.m_Check(m_Request)) {
        m_Refusal = *refusal;
        m_Refusal.closes = true;
        m_Discarded = 0;
        if (m_Request.contentLength > HttpFront::MAX_DISCARDED_BYTES) {
            // Larger than any request may be: refused at once, whether or not its client reads it.
            m_State = EState::Answering;
            Answer(m_Refusal);
            return false;
        }
        m_State = EState::Discarding;
        return true;
    }
    m_State = EState::Body;
    return true;
}

void HttpConnection::ReadBody() {
    const qint64 missing = m_Request.contentLength - m_Request.body.size();
    const qint64 buffered = std::min<qint64>(missing, m_Arrived.size());
    if (buffered > 0) {
        m_Request.body += m_Arrived.left(buffered);
        m_Arrived.remove(0, buffered);
    }
    const QByteArray more = m_Socket.read(missing - buffered);
    Hold(more.size());
    m_Request.body += more;
    if (!m_IsClosed && m_Request.body.size() == m_Request.contentLength) {
        HandOn();
    }
}

void HttpConnection::Discard() {
    const qint64 buffered = std::min<qint64>(m_Request.contentLength - m_Discarded, m_Arrived.size());
    m_Arrived.remove(0, buffered);
    m_Discarded += buffered + m_Socket.skip(m_Request.contentLength - m_Discarded - buffered);
    if (m_Discarded == m_Request.contentLength) {
        m_State = EState::Answering;
        Answer(m_Refusal);
    }
}

void HttpConnection::HandOn() {
    m_State = EState::Answering;
    m_Deadline.stop();
    m_Front.m_Handler(std::exchange(m_Request, {}), QPointer(this));
}

void HttpConnection::Refuse(int status) {
    m_State = EState::Answering;
    Answer({status, ReasonOf(status), true});
}

void HttpConnection::Answer(const ServedAnswer& answer) {
    if (m_IsClosed || m_State != EState::Answering) {
        return;
    }
    m_Front.Release(std::exchange(m_Held, 0));
    m_ClosesAfterAnswer = m_ClosesAfterAnswer || answer.closes;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + ReasonOf(answer.status) +
                      "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                      QByteArray::number(answer.body.size()) + "\r\n";
    if (m_ClosesAfterAnswer) {
        head += "Connection: close\r\n";
    }
    // In one piece, so that the system does not hold the body back until the head is acknowledged.
    m_Socket.write(head + "\r\n" + answer.body);
    // Sent now, not when the event loop next comes round, which may be after another group's sync.
    m_Socket.flush();
    if (m_ClosesAfterAnswer) {
        m_State = EState::Closing;
        m_Deadline.start(HttpFront::REQUEST_MILLISECONDS);
        m_Socket.disconnectFromHost();
        return;
    }
    m_State = EState::Idle;
    Written();
}

void HttpConnection::Written() {
    if (m_IsClosed) {
        return;
    }
    if (m_Socket.bytesToWrite() > 0) {
        // An answer that the peer does not take is given as long as a request to arrive.
        m_Deadline.start(HttpFront::REQUEST_MILLISECONDS);
        return;
    }
    if (m_State == EState::Idle) {
        BecomeIdle();
        // A request that came meanwhile waits in the socket; it is read once this call is over.
        QMetaObject::invokeMethod(this, &HttpConnection::Read, Qt::QueuedConnection);
    }
}

void HttpConnection::BecomeIdle() {
    m_IdleSince.start();
    m_Deadline.start(m_Front.IsCrowded() ? HttpFront::CROWDED_IDLE_MILLISECONDS
                                         : HttpFront::IDLE_MILLISECONDS);
}

void HttpConnection::Hold(qint64 bytes) {
    m_Held += bytes;
    if (bytes > 0 && !m_Front.Hold(*this, bytes)) {
        HangUp();
    }
}
