#include <QFile>
#include <QThread>

#include "HostGuardsFixture.h"
#include "backend/HttpFront.h"

/// What peers can make the host hold or wait for, before and after their requests are answered.
class HostFront : public HostGuards {
protected:
    /// The service's resident memory now, and the most that it has held, in MB.
    std::pair<qint64, qint64> Memory() const {
        QFile status(QString("/proc/%1/status").arg(m_Process.processId()));
        EXPECT_TRUE(status.open(QIODevice::ReadOnly));
        qint64 now = 0;
        qint64 most = 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            const qint64 megabytes = line.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
            now = line.startsWith("VmRSS:") ? megabytes : now;
            most = line.startsWith("VmHWM:") ? megabytes : most;
        }
        return {now, most};
    }
    /// The address of a backup of `bytes` that the player has stored.
    QByteArray StoreBackup(qint64 bytes) const {
        const BackendJson file = {
            {"entityId", m_PlayerId}, {"entityType", "title_player_account"}, {"name", "save"}};
        const std::string upload = Ask("files/begin", file)["address"];
        HttpTransport transport(m_Url);
        auto put = transport.Send({BackendRequest::EMethod::Put, QString::fromStdString(upload), m_Session,
                                   QByteArray(bytes, 'b')});
        transport.AwaitAnswers();
        EXPECT_EQ(put.get().status, 200);
        EXPECT_TRUE(Ask("files/finish", file).empty());
        return QByteArray::fromStdString(Ask("files/list", file)["files"][0]["address"]);
    }
    void SetUp() override {
        Start();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        const BackendJson login =
            Ask("login/device",
                {{"title", "starstead"}, {"deviceId", Secrets::NewToken().toStdString()}, {"create", true}});
        m_Session = QByteArray::fromStdString(login.at("session"));
        m_PlayerId = login.at("playerId");
    }

    std::string m_PlayerId;
};

TEST_F(HostFront, AHostileBodyIsRefusedAtOnceAndHoldsNobodyUp) {
    const auto list = [](int entries, const QByteArray& entry) {
        QByteArray text = "[";
        for (int at = 0; at < entries; ++at) {
            text += (at == 0 ? "" : ",") + entry;
        }
        return text + "]";
    };
    const struct {
        const char* operation;
        bool hasSession;
        QByteArray body;
        const char* error;
    } cases[] = {
        // Larger than a log-in may be, so refused from its head, before it has arrived.
        {"login/device", false, R"({"title": "starstead", "x": )" + list(100'000, "{}") + "}", "TooLarge"},
        // As large as a save may be, and refused as soon as a list passes what any request may hold.
        {"data/write", true, R"({"values": {}, "x": )" + list(2'000'000, "{}") + "}", "Malformed"},
        {"data/write", true, QByteArray(2'000'000, '[') + QByteArray(2'000'000, ']'), "Malformed"},
        // Without a session, refused before its body is read.
        {"data/write", false, R"({"values": {"x": ")" + QByteArray(4'000'000, 'x') + "\"}}", "NoSession"},
    };
    for (const auto& [operation, hasSession, body, error] : cases) {
        const auto hostile = Connect(PostBytes(operation, body, hasSession ? m_Session : QByteArray()));
        const auto status = Connect(STATUS, QHostAddress("127.0.0.2"));
        EXPECT_TRUE(AnswerOf(*status).startsWith("HTTP/1.1 200")) << operation << ": others wait";
        EXPECT_TRUE(AnswerOf(*hostile).contains(error)) << operation << " " << error;
    }
    EXPECT_EQ(ErrorOf(Ask("data/write", {{"values", {{"PlayerData", "kept"}}}})), EBackendError(0));
}

TEST_F(HostFront, AnswersThatNobodyReadsHoldNoMoreThanTheirShareOfMemory) {
    constexpr qint64 BACKUP_BYTES = 8'000'000;
    constexpr int PEERS = 10;
    constexpr int PIPELINED = 20;  // each peer's asks, of which the old way held all answers
    const QByteArray address = StoreBackup(BACKUP_BYTES);
    const qint64 before = Memory().first;

    QByteArray asks;
    for (int ask = 0; ask < PIPELINED; ++ask) {
        asks += "GET /" + address + " HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + m_Session + "\r\n\r\n";
    }
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    for (int peer = 0; peer < PEERS; ++peer) {
        peers.push_back(Connect(asks, QHostAddress(QString("127.0.3.%1").arg(peer + 1))));
        // Nothing is read of what comes back.
        peers.back()->setReadBufferSize(1);
    }
    QThread::msleep(3000);
    EXPECT_TRUE(Ask("time").contains("time")) << "others are answered meanwhile";
    const auto [now, most] = Memory();
    // One answer of each peer in its connection, and no more than the share of all, over what it held before.
    EXPECT_LT(now - before, 200) << "MB; held " << most << " MB at most";
}

TEST_F(HostFront, OneAddressHoldsNoMoreThanItsShareOfConnections) {
    std::vector<std::unique_ptr<QTcpSocket>> own;
    for (int connection = 0; connection < HttpFront::MAX_CONNECTIONS_OF_ADDRESS; ++connection) {
        own.push_back(Connect());
    }
    const auto beyond = Connect();
    EXPECT_TRUE(SecondsToHangUp(*beyond, 5).has_value()) << "one more than the address's share is kept";
    const auto other = Connect(STATUS, QHostAddress("127.0.0.2"));
    EXPECT_TRUE(AnswerOf(*other).startsWith("HTTP/1.1 200")) << "another address is served";
}

TEST_F(HostFront, ACrowdedServiceHangsUpOnSilentConnectionsSooner) {
    std::vector<std::unique_ptr<QTcpSocket>> silent;
    // Those that come once it is crowded are given only a few seconds from the start: a few more keep it so.
    for (int connection = 0; connection < HttpFront::CROWDED_CONNECTIONS + 16; ++connection) {
        const int address = connection / HttpFront::MAX_CONNECTIONS_OF_ADDRESS;
        silent.push_back(Connect({}, QHostAddress(QString("127.0.4.%1").arg(address + 1))));
    }
    QThread::msleep(HttpFront::CROWDED_IDLE_MILLISECONDS + 500);
    const auto newcomer = Connect(STATUS, QHostAddress("127.0.5.1"));
    EXPECT_TRUE(AnswerOf(*newcomer).startsWith("HTTP/1.1 200"));
    // Those still being taken in when the newcomer came are given the same few seconds from then on.
    QElapsedTimer waited;
    waited.start();
    const auto hungUp = std::ranges::count_if(silent, [&](const std::unique_ptr<QTcpSocket>& socket) {
        const auto left = HttpFront::CROWDED_IDLE_MILLISECONDS + 2000 - waited.elapsed();
        socket->waitForReadyRead(static_cast<int>(std::max<qint64>(left, 1)));
        return socket->state() != QAbstractSocket::ConnectedState;
    });
    EXPECT_EQ(hungUp, silent.size()) << "long before a minute";
}
