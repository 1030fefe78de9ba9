#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QUrl>
#include <functional>

class QObject;

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QMap<QByteArray, QByteArray> headers = {};
    QByteArray body = {};
};

struct HttpResponse {
    int status = 0;  ///< 0 when no whole answer arrived
    QByteArray body;
    QString error;  ///< empty on success

    bool Ok() const { return error.isEmpty(); }
};

/// HTTP and HTTPS requests that never block. Certificates are checked, redirects stay within the
/// origin, and a request that stalls or an answer that is too large fails.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// The callback runs once, later, on the main thread, unless `owner` is destroyed first.
    static void Send(const HttpRequest& request, QObject* owner, Callback callback);
    static void Get(const QUrl& url, QObject* owner, Callback callback);
};
