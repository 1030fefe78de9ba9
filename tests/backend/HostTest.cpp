#include <QTcpServer>
#include <set>

#include "HostFixture.h"
#include "SectorFiles.h"
#include "backend/AccountOperations.h"
#include "backend/Economy.h"
#include "platform/net/HttpClient.h"

TEST_F(Host, PurchasesStayWholeWithManyClientsAndAKill) {
    constexpr int CELLS = 1000;
    Function("DEBUG_Grant", {{"Amount", CELLS - 10}});

    for (const bool isKilled : {true, false}) {
        std::deque<HttpTransport> clients;
        std::vector<std::future<BackendReply>> replies;
        for (int client = 0; client < 6; ++client) {
            clients.emplace_back(UrlFor(client));
            for (int purchase = 0; purchase < (client == 0 ? 3 : 25); ++purchase) {
                replies.push_back(clients.back().Send(Request(
                    "purchase", {{"itemId", "UpgradeKitBundle_Small"}, {"currency", "EC"}, {"price", 10}})));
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
        const auto answered = std::ranges::count_if(
            replies, [](auto& reply) { return reply.get().status == BackendReply::STATUS_OK; });
        EXPECT_GE(bought, answered) << "every purchase answered was kept";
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

TEST_F(Host, AnAddressMakesNoMoreAccountsWhicheverProcessAnswersIt) {
    // Both processes take new devices from one address at once; a count kept by each process would let each
    // make the whole allowance.
    constexpr int TRIED = AccountOperations::MOST_NEW_ACCOUNTS_OF_SOURCE + 10;
    std::deque<HttpTransport> clients;
    std::vector<std::future<BackendReply>> replies;
    for (int client = 0; client < 4; ++client) {
        clients.emplace_back(UrlFor(client));
    }
    const qsizetype mark = LogMark();
    for (int tried = 0; tried < TRIED; ++tried) {
        const BackendJson login = {
            {"title", "starstead"}, {"deviceId", Secrets::NewToken().toStdString()}, {"create", true}};
        replies.push_back(clients[tried % clients.size()].Send(
            {BackendRequest::EMethod::Post, "api/login/device", {}, ToBytes(login)}));
    }
    std::ranges::for_each(clients, &HttpTransport::AwaitAnswers);
    const auto made = std::ranges::count_if(replies, [](auto& reply) {
        return BackendJson::parse(reply.get().body.toStdString()).contains("session");
    });
    // The fixture's own player came from the same address.
    EXPECT_EQ(made, AccountOperations::MOST_NEW_ACCOUNTS_OF_SOURCE - 1);
    // New accounts' rows lie side by side in the tables' indexes; accounts made at once wait for nothing of
    // each other's, where serializable ones were given up for each other until some were answered busy.
    EXPECT_EQ(GivenUpSince(mark), 0);
}

TEST_F(Host, ADeviceThatLogsInOnBothProcessesAtOnceGetsOneAccount) {
    // A game that lost its answer logs in again, and both may reach another process before either made the
    // account: the second to make it finds the first's under the device's key, and logs in to that one.
    constexpr int LOGINS = 6;
    const BackendJson login = {
        {"title", "starstead"}, {"deviceId", Secrets::NewToken().toStdString()}, {"create", true}};
    std::deque<HttpTransport> clients;
    std::vector<std::future<BackendReply>> replies;
    for (int client = 0; client < LOGINS; ++client) {
        clients.emplace_back(UrlFor(client));
        replies.push_back(
            clients.back().Send({BackendRequest::EMethod::Post, "api/login/device", {}, ToBytes(login)}));
    }
    std::ranges::for_each(clients, &HttpTransport::AwaitAnswers);
    std::set<std::string> players;
    for (auto& reply : replies) {
        const BackendJson answer = BackendJson::parse(reply.get().body.toStdString());
        ASSERT_TRUE(answer.contains("playerId")) << answer;
        players.insert(answer["playerId"].get<std::string>());
    }
    EXPECT_EQ(players.size(), 1U);
}

TEST_F(Host, TheRoomForBackupsIsNeverPassedWhicheverProcessStoresThem) {
    // Room for three of these backups; eight players store theirs at once, sent to both processes.
    constexpr qsizetype BYTES = 300 * 1024;
    constexpr int PLAYERS = 8;
    Kill();
    Start({"--developer", "--backup-megabytes", "1"});
    std::deque<HttpTransport> clients;
    std::vector<BackendRequest> uploads;
    for (int player = 0; player < PLAYERS; ++player) {
        const BackendJson login =
            Ask("login/device",
                {{"title", "starstead"}, {"deviceId", Secrets::NewToken().toStdString()}, {"create", true}});
        m_Session = QByteArray::fromStdString(login.at("session"));
        const BackendJson begun = Ask(
            "files/begin",
            {{"entityId", login.at("playerId")}, {"entityType", "title_player_account"}, {"name", "save"}});
        uploads.push_back({BackendRequest::EMethod::Put, QString::fromStdString(begun.at("address")),
                           m_Session, QByteArray(BYTES, 'b')});
        clients.emplace_back(UrlFor(player));
    }
    std::vector<std::future<BackendReply>> replies;
    for (int player = 0; player < PLAYERS; ++player) {
        replies.push_back(clients[player].Send(uploads[player]));
    }
    std::ranges::for_each(clients, &HttpTransport::AwaitAnswers);
    int stored = 0;
    for (auto& reply : replies) {
        const BackendReply answer = reply.get();
        if (answer.status == BackendReply::STATUS_OK) {
            ++stored;
        } else {
            EXPECT_EQ(ErrorOf(BackendJson::parse(answer.body.toStdString())), EBackendError::TooLarge);
        }
    }
    EXPECT_EQ(stored, 1024 * 1024 / BYTES);
}

TEST_F(Host, ScoresThatCrossRangesAtOnceNeverLockEachOther) {
    // Players move between two ranges of the boards in opposite directions at once, sent to both processes:
    // each request takes one count of a range from the row of its old value and gives it to its new one. Rows
    // taken in opposite orders would hold each other until the server's deadlock check gave one up; requests
    // of different players that change one row, or write beside what the other read, would be given up for
    // each other, and under load some again and again until they were answered busy.
    constexpr int PLAYERS = 8;
    constexpr int POSTS = 60;
    std::deque<HttpTransport> clients;
    std::vector<QByteArray> sessions;
    for (int player = 0; player < PLAYERS; ++player) {
        sessions.push_back(LogIn());
        clients.emplace_back(UrlFor(player));
    }
    const qsizetype mark = LogMark();
    std::vector<std::future<BackendReply>> replies;
    for (int post = 0; post < POSTS; ++post) {
        for (int player = 0; player < PLAYERS; ++player) {
            const int value = (post + player) % 2 == 0 ? 10 : 20;
            const BackendJson values = {{"XP", value}, {"XP_AllPlayers", value}, {"PlanetCount", 0}};
            replies.push_back(clients[player].Send({BackendRequest::EMethod::Post, "api/statistics",
                                                    sessions[player], ToBytes({{"values", values}})}));
        }
    }
    std::ranges::for_each(clients, &HttpTransport::AwaitAnswers);
    for (auto& reply : replies) {
        const BackendReply answer = reply.get();
        EXPECT_EQ(answer.status, BackendReply::STATUS_OK) << answer.body.toStdString();
    }
    // The last player last posted 10: behind the four of 20 and the three older ones of 10.
    m_Session = sessions.back();
    const BackendJson own = Ask("leaderboard", {{"statistic", "XP"}, {"count", 1}});
    EXPECT_EQ(own["rows"][0]["value"], 10) << own;
    EXPECT_EQ(own["rows"][0]["position"], PLAYERS - 1) << own;
    EXPECT_EQ(GivenUpSince(mark), 0);
    EXPECT_EQ(Deadlocks(), 0);
}

TEST_F(Host, OnePlayersRequestsOnBothProcessesNeverLockEachOther) {
    // Purchases change the balance, then the stacks that they fill; uses of a stack change the stack, then
    // the balance. A player's game may have both in flight at once, and each may reach another process.
    constexpr int TURNS = 40;
    // Enough kits first that no use empties the stack, which a later purchase would fill as a new one.
    constexpr int FIRST_PURCHASES = TURNS / 3 + 1;
    Function("DEBUG_Grant", {{"Amount", 10 * (TURNS + FIRST_PURCHASES)}});
    BackendJson bought;
    for (int purchase = 0; purchase < FIRST_PURCHASES; ++purchase) {
        bought = Ask("purchase", {{"itemId", "UpgradeKitBundle_Small"}, {"currency", "EC"}, {"price", 10}});
    }
    const qint64 cells = Cells();
    const int kits = Count("UpgradeKit_Small");
    std::string stack;
    for (const BackendJson& item : bought["items"]) {
        if (item["itemId"] == "UpgradeKit_Small") {
            stack = item["instanceId"];
        }
    }
    ASSERT_FALSE(stack.empty()) << bought;
    std::deque<HttpTransport> clients;
    for (int client = 0; client < 4; ++client) {
        clients.emplace_back(UrlFor(client));
    }
    const qsizetype mark = LogMark();
    std::vector<std::future<BackendReply>> replies;
    for (int turn = 0; turn < TURNS; ++turn) {
        replies.push_back(clients[(2 * turn) % 4].Send(
            Request("purchase", {{"itemId", "UpgradeKitBundle_Small"}, {"currency", "EC"}, {"price", 10}})));
        replies.push_back(clients[(2 * turn + 1) % 4].Send(Request(
            "function", {{"function", "UseInventoryItem"}, {"parameters", {{"ItemInstanceID", stack}}}})));
    }
    std::ranges::for_each(clients, &HttpTransport::AwaitAnswers);
    for (auto& reply : replies) {
        const BackendReply answer = reply.get();
        EXPECT_EQ(answer.status, BackendReply::STATUS_OK) << answer.body.toStdString();
    }
    // Each purchase brought three kits and each use took one.
    EXPECT_EQ(Cells(), cells - 10 * TURNS);
    EXPECT_EQ(Count("UpgradeKit_Small"), kits + 3 * TURNS - TURNS);
    EXPECT_EQ(GivenUpSince(mark), 0) << "the second waits for the first and then reads what it wrote";
    EXPECT_EQ(Deadlocks(), 0);
}

TEST_F(Host, OneAccountsRewardsArePaidOnceAndWithinTheirCeilingWhicheverProcessTakesThem) {
    // A game may send a planet's reward, or an advert's, again and again under new ids, and each may reach
    // another process. Each request reads what the account was paid and then pays: two that both read before
    // either wrote would both pay.
    constexpr int SENT = 24;
    const Economy economy = Economy::Read(Content::Path("data/economy.json"));
    const SectorFiles::Planet planet = SectorFiles::PayingCellsAndOrbs();
    ASSERT_GT(planet.cells, 0) << "a hand-made planet that pays cells";
    const QString advert = "WatchedAdForEnergyCells";
    const Economy::AdvertReward reward = economy.advertRewards.value(advert);
    const int advertsAtOnce = economy.ceilings.value(reward.ceiling).burst;
    ASSERT_LT(advertsAtOnce, SENT);
    const struct {
        std::string function;
        BackendJson parameters;
        int paidAnswers;  ///< how many of the requests pay
    } cases[] = {
        {"EnergyCellGainOnPlanetComplete",
         {{"Amount", planet.cells},
          {"Info", "PlanetMission"},
          {"Event", std::to_string(planet.sector) + ":" + planet.id}},
         1},
        {advert.toStdString(), BackendJson::object(), advertsAtOnce},
    };
    const qsizetype mark = LogMark();
    for (const auto& sent : cases) {
        const qint64 cells = Cells();
        std::deque<HttpTransport> clients;
        for (int client = 0; client < 4; ++client) {
            clients.emplace_back(UrlFor(client));
        }
        std::vector<std::future<BackendReply>> replies;
        for (int request = 0; request < SENT; ++request) {
            replies.push_back(clients[request % clients.size()].Send(
                Request("function", {{"function", sent.function},
                                     {"parameters", sent.parameters},
                                     {"requestId", sent.function + std::to_string(request)}})));
        }
        std::ranges::for_each(clients, &HttpTransport::AwaitAnswers);
        int paid = 0;
        qint64 granted = 0;
        for (auto& reply : replies) {
            const BackendReply answer = reply.get();
            ASSERT_EQ(answer.status, BackendReply::STATUS_OK) << answer.body.toStdString();
            const BackendJson value = BackendJson::parse(answer.body.toStdString())["value"];
            const qint64 gain = value.is_boolean() ? (value.get<bool>() ? reward.cells : 0)
                                                   : value.value("granted", qint64{0});
            paid += gain > 0 ? 1 : 0;
            granted += gain;
        }
        EXPECT_EQ(paid, sent.paidAnswers) << sent.function;
        EXPECT_EQ(Cells(), cells + granted) << sent.function;
    }
    EXPECT_EQ(GivenUpSince(mark), 0);
}

TEST_F(Host, ServesOnWhenItsDatabaseServerRestarts) {
    if (TestStore() == ETestStore::File) {
        GTEST_SKIP() << "a file has no server";
    }
    Function("DEBUG_Grant", {{"Amount", 7}});
    const qint64 cells = Cells();
    ASSERT_TRUE(DatabaseServer::Shared()->Restart());
    // Each process finds its connections lost, reads and writes on new ones, and keeps what was committed.
    for (int asked = 0; asked < 4; ++asked) {
        EXPECT_EQ(Cells(), cells) << asked;
    }
    EXPECT_FALSE(LogIn().isEmpty());
    Function("DEBUG_Grant", {{"Amount", 3}});
    EXPECT_EQ(Cells(), cells + 3);
}

TEST_F(Host, ARowHeldByAStalledPeerHoldsARequestUpOnlyAFewSeconds) {
    if (TestStore() == ETestStore::File) {
        GTEST_SKIP() << "a file's transactions have the file to themselves";
    }
    Function("DEBUG_Grant", {{"Amount", 7}});
    const qint64 cells = Cells();
    {
        // As a process that stopped in the middle of a transaction holds its rows: the player's account here.
        QSqlDatabase peer = DatabaseServer::Shared()->Connect(m_Database.section('/', -1));
        QSqlQuery hold(peer);
        ASSERT_TRUE(hold.exec("BEGIN"));
        ASSERT_TRUE(hold.exec("SELECT 1 FROM accounts FOR UPDATE"));
        const BackendJson answer = Function("DEBUG_Grant", {{"Amount", 3}});
        EXPECT_EQ(ErrorOf(answer), EBackendError::StorageFailed) << answer;
        EXPECT_EQ(answer.value("message", ""), "The service's database is busy; try again");
        hold.exec("ROLLBACK");
    }
    QSqlDatabase::removeDatabase("administration");
    Function("DEBUG_Grant", {{"Amount", 3}});
    EXPECT_EQ(Cells(), cells + 3);
}

TEST_F(Host, ProcessesStartedTogetherOnANewDatabaseBothServe) {
    if (TestStore() == ETestStore::File) {
        GTEST_SKIP() << "processes of a file start on it one by one";
    }
    // Each makes the tables that are missing; the second must find those that the first made meanwhile.
    for (int tried = 0; tried < 3; ++tried) {
        const QString database = DatabaseServer::Shared()->NewDatabase();
        std::deque<QProcess> processes(4);
        for (QProcess& process : processes) {
            process.start(QCoreApplication::applicationDirPath() + "/starstead-backend",
                          {"--database", database, "--port", "0"});
        }
        for (QProcess& process : processes) {
            EXPECT_TRUE(process.waitForReadyRead(30000)) << process.readAllStandardError().toStdString();
            process.kill();
            process.waitForFinished();
        }
    }
}

TEST_F(Host, ProcessesSharingAPortServeItWhileOneIsGone) {
    quint16 port = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        port = probe.serverPort();
    }
    std::deque<QProcess> shared(2);
    for (QProcess& process : shared) {
        process.start(QCoreApplication::applicationDirPath() + "/starstead-backend",
                      {"--database", m_Database, "--port", QString::number(port), "--share-port"});
        ASSERT_TRUE(process.waitForReadyRead(30000)) << process.readAllStandardError().toStdString();
    }
    QUrl url("http://127.0.0.1");
    url.setPort(port);
    const auto time = [&] {
        HttpTransport transport(url);
        auto reply = transport.Send(Request("time", BackendJson::object()));
        transport.AwaitAnswers();
        return reply.get().status;
    };
    for (int asked = 0; asked < 10; ++asked) {
        EXPECT_EQ(time(), BackendReply::STATUS_OK);
    }
    shared.front().kill();
    shared.front().waitForFinished();
    for (int asked = 0; asked < 10; ++asked) {
        EXPECT_EQ(time(), BackendReply::STATUS_OK) << "the other takes every connection";
    }
    shared.back().kill();
    shared.back().waitForFinished();
}
