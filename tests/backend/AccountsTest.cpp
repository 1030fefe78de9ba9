/*
 * Checks what the service does about sessions, sign-in names, linked devices, uploaded files and
 * leaderboards, by sending it requests and reading the answers. Each test runs on a BackendFixture
 * of its own, so it starts with an empty folder, a fresh database and one logged-in player. Most
 * requests go through Call, which sends them as that player unless another is given; tests that
 * need a raw body, a file address or the separate hashing steps use the service directly. No test
 * waits: time passes when a test moves now on, and the service is handed that time with the
 * request.
 */
#include <QDir>

#include "BackendFixture.h"
#include "backend/SignInGuard.h"

using BackendAccounts = BackendFixture;
using EMethod = BackendRequest::EMethod;

TEST_F(BackendAccounts, APublicIdIsNoSessionAndMalformedRequestsChangeNothing) {
    EXPECT_EQ(ErrorOf(Call("inventory", BackendJson::object(), {})), EBackendError::NoSession);
    // The player id is known to others, for example through leaderboard rows, so presenting it as
    // the session has to fail just as an empty session does.
    EXPECT_EQ(ErrorOf(Call("inventory", BackendJson::object(), {player.id.c_str(), ""})),
              EBackendError::NoSession);

    // In turn: an object cut short, JSON that is no object, 100,000 nested arrays, a write with
    // one valid and one invalid value, and nine million spaces.
    for (const QByteArray& body :
         {QByteArray("{"), QByteArray("[]"), QByteArray(100'000, '['),
          QByteArray(R"({"values": {"a": "kept?", "b": 1}})"), QByteArray(9'000'000, ' ')}) {
        EXPECT_NE(service.Handle({EMethod::Post, "api/data/write", player.session, body}, now).status, 200);
    }
    // The fourth body held a valid "a" beside the number that spoils it. Finding no "a" shows that
    // a refused write is dropped whole, not applied up to the fault.
    EXPECT_TRUE(Call("data/read", {{"keys", {"a"}}})["values"].empty());
}

TEST_F(BackendAccounts, ASignInLeadsAnotherDeviceToTheSameAccount) {
    const BackendJson credentials = {{"name", "Ada"}, {"passphrase", "open sesame"}};
    const std::string token = Call("user/register", credentials)["token"];
    // Asks for a new code at each use, because a code that has logged a player in is spent, as the
    // reuse of once shows below.
    const auto code = [&] {
        return BackendJson{{"title", "starstead"}, {"code", Call("user/code", {{"token", token}})["code"]}};
    };
    // The second name differs in case alone, so names are compared without regard to case.
    EXPECT_EQ(ErrorOf(Call("user/register", {{"name", "ADA"}, {"passphrase", "something else"}})),
              EBackendError::NameTaken);
    EXPECT_EQ(ErrorOf(Call("user/sign-in", {{"name", "Ada"}, {"passphrase", "open barley"}})),
              EBackendError::BadCredentials);
    // The code is genuine, but its user has no game account linked yet, so there is nothing to log
    // in to.
    EXPECT_EQ(ErrorOf(Call("login/user", code())), EBackendError::NoAccount);

    EXPECT_TRUE(Call("account/link-user", code()).empty());
    EXPECT_EQ(ErrorOf(Call("account/link-user", code())), EBackendError::LinkedToThisAccount);
    // LogIn creates a second account for this device. The token is kept so that the same device
    // can be moved to the first account below.
    const QByteArray device = Secrets::NewToken();
    EXPECT_EQ(ErrorOf(Call("account/link-user", code(), LogIn(device))), EBackendError::LinkedToOtherAccount);

    const BackendJson once = code();
    EXPECT_EQ(Call("login/user", once)["playerId"], player.id);
    EXPECT_EQ(ErrorOf(Call("login/user", once)), EBackendError::BadCredentials);
    // With force the device leaves the account that it made itself, and its next login reaches the
    // player's account.
    Call("account/link-device", {{"deviceId", device.toStdString()}, {"force", true}});
    EXPECT_EQ(LogIn(device).id, player.id);

    // Gathers every file in the folder, so that anything the database keeps beside its main file
    // is searched too.
    QByteArray stored;
    for (const QFileInfo& info : QDir(folder.path()).entryInfoList(QDir::Files)) {
        QFile file(info.filePath());
        // A file that could not be read would add nothing and let the search below pass unnoticed,
        // so the test stops here.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        stored += file.readAll();
    }
    for (const QByteArray& secret :
         {QByteArray("open sesame"), QByteArray(token.c_str()), device, player.session}) {
        EXPECT_FALSE(stored.contains(secret)) << secret.toStdString();
    }
}

TEST_F(BackendAccounts, AnUploadCountsWhenFinishedAndIsItsOwnersAlone) {
    const BackendJson file = {
        {"entityId", player.id}, {"entityType", "title_player_account"}, {"name", "../CloudSave"}};
    const Player stranger = LogIn();
    // The address is requested as the owner, whoever then sends the content. A stranger thus holds
    // a genuine address, and only the session can make the service refuse.
    const auto put = [&](const Player& who, const char* content) {
        const std::string address = Call("files/begin", file)["address"];
        return service.Handle({EMethod::Put, address.c_str(), who.session, content}, now).status;
    };
    const auto get = [&](const Player& who) {
        const std::string address = Call("files/list", file)["files"][0]["address"];
        return service.Handle({EMethod::Get, address.c_str(), who.session, {}}, now).body;
    };

    put(player, "first");
    Call("files/finish", file);
    put(player, "second");
    // The second upload is complete but not finished, so readers still get the first.
    EXPECT_EQ(get(player), "first");
    EXPECT_NE(put(stranger, "forged"), 200);
    // The stranger's put began a new upload in the owner's name, which displaced the pending
    // "second", and the forged content was refused. That leaves nothing to finish.
    EXPECT_EQ(ErrorOf(Call("files/finish", file)), EBackendError::NotFound);
    EXPECT_EQ(ErrorOf(Call("files/delete", file, stranger)), EBackendError::NotFound);
    EXPECT_NE(get(stranger), "first");
    put(player, "third");
    Call("files/finish", file);
    EXPECT_EQ(get(player), "third");
}

TEST_F(BackendAccounts, LeaderboardsCentreOnThePlayerAndTheWeeklyOneRestarts) {
    const auto rows = [&](const char* statistic, int count) {
        return Call("leaderboard", {{"statistic", statistic}, {"count", count}})["rows"];
    };
    for (int xp = 100; xp <= 700; xp += 100) {
        Call("statistics", {{"values", {{"XP", xp}, {"XP_AllPlayers", xp}}}}, LogIn());
    }
    // The player has no value yet, so a single row centred on them is empty, while a wide page
    // lists the seven others.
    EXPECT_TRUE(rows("XP", 1).empty());
    EXPECT_EQ(rows("XP", 100).size(), 7U);

    Call("statistics", {{"values", {{"XP", 300}, {"XP_AllPlayers", 300}}}});
    // Positions count from zero: 700, 600, 500 and 400 are ahead, which gives 4. The other player
    // with 300 comes after, since the fixture's player has the older account.
    EXPECT_EQ(rows("XP", 1)[0]["position"], 4);
    EXPECT_EQ(rows("XP", 3)[1]["playerId"], player.id);
    // A week on, "XP" has started again, while "XP_AllPlayers" keeps the seven others and the
    // player.
    now = now.addDays(7);
    EXPECT_TRUE(rows("XP", 100).empty());
    EXPECT_EQ(rows("XP_AllPlayers", 100).size(), 8U);
}

TEST_F(BackendAccounts, WrongPassphrasesForANameAreLimitedForAWhile) {
    Call("user/register", {{"name", "Ada"}, {"passphrase", "open sesame"}});
    Call("user/register", {{"name", "Bob"}, {"passphrase", "open sesame"}});
    const auto signIn = [&](const char* name, const char* passphrase) {
        return ErrorOf(Call("user/sign-in", {{"name", name}, {"passphrase", passphrase}}));
    };
    // The failures are made as "ada" and the refusal below is met as "Ada", so both spellings
    // share one count.
    for (int guess = 0; guess < SignInGuard::MAX_FAILURES; ++guess) {
        EXPECT_EQ(signIn("ada", "open barley"), EBackendError::BadCredentials);
    }
    // Even the right passphrase is refused now; otherwise a guesser could still learn that a guess
    // was correct.
    EXPECT_EQ(signIn("Ada", "open sesame"), EBackendError::ServiceBusy);
    EXPECT_EQ(signIn("Bob", "open sesame"), EBackendError(0)) << "other names are not held up";

    // Exactly the window's length is enough; not a second more is needed.
    now = now.addSecs(SignInGuard::WINDOW_SECONDS);
    EXPECT_EQ(signIn("Ada", "open sesame"), EBackendError(0));
    EXPECT_EQ(signIn("Ada", "open barley"), EBackendError::BadCredentials)
        << "a success starts the count anew";
}

TEST_F(BackendAccounts, ASignInWhoseNameIsRegisteredWhileItsHashIsMadeAsksForAnotherHash) {
    // The host hashes apart from the thread that answers everybody; no pass may hash where it runs.
    const BackendRequest signIn{BackendRequest::EMethod::Post,
                                "api/user/sign-in",
                                {},
                                ToBytes({{"name", "Ada"}, {"passphrase", "open sesame"}})};
    // Begin answers either with a finished reply or with a hash to be made elsewhere. At this
    // moment nobody is called Ada.
    BackendService::Begun begun = service.Begin(signIn, now);
    ASSERT_TRUE(std::holds_alternative<PassphraseHashing::Job>(begun));
    Call("user/register", {{"name", "Ada"}, {"passphrase", "open sesame"}});

    // The first Finish finds that Ada now exists and returns a second job; the next one replies.
    // The limit of two passes keeps a service that asks for ever more hashes from hanging the
    // test.
    for (int pass = 0; pass < 2 && std::holds_alternative<PassphraseHashing::Job>(begun); ++pass) {
        const auto job = std::get<PassphraseHashing::Job>(begun);
        begun = service.Finish(signIn, now, job, PassphraseHashing::Run(job));
        EXPECT_EQ(std::holds_alternative<PassphraseHashing::Job>(begun), pass == 0)
            << "the name's own salt is hashed apart as well";
    }
    ASSERT_TRUE(std::holds_alternative<BackendReply>(begun));
    EXPECT_TRUE(BackendJson::parse(std::get<BackendReply>(begun).body.toStdString()).contains("token"));
}

TEST_F(BackendAccounts, APositionCountsThePlayersAheadAcrossRangesOfValues) {
    // Values in ranges of their own, ranges shared with others, and a tie; the first of a tie is the older.
    const int values[] = {70'000, 5'000, 5'000, 5'003, 1'000, 301, 300, 255, 100, 0};
    std::vector<Player> players;
    for (const int value : values) {
        players.push_back(LogIn());
        Call("statistics", {{"values", {{"XP_AllPlayers", value}}}}, players.back());
    }
    // The expected positions come from comparing each pair of players. The first 5,000 has 70,000
    // and 5,003 ahead, so it stands at 2; the second also has the first ahead, so it stands at 3.
    std::vector<int> ahead(std::size(values));
    for (size_t player = 0; player < ahead.size(); ++player) {
        for (size_t other = 0; other < ahead.size(); ++other) {
            ahead[player] +=
                values[other] > values[player] || (values[other] == values[player] && other < player);
        }
        const BackendJson page =
            Call("leaderboard", {{"statistic", "XP_AllPlayers"}, {"count", 3}}, players[player]);
        // The row is searched for by id, because a player at the top or bottom has no neighbour on
        // one side and need not be in the middle.
        const auto own = std::ranges::find_if(
            page["rows"], [&](const BackendJson& row) { return row["playerId"] == players[player].id; });
        ASSERT_NE(own, page["rows"].end()) << values[player];
        EXPECT_EQ((*own)["position"], ahead[player]) << values[player];
    }
}
