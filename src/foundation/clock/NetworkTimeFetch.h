#pragma once

#include <QDateTime>
#include <QMutex>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/text/Json.h"

class QThread;
class SntpClient;

/// The "clock" section of the configuration.
struct TimeServers {
    bool IsEmpty() const { return poolHost.isEmpty() && fallbackAddresses.isEmpty(); }

    QString poolHost;
    /// IPv4 addresses for when the pool fails.
    QStringList fallbackAddresses;
    quint16 port = 123;
    int replyTimeoutMs = 3000;

    JSON_FIELDS(poolHost, fallbackAddresses, port, replyTimeoutMs)
};

/// One attempt to get the time by SNTP: from each address of the pool in turn, then from four random picks of
/// the fallback addresses. It never blocks, on a worker thread or off it, and destroying it cancels it.
class NetworkTimeFetch {
public:
    struct Result {
        /// None if no server gave a valid answer.
        std::optional<QDateTime> time;
        bool usedFallback = false;
    };

    NetworkTimeFetch(const TimeServers& servers, bool onWorkerThread);
    ~NetworkTimeFetch();

    /// None while the attempt goes on.
    std::optional<Result> Poll() const;

    /// The transmit time of a server's reply, unless the reply is too short or the time impossibly early.
    static std::optional<QDateTime> ReadReply(const QByteArray& reply);

private:
    mutable QMutex m_Lock;
    std::optional<Result> m_Result;
    std::unique_ptr<SntpClient> m_Client;
    std::unique_ptr<QThread> m_Thread;
};
