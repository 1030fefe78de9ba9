#pragma once

#include <QHostAddress>
#include <QHttpServer>

class BackendService;

/// Serves a BackendService over HTTP. The session travels in the header "Authorization: Bearer".
class BackendHost {
public:
    explicit BackendHost(BackendService& service);

    /// Starts listening and answers the port (port 0 picks a free one), or 0 with the reason in `error`.
    quint16 Listen(const QHostAddress& address, quint16 port, QString& error);

private:
    QHttpServerResponse Answer(const QHttpServerRequest& request);

    BackendService& m_Service;
    QHttpServer m_Server;
};
