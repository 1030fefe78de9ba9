#pragma once

#include <QHostAddress>
#include <QHttpServer>
#include <QThreadPool>

class BackendService;

/// Serves a BackendService over HTTP. The session travels in the header "Authorization: Bearer". Passphrases
/// are hashed on a few threads of their own, so that sign-ins never hold up the answers to other requests.
class BackendHost {
public:
    explicit BackendHost(BackendService& service);

    /// Starts listening and answers the port (port 0 picks a free one), or 0 with the reason in `error`.
    quint16 Listen(const QHostAddress& address, quint16 port, QString& error);

    static constexpr int HASHING_THREADS = 2;
    /// Beyond this many sign-ins waiting for their hash, more are refused at once.
    static constexpr int MAX_WAITING_HASHES = 16;

private:
    void Answer(const QHttpServerRequest& request, QHttpServerResponder&& responder);

    BackendService& m_Service;
    QThreadPool m_Hashers;
    int m_WaitingHashes = 0;
    QHttpServer m_Server;
};
