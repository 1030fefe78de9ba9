#include "backend/HttpFront.h"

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
    auto* connection = new HttpConnection(*this, descriptor);
    if (m_Open + 1 >= CROWDED_CONNECTIONS) {
        // A crowded service gives a silent connection a few seconds, not a minute.
        for (const QPointer<HttpConnection>& open : std::vector(m_Connections)) {
            if (open && open->IsIdle() && open->IdleMilliseconds() >= CROWDED_IDLE_MILLISECONDS) {
                open->HangUp();
            }
        }
    }
    int& ofAddress = m_OpenOfAddress[connection->Peer()];
    if (m_Open >= MAX_CONNECTIONS || ofAddress >= MAX_CONNECTIONS_OF_ADDRESS) {
        if (ofAddress == 0) {
            m_OpenOfAddress.erase(connection->Peer());
        }
        delete connection;
        return;
    }
    ++m_Open;
    ++ofAddress;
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

bool HttpFront::Hold(qint64 bytes) {
    m_Unanswered += bytes;
    return m_Unanswered <= MAX_UNANSWERED_BYTES;
}
