#pragma once

#include <QObject>
#include <QUrl>
#include <deque>

#include "platform/services/BackendTransport.h"

struct HttpResponse;

/// Reaches a hosted game service. Requests go out one at a time, so that an old inventory can never
/// overtake the answer to a spend.
class HttpTransport : public QObject, public BackendTransport {
public:
    explicit HttpTransport(QUrl address) : m_Address(std::move(address)) {}

    std::future<BackendReply> Send(const BackendRequest& request) override;
    void AwaitAnswers() override;
    bool IsLocal() const override { return false; }

private:
    struct Exchange {
        BackendRequest request;
        std::promise<BackendReply> reply;
    };

    void SendFirst();
    void Receive(const HttpResponse& response);

    QUrl m_Address;
    std::deque<Exchange> m_Queue;
};
