#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include "HostFixture.h"
#include "backend/SignInGuard.h"
#include "platform/net/HttpClient.h"

/// Requests that would hold the service up, lock a player out or pass for another, on loopback.
class HostGuards : public Host {
protected:
    /// Asks as another device would, with a session of its own.
    BackendJson AskAs(const QByteArray& session, const QString& operation, const BackendJson& fields) const {
        HttpTransport transport(m_Url);
        auto reply =
            transport.Send({BackendRequest::EMethod::Post, "api/" + operation, session, ToBytes(fields)});
        transport.AwaitAnswers();
        return BackendJson::parse(reply.get().body.toStdString());
    }
    int StatusWithHeader(const QByteArray& authorization) const {
        QEventLoop loop;
        HttpClient::Send(
            {"POST", m_Url.resolved(QUrl("/api/inventory")), {{"Authorization", authorization}}, "{}"}, &loop,
            [&](const HttpResponse& response) { loop.exit(response.status); });
        return loop.exec();
    }
};

TEST_F(HostGuards, TheSessionTravelsOnlyAsBearerAndAToken) {
    for (const QByteArray& header :
         {"Basic " + m_Session, "Bearer  " + m_Session, "Bearer " + m_Session + " x", m_Session,
          "x " + m_Session, "bearer " + m_Session}) {
        EXPECT_NE(StatusWithHeader(header), 200) << header.constData();
    }
    EXPECT_EQ(StatusWithHeader("Bearer " + m_Session), 200);
}

TEST_F(HostGuards, OnlyTheAnswersOfChangesAreKeptForTheirRepetition) {
    const auto cellsOfRead = [&] {
        return Ask("inventory", {{"requestId", "read"}})["balances"]["EC"].get<int>();
    };
    const auto spend = [&] {
        return Ask("function",
                   {{"function", "TradePortSpend"}, {"parameters", {{"Amount", 1}}}, {"requestId", "spend"}});
    };
    EXPECT_EQ(cellsOfRead(), 10);
    const BackendJson spent = spend();
    EXPECT_EQ(spend(), spent);
    EXPECT_EQ(cellsOfRead(), 9) << "a read is answered anew";
}

TEST_F(HostGuards, AStrangersGuessesLockNobodyOutOfTheirOwnDevicesAndOutlastARestart) {
    const BackendJson credentials = {{"name", "Ada"}, {"passphrase", "open sesame"}};
    const std::string token = Ask("user/register", credentials)["token"];
    const BackendJson code = {{"code", Ask("user/code", {{"token", token}})["code"]}};
    ASSERT_TRUE(Ask("account/link-user", code).empty());

    const QByteArray stranger = LogIn();
    const auto signIn = [&](const QByteArray& session, const char* passphrase) {
        return ErrorOf(AskAs(session, "user/sign-in", {{"name", "ADA"}, {"passphrase", passphrase}}));
    };
    for (int guess = 0; guess < SignInGuard::MAX_FAILURES; ++guess) {
        EXPECT_EQ(signIn(stranger, "open barley"), EBackendError::BadCredentials);
    }
    EXPECT_EQ(signIn(stranger, "open sesame"), EBackendError::ServiceBusy);
    EXPECT_EQ(signIn({}, "open sesame"), EBackendError::ServiceBusy) << "nor without a session";
    EXPECT_EQ(ErrorOf(AskAs({}, "user/sign-in", {{"name", "Nobody"}, {"passphrase", "open sesame"}})),
              EBackendError::BadCredentials);

    Kill();
    Start();
    EXPECT_EQ(signIn(stranger, "open sesame"), EBackendError::ServiceBusy) << "the count outlasts a restart";
    EXPECT_EQ(signIn(m_Session, "open sesame"), EBackendError(0)) << "the player's own device signs in";
}

TEST_F(HostGuards, ANameIsMadeOfVisibleCharactersAndLooksLikeNoTakenOne) {
    const auto registered = [&](const std::u16string& name) {
        return ErrorOf(Ask("user/register", {{"name", QString::fromStdU16String(name).toStdString()},
                                             {"passphrase", "a passphrase"}}));
    };
    ASSERT_EQ(registered(u"poe"), EBackendError(0));
    const struct {
        std::u16string name;
        EBackendError error;
    } cases[] = {
        {u"abc\U000E0041", EBackendError::Malformed},  // an invisible tag
        {u"ab\u200Bc", EBackendError::Malformed},      // a zero-width space
        {u"ab\uE000c", EBackendError::Malformed},      // private use
        {u"ab\u0378c", EBackendError::Malformed},      // unassigned
        {u"ab\u0007c", EBackendError::Malformed},      // a control
        {u"[red]x", EBackendError::Malformed},
        {u"p\u043E\u0435", EBackendError::Malformed},       // Latin mixed with Cyrillic
        {u"\u0440\u043E\u0435", EBackendError::NameTaken},  // all Cyrillic, and looks like "poe"
        {u"POE", EBackendError::NameTaken},
        {u"Zoe\u0308 O'Neil-Smith", EBackendError(0)},  // a mark, a space and punctuation
    };
    for (const auto& [name, error] : cases) {
        EXPECT_EQ(registered(name), error) << QString::fromStdU16String(name).toStdString();
    }
}

TEST_F(HostGuards, UnfinishedRequestsAreHungUpOnBeyondTheirShareAndOthersAreServed) {
    constexpr int PEERS = 16;
    constexpr qint64 SENT =
        6'000'000;  // of 8 MB announced; sixteen of these pass what all may hold at once by half
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    for (int peer = 0; peer < PEERS; ++peer) {
        auto& socket = peers.emplace_back(std::make_unique<QTcpSocket>());
        socket->connectToHost(m_Url.host(), static_cast<quint16>(m_Url.port()));
        ASSERT_TRUE(socket->waitForConnected());
        socket->write("POST /api/time HTTP/1.1\r\nHost: x\r\nContent-Length: 8000000\r\n\r\n");
        socket->write(QByteArray(SENT, ' '));
        while (socket->bytesToWrite() > 0 && socket->state() == QAbstractSocket::ConnectedState) {
            socket->waitForBytesWritten(100);
        }
    }
    EXPECT_TRUE(Ask("time").contains("time")) << "the service answers others meanwhile";
    for (auto& socket : peers) {
        socket->waitForDisconnected(200);
    }
    const auto hungUp = std::ranges::count_if(
        peers, [](const auto& socket) { return socket->state() != QAbstractSocket::ConnectedState; });
    EXPECT_GE(hungUp, 3);
    EXPECT_LT(hungUp, PEERS) << "those within the share are kept";
}

TEST_F(HostGuards, OthersAreAnsweredWhilePassphrasesAreHashed) {
    constexpr int SIGN_INS = 4;
    QEventLoop loop;
    int signInsAnswered = 0;
    std::optional<int> answeredBeforeStatus;
    Ask("user/register", {{"name", "Somebody"}, {"passphrase", "a passphrase"}});
    const auto signIn = ToBytes({{"name", "Somebody"}, {"passphrase", "a wrong guess"}});
    for (int attempt = 0; attempt < SIGN_INS; ++attempt) {
        HttpClient::Send({"POST", m_Url.resolved(QUrl("/api/user/sign-in")), {}, signIn}, &loop,
                         [&](const HttpResponse&) {
                             if (++signInsAnswered == SIGN_INS) {
                                 loop.quit();
                             }
                         });
    }
    QTimer::singleShot(100, &loop, [&] {
        HttpClient::Send({"GET", m_Url.resolved(QUrl("/status"))}, &loop,
                         [&](const HttpResponse&) { answeredBeforeStatus = signInsAnswered; });
    });
    loop.exec();
    ASSERT_TRUE(answeredBeforeStatus.has_value());
    EXPECT_LT(*answeredBeforeStatus, SIGN_INS) << "the status waited for every hash";
}
