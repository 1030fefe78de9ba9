#pragma once

#include <future>

#include "backend/BackendProtocol.h"

/// The way to the game service. Requests reach it in the order they were sent, and each is answered:
/// by the service, or with the error Unreachable.
class BackendTransport {
public:
    virtual ~BackendTransport() = default;

    virtual std::future<BackendReply> Send(const BackendRequest& request) = 0;
    /// Blocks until every request has its answer. Only simulated time, which would otherwise run
    /// away from the service, waits like this.
    virtual void AwaitAnswers() = 0;
    /// Whether the service can be taken as reachable before it has answered anything.
    virtual bool IsLocal() const = 0;
};
