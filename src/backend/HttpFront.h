#pragma once

#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <functional>
#include <map>
#include <optional>

class HttpConnection;

/// A request as it came over HTTP: its head, and once it has arrived whole, its body.
struct ServedRequest {
    QByteArray method;
    QString path;  ///< without its leading '/' and its query
    QByteArray authorization;
    qint64 contentLength = 0;
    QString peer;
    QByteArray body = {};
};

/// An answer: its status and body, and whether the connection is closed once it is sent.
struct ServedAnswer {
    int status = 200;
    QByteArray body;
    bool closes = false;
};

/// Serves HTTP/1.1 on a listening socket and bounds what peers may make it hold: the connections open at
/// once and from one address, the bytes of requests not yet answered (of one connection and of all), the
/// time that a request may take to arrive, and how long a connection may stay silent. A connection reads one
/// request at a time: it reads the next only once the last one's answer has been handed to the system, so a
/// peer that reads no answers stops being read. A peer past a bound is hung up on.
class HttpFront : public QTcpServer {
public:
    static constexpr int MAX_CONNECTIONS = 512;
    static constexpr int MAX_CONNECTIONS_OF_ADDRESS = 64;
    /// From this many open connections on, a silent connection is hung up on much sooner.
    static constexpr int CROWDED_CONNECTIONS = MAX_CONNECTIONS * 3 / 4;
    static constexpr qint64 HEAD_BYTES = 64 * 1024;
    static constexpr qint64 MAX_UNANSWERED_BYTES = 64 * 1024 * 1024;
    /// The body of a request refused from its head is read and dropped up to this size, so that its client,
    /// still sending, reads the refusal; a larger one is refused and hung up on at once.
    static constexpr qint64 MAX_DISCARDED_BYTES = 8 * 1024 * 1024 + HEAD_BYTES;
    static constexpr int REQUEST_MILLISECONDS = 20'000;
    static constexpr int IDLE_MILLISECONDS = 60'000;
    static constexpr int CROWDED_IDLE_MILLISECONDS = 5'000;
    /// How often a crowded service looks for silent connections, as connections arrive.
    static constexpr int SWEEP_MILLISECONDS = 250;

    /// Decides on a request from its head, before its body arrives: an answer refuses it, and the connection
    /// is closed once that is sent.
    using HeadCheck = std::function<std::optional<ServedAnswer>(const ServedRequest& head)>;
    /// Takes a whole request; `connection` is answered with HttpConnection::Answer, once.
    using Handler = std::function<void(ServedRequest request, const QPointer<HttpConnection>& connection)>;

    HttpFront(HeadCheck check, Handler handler);

    /// The bytes of answers that wait to be handed to the system, of all connections.
    qint64 Unsent() const;

private:
    friend class HttpConnection;

    void incomingConnection(qintptr descriptor) override;
    void Closed(HttpConnection& connection);
    bool IsCrowded() const { return m_Open >= CROWDED_CONNECTIONS; }
    /// Has the bytes of unanswered requests grow by `bytes` of `holder`'s, and answers whether all of them
    /// fit; others that hold more are hung up on first.
    bool Hold(HttpConnection& holder, qint64 bytes);
    void Release(qint64 bytes) { m_Unanswered -= bytes; }

    HeadCheck m_Check;
    Handler m_Handler;
    int m_Open = 0;
    std::map<QString, int> m_OpenOfAddress;
    qint64 m_Unanswered = 0;
    std::vector<QPointer<HttpConnection>> m_Connections;
    QElapsedTimer m_Swept;
};
