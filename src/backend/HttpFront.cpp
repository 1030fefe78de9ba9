#include "backend/HttpFront.h"

#include <sys/socket.h>
#include <unistd.h>

#include "backend/HttpConnection.h"

HttpFront::HttpFront(HeadCheck check, Handler handler)
    : m_Check(std::move(check)), m_Handler(std::move(handler)) {}

qint64 HttpFront::Unsent() const {
    qint64 unsent = 0;
    for (const QPointer<HttpConnection>& connection : m_Connections) {
        unsent += connection ? connection->Unsent() : 0;
    }
    return unsent;
}

void HttpFront::incomingConnection(qintptr descriptor) {
    if (m_Open + 1 >= CROWDED_CONNECTIONS &&
        (!m_Swept.isValid() || m_Swept.elapsed() >= SWEEP_MILLISECONDS)) {
        m_Swept.start();
        // A crowded service gives a silent connection a few seconds, not a minute.
        for (const QPointer<HttpConnection>& open : std::vector(m_Connections)) {
            if (open && open->IsIdle() && open->IdleMilliseconds() >= CROWDED_IDLE_MILLISECONDS) {
                open->HangUp();
            }
        }
    }
    // Refused before anything is made for it: a peer past its share may open connections as fast as it likes.
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    getpeername(static_cast<int>(descriptor), reinterpret_cast<sockaddr*>(&peer), &size);
    const QString address = QHostAddress(reinterpret_cast<const sockaddr*>(&peer)).toString();
    const auto ofAddress = m_OpenOfAddress.find(address);
    if (m_Open >= MAX_CONNECTIONS ||
        (ofAddress != m_OpenOfAddress.end() && ofAddress->second >= MAX_CONNECTIONS_OF_ADDRESS)) {
        ::close(static_cast<int>(descriptor));
        return;
    }
    auto* connection = new HttpConnection(*this, descriptor);
    ++m_Open;
    ++m_OpenOfAddress[connection->Peer()];
    m_Connections.emplace_back(connection);
    connection->Start();
}

void HttpFront::Closed(HttpConnection& connection) {
    --m_Open;
    const auto ofAddress = m_OpenOfAddress.find(connection.Peer());
    if (ofAddress != m_OpenOfAddress.end() && --ofAddress->second <= 0) {
        m_OpenOfAddress.erase(ofAddress);
    }
    std::erase_if(m_Connections, [&](const QPointer<HttpConnection>& open) { return open == &connection; });
}

bool HttpFront::Hold(HttpConnection& holder, qint64 bytes) {
    m_Unanswered += bytes;
    // Past the bound, those that hold the most are hung up on, not the small request that came last.
    while (m_Unanswered > MAX_UNANSWERED_BYTES) {
        HttpConnection* largest = &holder;
        for (const QPointer<HttpConnection>& open : m_Connections) {
            largest = open && open->Held() > largest->Held() ? open.data() : largest;
        }
        if (largest == &holder) {
            return false;
        }
        largest->HangUp();
    }
    return true;
}
