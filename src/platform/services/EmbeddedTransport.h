#pragma once

#include <QDateTime>
#include <QThread>

#include "backend/BackendCall.h"
#include "backend/Economy.h"
#include "platform/services/BackendTransport.h"

class BackendService;

/// Runs the game service inside the game, on a thread of its own so that neither the disk nor a
/// passphrase check holds up a frame.
class EmbeddedTransport : public BackendTransport {
public:
    using Clock = std::function<QDateTime()>;

    EmbeddedTransport(const QString& databaseFile, const Economy& economy, quint32 lootSeed, Clock clock,
                      BackendOptions options);
    /// Lets the service finish the requests that it already has.
    ~EmbeddedTransport() override;

    std::future<BackendReply> Send(const BackendRequest& request) override;
    void AwaitAnswers() override;
    bool IsLocal() const override { return true; }

private:
    Clock m_Clock;
    bool m_HasUnawaitedRequests = false;
    QThread m_Thread;
    QObject m_Worker;
    // Touched only on m_Thread.
    std::unique_ptr<BackendService> m_Service;
    QString m_StartError;
};
