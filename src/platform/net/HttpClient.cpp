/*
 * Sends web requests through one shared network manager and hands each outcome to a callback as an
 * HttpResponse. Send does the work, and Get only fills in a request for it. Send wires the reply's
 * signals so that an oversized download is aborted, the pending work ends and the reply is deleted
 * however the request went, and the callback runs only while its owner exists.
 */
#include "platform/net/HttpClient.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include "platform/scene/PendingWork.h"

namespace {

constexpr int STALL_TIMEOUT_MS = 8'000;
constexpr qint64 MAX_RESPONSE_BYTES = 32 * 1024 * 1024;

QNetworkAccessManager& Network() {
    static QPointer<QNetworkAccessManager> network;
    if (!network) {
        network = new QNetworkAccessManager(QCoreApplication::instance());
    }
    return *network;
}

HttpResponse ResponseOf(QNetworkReply& reply) {
    HttpResponse response;
    if (reply.error() != QNetworkReply::NoError) {
        response.error = reply.errorString();
    }

    // The lower error numbers are those of the connection: the answer is missing or cut off.
    if (response.Ok() || reply.error() >= QNetworkReply::ContentAccessDenied) {
        // A 404 answer gets its error text, status 404 and the server's body, while a timeout
        // keeps status 0 and an empty body.
        response.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        response.body = reply.readAll();
    }
    return response;
}

}  // namespace

void HttpClient::Send(const HttpRequest& request, QObject* owner, Callback callback) {
    if (request.url.scheme() != "http" && request.url.scheme() != "https") {
        const HttpResponse refusal{0, {}, "Not a web address: " + request.url.toDisplayString()};
        // The zero timer defers the refusal to the event loop, so the callback never runs inside
        // Send, and it is dropped if the owner goes first.
        QTimer::singleShot(0, owner, [refusal, callback = std::move(callback)] { callback(refusal); });
        return;
    }

    QNetworkRequest outgoing(request.url);
    outgoing.setTransferTimeout(STALL_TIMEOUT_MS);
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [name, value] : request.headers.asKeyValueRange()) {
        outgoing.setRawHeader(name, value);
    }

    QNetworkReply* reply = Network().sendCustomRequest(outgoing, request.method, request.body);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > MAX_RESPONSE_BYTES) {
            reply->abort();
        }
    });
    // The reply itself is the context, so this runs even when the owner is gone. Deletion must be
    // deferred, because the callback's slot, connected next, still reads the reply.
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, work = std::make_shared<std::optional<PendingWork>>(std::in_place)] {
                         work->reset();
                         reply->deleteLater();
                     });
    QObject::connect(reply, &QNetworkReply::finished, owner,
                     [reply, callback = std::move(callback)] { callback(ResponseOf(*reply)); });
}

void HttpClient::Get(const QUrl& url, QObject* owner, Callback callback) {
    Send({.url = url}, owner, std::move(callback));
}
