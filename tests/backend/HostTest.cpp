#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "backend/BackendJson.h"
#include "backend/Secrets.h"
#include "platform/net/HttpClient.h"
#include "platform/services/HttpTransport.h"

/// The real starstead-backend program, reached over loopback.
class Host : public testing::Test {
protected:
    void SetUp() override {
        Start();
        const BackendJson login =
            Ask("login/device",
                {{"title", "starstead"}, {"deviceId", Secrets::NewToken().toStdString()}, {"create", true}});
        m_Session = QByteArray::fromStdString(login.at("session"));
    }
    void TearDown() override { Kill(); }

    void Start() {
        m_Process.start(QCoreApplication::applicationDirPath() + "/starstead-backend",
                        {"--db", m_Folder.filePath("host.db"), "--port", "0"});
        ASSERT_TRUE(m_Process.waitForReadyRead());
        m_Url = QUrl(QString::fromUtf8(m_Process.readLine()).trimmed().section(' ', -1));
    }
    void Kill() {
        m_Process.kill();
        m_Process.waitForFinished();
    }
    BackendRequest Request(const QString& operation, const BackendJson& fields) const {
        return {BackendRequest::EMethod::Post, "api/" + operation, m_Session, ToBytes(fields)};
    }
    BackendJson Ask(const QString& operation, const BackendJson& fields = BackendJson::object()) const {
        HttpTransport transport(m_Url);
        auto reply = transport.Send(Request(operation, fields));
        transport.AwaitAnswers();
        return BackendJson::parse(reply.get().body.toStdString());
    }

    QTemporaryDir m_Folder;
    QProcess m_Process;
    QUrl m_Url;
    QByteArray m_Session;
};

TEST_F(Host, PurchasesStayWholeWithManyClientsAndAKill) {
    constexpr int CELLS = 1000;
    Ask("function",
        {{"function", "EnergyCellGainOnPlanetComplete"}, {"parameters", {{"Amount", CELLS - 10}}}});

    for (const bool isKilled : {true, false}) {
        std::deque<HttpTransport> clients;
        for (int client = 0; client < 6; ++client) {
            clients.emplace_back(m_Url);
            for (int purchase = 0; purchase < (client == 0 ? 3 : 25); ++purchase) {
                clients.back().Send(Request(
                    "purchase", {{"itemId", "UpgradeKitBundle_Small"}, {"currency", "EC"}, {"price", 10}}));
            }
        }
        clients.front().AwaitAnswers();
        if (isKilled) {
            Kill();
            EXPECT_EQ(Ask("inventory")["name"], "Unreachable");
            Start();
        }
        std::ranges::for_each(clients, &HttpTransport::AwaitAnswers);

        BackendJson inventory = Ask("inventory");
        const int bought = (CELLS - inventory["balances"]["EC"].get<int>()) / 10;
        EXPECT_EQ(bought == CELLS / 10, !isKilled) << bought;
        EXPECT_EQ(inventory["items"][1]["uses"], bought) << inventory;
        EXPECT_EQ(inventory["items"][2]["uses"], 3 * bought) << inventory;
    }
}

TEST_F(Host, HangsUpOnAnOversizedRequestAndServesOn) {
    QEventLoop loop;
    HttpClient::Send({"POST",
                      m_Url.resolved(QUrl("/api/time")),
                      {{"Content-Type", "text/plain"}},
                      QByteArray(64'000'000, ' ')},
                     &loop, [&](const HttpResponse& response) { loop.exit(response.status); });
    EXPECT_EQ(loop.exec(), 0);
    EXPECT_TRUE(Ask("time").contains("time"));
}
