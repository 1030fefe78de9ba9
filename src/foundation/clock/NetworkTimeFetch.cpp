/*
 * Asks time servers over UDP, one at a time, until one gives a usable time or none is left. A
 * client resolves the pool's name, works through its IPv4 addresses and then once through randomly
 * drawn fallbacks. It hands its single outcome to a callback, which stores it under a lock for the
 * owner to poll. The client runs on a worker thread or on the caller's, and needs a running event
 * loop in either case.
 */
#include "foundation/clock/NetworkTimeFetch.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>
#include <QtEndian>

#include "platform/text/Log.h"

namespace {

const Log LOG("Time Cheat Prevention");

// The length of the request, and the least length of a reply that is read.
constexpr int PACKET_SIZE = 48;
/// No leap warning, version 3, client.
constexpr char REQUEST_HEADER = 0x1B;
constexpr int TRANSMIT_TIME_OFFSET = 40;
/// In milliseconds since 1900.
constexpr quint64 EARLIEST_VALID_TIME = 1'702'125'956'388;
constexpr int FALLBACK_ATTEMPTS = 4;

}  // namespace

/// Asks one server after the other, driven by the event loop of the thread that it lives in.
class SntpClient : public QObject {
public:
    using Result = NetworkTimeFetch::Result;

    SntpClient(TimeServers servers, std::function<void(Result)> onDone)
        : m_Servers(std::move(servers)), m_OnDone(std::move(onDone)) {}

    // A failed lookup does not end the fetch: it leaves the address list empty, so that the next
    // step turns to the fallbacks.
    void Start() {
        QHostInfo::lookupHost(m_Servers.poolHost, this, [this](const QHostInfo& pool) {
            if (pool.error() != QHostInfo::NoError) {
                LOG.Info("Could not resolve " + m_Servers.poolHost + ": " + pool.errorString());
            }
            m_Addresses = pool.addresses();
            m_Addresses.removeIf([](const QHostAddress& address) {
                return address.protocol() != QAbstractSocket::IPv4Protocol;
            });
            LOG.Info(QString("Received %1 time server addresses from pool.").arg(m_Addresses.size()));
            TryNextServer();
        });
    }

private:
    void TryNextServer() {
        // The flag allows one round of fallbacks only; without it, failing servers would be drawn
        // again forever.
        if (m_Addresses.isEmpty() && !m_UsedFallback && !m_Servers.fallbackAddresses.isEmpty()) {
            PickFallbacks();
        }
        if (m_Addresses.isEmpty()) {
            m_OnDone({std::nullopt, m_UsedFallback});
        } else {
            TryGetServerTimeFromIP(m_Addresses.takeFirst());
        }
    }

    void PickFallbacks() {
        LOG.Info("Attempting to use backup servers.");
        m_UsedFallback = true;
        // Each draw is independent, so a server may come up twice. The list must not be empty,
        // which the caller has checked.
        for (int attempt = 0; attempt < FALLBACK_ATTEMPTS; ++attempt) {
            const auto pick = QRandomGenerator::global()->bounded(m_Servers.fallbackAddresses.size());
            m_Addresses.append(QHostAddress(m_Servers.fallbackAddresses[pick]));
        }
    }

    void TryGetServerTimeFromIP(const QHostAddress& address) {
        LOG.Info("Attempting server " + address.toString());
        // A connected socket takes datagrams from that server alone.
        auto* socket = m_Socket = new QUdpSocket(this);
        connect(socket, &QUdpSocket::connected, this,
                [socket] { socket->write(QByteArray(1, REQUEST_HEADER).leftJustified(PACKET_SIZE, 0)); });
        connect(socket, &QUdpSocket::readyRead, this, [=, this] {
            EndExchange(socket, NetworkTimeFetch::ReadReply(socket->receiveDatagram().data()));
        });
        connect(socket, &QUdpSocket::errorOccurred, this, [=, this] { EndExchange(socket, std::nullopt); });
        // With the socket as its context, the timer dies with it.
        QTimer::singleShot(m_Servers.replyTimeoutMs, socket,
                           [=, this] { EndExchange(socket, std::nullopt); });
        socket->connectToHost(address, m_Servers.port);
    }

    // Reply, error and timeout all end here, and the first one wins: later calls carry a socket
    // that is no longer the current one. The socket is deleted later because its own signal may
    // still be running.
    void EndExchange(QUdpSocket* socket, const std::optional<QDateTime>& time) {
        if (socket != m_Socket) {
            return;
        }
        m_Socket = nullptr;
        socket->deleteLater();
        if (time) {
            m_OnDone({time, m_UsedFallback});
        } else {
            LOG.Info("No valid response, skipping server.");
            TryNextServer();
        }
    }

    TimeServers m_Servers;
    std::function<void(Result)> m_OnDone;
    QList<QHostAddress> m_Addresses;
    /// That of the exchange in progress.
    QUdpSocket* m_Socket = nullptr;
    bool m_UsedFallback = false;
};

NetworkTimeFetch::NetworkTimeFetch(const TimeServers& servers, bool onWorkerThread) {
    // On a worker thread this runs there while the owner polls, hence the lock.
    auto client = std::make_unique<SntpClient>(servers, [this](Result result) {
        const QMutexLocker locked(&m_Lock);
        m_Result = std::move(result);
    });
    if (!onWorkerThread) {
        m_Client = std::move(client);
        m_Client->Start();
        return;
    }
    m_Thread = std::make_unique<QThread>();
    // From here the thread's end deletes the client, in the thread where its sockets live.
    SntpClient* worker = client.release();
    worker->moveToThread(m_Thread.get());
    QObject::connect(m_Thread.get(), &QThread::started, worker, &SntpClient::Start);
    QObject::connect(m_Thread.get(), &QThread::finished, worker, &QObject::deleteLater);
    m_Thread->start();
}

NetworkTimeFetch::~NetworkTimeFetch() {
    if (m_Thread) {
        m_Thread->quit();
        // The callback writes into this object, so the thread must have ended before the members
        // go.
        m_Thread->wait();
    }
}

// Nothing means that the fetch is still running; a result without a time means that it failed. The
// result stays for later calls.
std::optional<NetworkTimeFetch::Result> NetworkTimeFetch::Poll() const {
    const QMutexLocker locked(&m_Lock);
    return m_Result;
}

std::optional<QDateTime> NetworkTimeFetch::ReadReply(const QByteArray& reply) {
    if (reply.size() < PACKET_SIZE) {
        return std::nullopt;
    }
    const quint64 seconds = qFromBigEndian<quint32>(reply.constData() + TRANSMIT_TIME_OFFSET);
    const quint64 fraction = qFromBigEndian<quint32>(reply.constData() + TRANSMIT_TIME_OFFSET + 4);
    // The fraction counts 2^32 parts of a second: 0x80000000 gives 500 ms. Both factors are
    // widened to 64 bits first, as the products would overflow 32.
    const quint64 milliseconds = seconds * 1000 + ((fraction * 1000) >> 32);
    if (milliseconds < EARLIEST_VALID_TIME) {
        return std::nullopt;
    }
    return QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC).addMSecs(static_cast<qint64>(milliseconds));
}
