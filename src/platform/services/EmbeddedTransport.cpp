/*
 * Hands requests to a service on a worker thread and returns a future for each reply. Calls queue
 * on m_Worker and run in the order they were posted: creation first, then the requests, then the
 * destructor's clean-up. If creation is refused, requests are answered with Unreachable and the
 * reason.
 */
#include "platform/services/EmbeddedTransport.h"

#include "backend/BackendRefusal.h"
#include "backend/BackendService.h"

EmbeddedTransport::EmbeddedTransport(const QString& databaseFile, const Economy& economy, quint32 lootSeed,
                                     Clock clock, BackendOptions options)
    : m_Clock(std::move(clock)) {
    m_Worker.moveToThread(&m_Thread);
    m_Thread.start();
    QMetaObject::invokeMethod(&m_Worker, [=, this] {
        try {
            m_Service = std::make_unique<BackendService>(databaseFile, economy, lootSeed, options);
        } catch (const BackendRefusal& refusal) {
            m_StartError = databaseFile + ": " + refusal.what();
        }
    });
}

EmbeddedTransport::~EmbeddedTransport() {
    QMetaObject::invokeMethod(&m_Worker, [this] {
        m_Service.reset();
        m_Thread.quit();
    });
    m_Thread.wait();
}

std::future<BackendReply> EmbeddedTransport::Send(const BackendRequest& request) {
    const auto reply = std::make_shared<std::promise<BackendReply>>();
    std::future<BackendReply> answer = reply->get_future();
    m_HasUnawaitedRequests = true;
    // The clock is read on the caller's thread, so the request carries the time it was sent, not
    // the time it is handled.
    QMetaObject::invokeMethod(&m_Worker, [this, reply, request, now = m_Clock()] {
        reply->set_value(m_Service ? m_Service->Handle(request, now)
                                   : BackendReply::Failure(EBackendError::Unreachable, m_StartError));
    });
    return answer;
}

void EmbeddedTransport::AwaitAnswers() {
    // The empty call queues behind the earlier requests, so its return means that they are
    // answered.
    if (std::exchange(m_HasUnawaitedRequests, false)) {
        QMetaObject::invokeMethod(
            &m_Worker, [] {}, Qt::BlockingQueuedConnection);
    }
}
