/*
 * Sends queued requests to the hosted service one at a time. The front of m_Queue is the one in
 * flight; Receive answers it, removes it and starts the next, so a reply is matched to its request
 * by position alone. An unreachable service fails the whole queue at once.
 */
#include "platform/services/HttpTransport.h"

#include <QCoreApplication>

#include "platform/net/HttpClient.h"

namespace {

QByteArray VerbOf(BackendRequest::EMethod method) {
    switch (method) {
        case BackendRequest::EMethod::Get: return "GET";
        case BackendRequest::EMethod::Put: return "PUT";
        case BackendRequest::EMethod::Post: break;
    }
    return "POST";
}

/// No answer at all, or that of a proxy which has no service behind it.
bool IsUnreachable(const HttpResponse& response) {
    // A 502 with an HTML page counts as unreachable, a 503 whose body starts with '{' is the
    // service's own answer, and a 500 is passed on whatever its body.
    constexpr int BAD_GATEWAY = 502;
    return response.status == 0 || (response.status >= BAD_GATEWAY && !response.body.startsWith('{'));
}

}  // namespace

std::future<BackendReply> HttpTransport::Send(const BackendRequest& request) {
    if (request.body.size() > BackendRequest::MAX_BODY_BYTES) {
        std::promise<BackendReply> refusal;
        refusal.set_value(BackendReply::Failure(EBackendError::TooLarge, "The request is too large"));
        return refusal.get_future();
    }
    std::future<BackendReply> answer = m_Queue.emplace_back(Exchange{request, {}}).reply.get_future();
    // A size of 1 means that nothing was in flight; otherwise Receive sends this one when its turn
    // comes.
    if (m_Queue.size() == 1) {
        SendFirst();
    }
    return answer;
}

void HttpTransport::AwaitAnswers() {
    // Receive runs from this thread's event loop, so the loop has to keep turning for the queue to
    // empty.
    while (!m_Queue.empty()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::ExcludeUserInputEvents);
    }
}

void HttpTransport::SendFirst() {
    const BackendRequest& request = m_Queue.front().request;
    // Only the path is taken from the request, so the session never goes to another host.
    HttpRequest outgoing{
        VerbOf(request.method), m_Address, {{"Content-Type", "application/octet-stream"}}, request.body};
    const QString folder = m_Address.path();
    // An address path of /api and a request path of user/code give /api/user/code, with or without
    // a slash after /api.
    outgoing.url.setPath(folder + (folder.endsWith('/') ? "" : "/") + request.path);
    if (!request.session.isEmpty()) {
        outgoing.headers.insert("Authorization", "Bearer " + request.session);
    }
    HttpClient::Send(outgoing, this, [this](const HttpResponse& response) { Receive(response); });
}

void HttpTransport::Receive(const HttpResponse& response) {
    if (IsUnreachable(response)) {
        // The rest would only wait for the same time-out, one after the other.
        for (Exchange& exchange : std::exchange(m_Queue, {})) {
            exchange.reply.set_value(BackendReply::Failure(EBackendError::Unreachable, response.error));
        }
        return;
    }
    m_Queue.front().reply.set_value({response.status, response.body});
    m_Queue.pop_front();
    if (!m_Queue.empty()) {
        SendFirst();
    }
}
