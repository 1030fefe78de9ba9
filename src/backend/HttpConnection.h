#pragma once

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

#include "backend/HttpFront.h"

/// One peer's connection to an HttpFront: it reads a request, hands it on whole, sends its answer, and only
/// then reads the next.
class HttpConnection : public QObject {
public:
    HttpConnection(HttpFront& front, qintptr descriptor);
    ~HttpConnection() override;

    /// Begins to wait for the first request.
    void Start();

    /// Answers the request that was handed on. A connection that has closed meanwhile is not answered.
    void Answer(const ServedAnswer& answer);

    QString Peer() const { return m_Peer; }
    /// The bytes of its request that it holds.
    qint64 Held() const { return m_Held; }
    qint64 Unsent() const { return m_Socket.bytesToWrite(); }
    /// Waiting for a request, with nothing of one arrived and nothing left to send.
    bool IsIdle() const {
        return m_State == EState::Idle && m_Arrived.isEmpty() && m_Socket.bytesToWrite() == 0;
    }
    qint64 IdleMilliseconds() const { return m_IdleSince.elapsed(); }
    void HangUp();

private:
    /// Discarding: the body of a request refused from its head is read and dropped, so that its client is
    /// still sending when the refusal comes and reads it.
    enum class EState { Idle, Head, Body, Discarding, Answering, Closing };

    /// Reads what has arrived, as far as the request that it is in allows.
    void Read();
    /// Answers whether the head was read whole; a faulty one is answered and closes the connection.
    bool ReadHead();
    void ReadBody();
    void Discard();
    void HandOn();
    void Refuse(int status);
    void Written();
    void BecomeIdle();
    void Hold(qint64 bytes);

    HttpFront& m_Front;
    QTcpSocket m_Socket;
    QTimer m_Deadline;
    QElapsedTimer m_IdleSince;
    QString m_Peer;
    EState m_State = EState::Idle;
    QByteArray m_Arrived;  ///< read from the socket and not yet taken into a request
    ServedRequest m_Request;
    bool m_ClosesAfterAnswer = false;
    ServedAnswer m_Refusal;  ///< the answer once the body is discarded
    qint64 m_Discarded = 0;
    qint64 m_Held = 0;  ///< bytes of the request counted against the front's bound
    bool m_IsClosed = false;
};
