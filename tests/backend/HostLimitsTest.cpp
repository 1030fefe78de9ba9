/*
 * Checks the quotas and paces that bound what an address or account can make the host store, and
 * that refused requests count toward them too. NewDevice gives a test an account at an address of
 * its choice, so that one test's counts do not mix with another's, and Backup runs the begin, PUT
 * and finish steps of storing a file. Tests of age, damage or an earlier schema change the
 * database while the host is down, and tests of contention hold its write lock or watch its
 * contents through a connection of their own. Where allowance comes back with time, the expected
 * counts leave some slack.
 */
#include <QThread>

#include "HostGuardsFixture.h"
#include "SectorFiles.h"
#include "backend/AccountOperations.h"
#include "backend/FileOperations.h"
#include "backend/RepeatedRequests.h"
#include "backend/SignInGuard.h"

/// What one address or account may make the service store, and what strangers may shut for others.
class HostLimits : public HostGuards {
protected:
    // The raw answer is kept beside the parsed values, so that a test can see why a log-in was
    // refused.
    struct Device {
        QByteArray session;
        std::string playerId;
        QByteArray answer;
    };

    /// A new device's log-in from `from`.
    Device NewDevice(const QHostAddress& from) const {
        // The device id is new in each call, so each successful log-in makes another account,
        // which counts against the address it comes from.
        const BackendJson login = {
            {"title", "starstead"}, {"deviceId", Secrets::NewToken().toStdString()}, {"create", true}};
        const auto socket = Connect(Post("login/device", login), from);
        const QByteArray answer = AnswerOf(*socket);
        const BackendJson body =
            BackendJson::parse(answer.mid(answer.indexOf("\r\n\r\n") + 4).toStdString(), nullptr, false);
        // An error's body has neither value, so both fall back to empty strings. An empty session
        // is how the tests recognise a refusal.
        return {QByteArray::fromStdString(body.value("session", "")), body.value("playerId", ""), answer};
    }
    /// Stores `bytes` as the device's file `name`, and answers the first error on the way.
    EBackendError Backup(const Device& device, const std::string& name, qint64 bytes) const {
        // The begin and finish steps name the file by the same three values; the upload between
        // them goes to the address that begin answers.
        const BackendJson file = {
            {"entityId", device.playerId}, {"entityType", "title_player_account"}, {"name", name}};
        const BackendJson begun = AskAs(device.session, "files/begin", file);
        if (ErrorOf(begun) != EBackendError(0)) {
            return ErrorOf(begun);
        }
        HttpTransport transport(m_Url);
        // The contents are a run of 'b', which the tests that download a backup compare against.
        auto put = transport.Send({BackendRequest::EMethod::Put, QString::fromStdString(begun["address"]),
                                   device.session, QByteArray(bytes, 'b')});
        transport.AwaitAnswers();
        const BackendReply reply = put.get();
        // A refused upload ends here with its own error, and finish is not asked.
        if (reply.status != 200) {
            return ErrorOf(BackendJson::parse(reply.body.toStdString()));
        }
        return ErrorOf(AskAs(device.session, "files/finish", file));
    }
};

TEST_F(HostLimits, NewAccountsAreLimitedByAddress) {
    const QHostAddress crowd("127.0.6.1");
    // Each log-in has to succeed up to the limit itself, so a limit that is one too strict fails
    // here and one too loose fails at the check after the loop.
    for (int account = 0; account < AccountOperations::MOST_NEW_ACCOUNTS_OF_SOURCE; ++account) {
        ASSERT_FALSE(NewDevice(crowd).session.isEmpty()) << account;
    }
    EXPECT_TRUE(NewDevice(crowd).answer.contains("\"ServiceBusy\""))
        << "one account more than the address may make";
    EXPECT_FALSE(NewDevice(QHostAddress("127.0.6.2")).session.isEmpty()) << "another address makes its own";
}

TEST_F(HostLimits, BackupsAreBoundedByAccountAndForTheServiceAndWritesByPace) {
    constexpr qint64 LARGEST = BackendRequest::MAX_BODY_BYTES;
    const Device player = NewDevice(QHostAddress("127.0.6.3"));
    const std::string names[] = {"a", "b", "c"};
    qint64 stored = 0;
    for (const std::string& name : names) {
        // Works out the expected result by adding up what was accepted. With room for two of the
        // largest files, "a" and "b" fit and "c" is refused, because a third would pass the
        // account's bound.
        const bool fits = stored + LARGEST <= FileOperations::MOST_BYTES_OF_ACCOUNT;
        EXPECT_EQ(Backup(player, name, LARGEST), fits ? EBackendError(0) : EBackendError::TooLarge) << name;
        stored += fits ? LARGEST : 0;
    }

    // The service may keep a little more than the player has stored.
    Kill();
    // The whole megabytes stored plus one: with 16 MB stored the service may keep 17. That leaves
    // room for the 1024 bytes below but not for another file of the largest size.
    Start({"--developer", "--backup-megabytes", QString::number(stored / 1024 / 1024 + 1)});
    // A new account with its own room still free, so its large file can only be refused for the
    // service's bound.
    const Device other = NewDevice(QHostAddress("127.0.6.4"));
    EXPECT_EQ(Backup(other, "a", 1024), EBackendError(0));
    EXPECT_EQ(Backup(other, "b", LARGEST), EBackendError::TooLarge) << "the service's room is used up";

    // Counts writes until the first refusal. The loop may go one past the burst, which is how a
    // missing pace would show.
    int written = 0;
    while (written <= FileOperations::WRITES_AT_ONCE &&
           ErrorOf(AskAs(other.session, "data/write", {{"values", {{"Key", "value"}}}})) ==
               EBackendError(0)) {
        ++written;
    }
    // Two were spent on the backup, and one may have come back meanwhile.
    EXPECT_LE(written, FileOperations::WRITES_AT_ONCE) << "the writes of one account have no pace";
    // The slack of four covers the two writes named above and what the refused backup may have
    // cost. A lower count would mean that the pace is tighter than stated.
    EXPECT_GE(written, FileOperations::WRITES_AT_ONCE - 4);
}

TEST_F(HostLimits, StrangersShutNeitherRegistrationsNorANewDeviceOfAPlayer) {
    ASSERT_EQ(ErrorOf(Ask("user/register", {{"name", "Ada"}, {"passphrase", "open sesame"}})),
              EBackendError(0));
    // These come from the fixture's own address, without a session, and use up the failures that
    // address has for Ada.
    for (int guess = 0; guess < SignInGuard::MAX_FAILURES; ++guess) {
        EXPECT_EQ(ErrorOf(AskAs({}, "user/sign-in", {{"name", "Ada"}, {"passphrase", "open barley"}})),
                  EBackendError::BadCredentials);
    }
    // Strangers elsewhere have made as many attempts in the last minute as all together once could.
    ChangeStore([](QSqlQuery& query) {
        // A row for everybody together, with 60 attempts and the present time. A host that still
        // obeyed such a count would refuse both requests below.
        ASSERT_TRUE(query.exec(QString("INSERT INTO sign_in_counts VALUES ('all', 60, %1)")
                                   .arg(QDateTime::currentSecsSinceEpoch())));
    });
    // Another address than the one that guessed, and no session known to Ada: what passes here is
    // the right passphrase from a device the service has not seen.
    const auto newDevice = Connect(Post("user/sign-in", {{"name", "Ada"}, {"passphrase", "open sesame"}}),
                                   QHostAddress("127.0.6.5"));
    EXPECT_TRUE(AnswerOf(*newDevice).startsWith("HTTP/1.1 200")) << "the player's new device signs in";
    // Registration is tried from a third address, so that neither the guesses nor the sign-in
    // before it count against it.
    const auto newcomer = Connect(Post("user/register", {{"name", "Bob"}, {"passphrase", "open sesame"}}),
                                  QHostAddress("127.0.6.6"));
    EXPECT_TRUE(AnswerOf(*newcomer).startsWith("HTTP/1.1 200")) << "a newcomer registers";
}

TEST_F(HostLimits, ARefusedRegistrationOfATakenNameIsCounted) {
    ASSERT_EQ(ErrorOf(Ask("user/register", {{"name", "Ada"}, {"passphrase", "open sesame"}})),
              EBackendError(0));
    int taken = 0;
    // The name is asked for in other letters, so it is taken but not spelled the same. The loop
    // stops at any other answer, and past the limit in case there is none.
    while (taken <= SignInGuard::MAX_FROM_SOURCE &&
           ErrorOf(Ask("user/register", {{"name", "ADA"}, {"passphrase", "open sesame"}})) ==
               EBackendError::NameTaken) {
        ++taken;
    }
    // Ada's own registration took the first of the address's attempts. With a limit of 20, that
    // leaves 19 answers of NameTaken before the next attempt is refused otherwise.
    EXPECT_EQ(taken, SignInGuard::MAX_FROM_SOURCE - 1) << "which names are taken is told without limit";
}

TEST_F(HostLimits, ASignInEndsAfterNinetyDaysUnused) {
    // Registers a name and answers its sign-in token, the one that user/code takes.
    const auto tokenOf = [&](const char* name) {
        return Ask("user/register", {{"name", name}, {"passphrase", "open sesame"}})["token"]
            .get<std::string>();
    };
    const std::string old = tokenOf("Ada");
    const std::string recent = tokenOf("Bob");
    ChangeStore([&](QSqlQuery& query) {
        query.prepare("UPDATE user_tokens SET used_at = ? WHERE token_hash = ?");
        // The ages lie a day to either side of the ninety days. Tokens are stored hashed, as
        // sessions are, so the row is found by the hash.
        for (const auto& [token, days] : {std::pair{old, 91}, std::pair{recent, 89}}) {
            query.addBindValue(QDateTime::currentSecsSinceEpoch() - days * 24 * 3600);
            query.addBindValue(Secrets::HashToken(QByteArray::fromStdString(token)));
            ASSERT_TRUE(query.exec());
        }
    });
    EXPECT_EQ(ErrorOf(Ask("user/code", {{"token", old}})), EBackendError::BadCredentials) << "91 days unused";
    EXPECT_EQ(ErrorOf(Ask("user/code", {{"token", recent}})), EBackendError(0)) << "89 days unused";
}

TEST_F(HostLimits, AShownNameIsCheckedAsASignInNameIs) {
    const Device other = NewDevice(QHostAddress("127.0.6.7"));
    ASSERT_EQ(ErrorOf(AskAs(other.session, "user/register",
                            {{"name", "Alice Walker"}, {"passphrase", "a passphrase"}})),
              EBackendError(0));
    // The other player now holds two names, "Alice Walker" to sign in and "Zed" as shown. The
    // cases below try to take either.
    ASSERT_EQ(ErrorOf(AskAs(other.session, "account/name", {{"name", "Zed"}})), EBackendError(0));
    const struct {
        const char* name;
        EBackendError error;
    } cases[] = {
        {"alice walker", EBackendError::NameTaken},
        {"ALlCE WALKER", EBackendError::NameTaken},  // a small l for a capital I
        {"𝐀𝐥𝐢𝐜𝐞 𝐖𝐚𝐥𝐤𝐞𝐫", EBackendError::NameTaken},  // mathematical bold
        {"ZED", EBackendError::NameTaken},           // another player's shown name
        {"Alice Walkers", EBackendError(0)},
    };
    // The one name that is accepted comes last, so the refusals before it are due to the other
    // player's names.
    for (const auto& [name, error] : cases) {
        EXPECT_EQ(ErrorOf(Ask("account/name", {{"name", name}})), error) << name;
    }
    // Only a refusal is asked for, whatever its error.
    EXPECT_NE(ErrorOf(Ask("user/register", {{"name", "ALlCE WALKER"}, {"passphrase", "a passphrase"}})),
              EBackendError(0))
        << "a look-alike of a sign-in name is refused at registration too";
}

TEST_F(HostLimits, ADamagedFileIsToldAtTheStartAndServesNothing) {
    // Everything is moved into the file itself first.
    ChangeStore([](QSqlQuery& query) { ASSERT_TRUE(query.exec("PRAGMA wal_checkpoint(TRUNCATE)")); });
    // ChangeStore has started the host again, so it has to be stopped once more before its file is
    // overwritten.
    Kill();
    {
        QFile file(m_Folder.filePath("host.db"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The damage covers bytes 4096 to 8191, so the file has to be longer than that: the write
        // then spoils contents that exist and does not merely extend the file.
        ASSERT_GT(file.size(), 8192);
        // The start of the file is left alone, so its SQLite header still reads as a database and
        // the damage lies further in.
        file.seek(4096);
        file.write(QByteArray(4096, '\x5a'));
    }
    // A log left beside the file could supply intact pages in place of the damaged ones.
    QFile::remove(m_Folder.filePath("host.db-wal"));
    QProcess damaged;
    // A process of the test's own, since this one is expected to end by itself. Port 0 lets the
    // system choose a free port.
    damaged.start(QCoreApplication::applicationDirPath() + "/starstead-backend",
                  {"--db", m_Folder.filePath("host.db"), "--port", "0"});
    ASSERT_TRUE(damaged.waitForFinished(10'000)) << "it started on a damaged file";
    EXPECT_NE(damaged.exitCode(), 0);
    // The message has to name the file, so that whoever starts the service can tell which one is
    // damaged.
    EXPECT_TRUE(damaged.readAllStandardError().contains("host.db"));
}

TEST_F(HostLimits, KeptAnswersArePaced) {
    int kept = 0;
    // Each request has an id of its own, so each leaves another answer to keep instead of
    // repeating an earlier one.
    while (kept <= RepeatedRequests::KEPT_AT_ONCE * 2 &&
           ErrorOf(Ask("function", {{"function", "AddPunchCardStamp"},
                                    {"requestId", "r" + std::to_string(kept)}})) == EBackendError(0)) {
        ++kept;
    }
    // One more may have come back for each second that this took.
    EXPECT_LT(kept, RepeatedRequests::KEPT_AT_ONCE * 2) << "an account keeps answers without limit";
    // The count has to reach the whole burst and stay below twice that, which leaves room for a
    // slow machine.
    EXPECT_GE(kept, RepeatedRequests::KEPT_AT_ONCE);
}

TEST_F(HostLimits, AScoreIsHeldToWhatTheServiceHasPaid) {
    // Asks for a single row among friends, which for this player is their own, and answers -1 if
    // there is none.
    const auto own = [&](const char* statistic) {
        const BackendJson rows =
            Ask("leaderboard", {{"statistic", statistic}, {"count", 1}, {"friendsOnly", true}})["rows"];
        return rows.empty() ? -1 : rows[0]["value"].get<qint64>();
    };
    // Claims far more than has been earned, the largest 32-bit signed number for experience. What
    // the board shows afterwards is therefore the ceiling the host applied.
    const auto post = [&] {
        Ask("statistics",
            {{"values", {{"XP", 2'147'483'647}, {"XP_AllPlayers", 2'147'483'647}, {"PlanetCount", 1000}}}});
    };
    post();
    EXPECT_EQ(own("XP"), 99) << "below level 2, which nothing has paid";
    EXPECT_EQ(own("PlanetCount"), 0);

    const SectorFiles::Planet planet = SectorFiles::PayingCellsAndOrbs();
    // From level 1 this claims the three levels 2, 3 and 4, which lifts the ceiling on experience
    // from 99 to 999.
    Function("OnPlayerLevelUp", {{"NewLevel", 4}, {"Count", 3}});
    // The event names the planet as "sector:id". This payment is what lets the planet count rise
    // from 0 to 1.
    Function("EnergyCellGainOnPlanetComplete", {{"Amount", 10},
                                                {"Info", "PlanetMission"},
                                                {"Event", std::to_string(planet.sector) + ":" + planet.id}});
    // The same claims as before. Only what has been paid in between can have changed the result.
    post();
    EXPECT_EQ(own("XP_AllPlayers"), 999) << "below level 5";
    EXPECT_EQ(own("PlanetCount"), 1);
}

TEST_F(HostLimits, AnEventPaysNoMoreThanAPlanetAndLevelsComeInOrder) {
    const auto grant = [&](const std::string& event, const char* kind) {
        return Function(
            "ItemGainOnPlanetComplete",
            {{"ItemType", kind}, {"Amount", 100}, {"Info", "PlanetMission"}, {"Event", event}})["value"];
    };
    // Planets of generated sectors, each of which may pay any of these.
    const std::string planet = SectorFiles::TemplatePlanets(0).at(0);
    // Another sector number makes another event, although the planet's id stays the same.
    const auto event = [&](int sector) { return std::to_string(100 + sector) + ":" + planet; };
    const char* kinds[] = {"TimeOrb", "XPBoost", "CashContainer", "UpgradeKitSmall"};
    int paid = 0;
    for (const char* kind : kinds) {
        // Counts the kinds that paid something. All four ask for the same event, so the last two
        // have to come away with nothing.
        paid += grant(event(0), kind)["granted"].get<int>() > 0 ? 1 : 0;
    }
    EXPECT_EQ(paid, 2) << "an event pays the two kinds of a planet";

    // The ceiling holds back planets, not kinds: two kinds of each planet, until the burst is spent.
    int planets = 1;
    // Goes on while both kinds of a planet are paid, and stops at the first refusal or at twenty
    // planets.
    while (planets < 20 && grant(event(planets), "TimeOrb")["success"] == true &&
           grant(event(planets), "XPBoost")["success"] == true) {
        ++planets;
    }
    EXPECT_LT(planets, 20);
    EXPECT_LE(planets, 5) << "the ceiling of planets' missions is counted by kind";

    // Level 100 straight from level 1 is paid from level 2 up, as fast as honest play gains experience.
    const int leap = Function("OnPlayerLevelUp", {{"NewLevel", 100}, {"Count", 1}})["value"]["granted"];
    EXPECT_GT(leap, 0);
    EXPECT_LT(leap, 99);
    // Level 2 was already paid as the first step of the leap, so claiming it afterwards must not
    // pay it twice.
    EXPECT_EQ(Function("OnPlayerLevelUp", {{"NewLevel", 2}, {"Count", 1}})["value"]["granted"], 0)
        << "level 2 came first";
}

TEST_F(HostLimits, RefusedWritesCountTowardTheAccountsPace) {
    HttpTransport transport(m_Url);
    // Uploads to an id that the test never began and answers the error, which may be for the
    // missing upload, for want of room or for the pace.
    const auto put = [&](const Device& device, const QByteArray& body) {
        auto answer = transport.Send({BackendRequest::EMethod::Put, "uploads/999999", device.session, body});
        transport.AwaitAnswers();
        return ErrorOf(BackendJson::parse(answer.get().body.toStdString()));
    };
    const struct {
        const char* what;
        std::function<EBackendError(const Device&, int)> refused;
        int atOnce;
    } floods[] = {
        {"uploads to no upload, and empty ones",
         [&](const Device& device, int attempt) {
             // Takes turns between a body of 1024 bytes and an empty one, so both kinds of refusal
             // draw on the same allowance.
             return put(device, attempt % 2 == 0 ? QByteArray(1024, 'b') : QByteArray());
         },
         10},
        {"writes of player data with an empty key",
         [&](const Device& device, int) {
             return ErrorOf(AskAs(device.session, "data/write", {{"values", {{"", "value"}}}}));
         },
         FileOperations::WRITES_AT_ONCE},
        {"uploads refused from their head for lack of room",
         [&](const Device& device, int attempt) {
             // Two uploads fill the account's room.
             if (attempt == 0) {
                 // Runs inside the first attempt, so that the player of this flood is the one
                 // whose room is filled. Those uploads take two of the ten, hence the 10 - 2
                 // below.
                 EXPECT_EQ(Backup(device, "a", BackendRequest::MAX_BODY_BYTES), EBackendError(0));
                 EXPECT_EQ(Backup(device, "b", BackendRequest::MAX_BODY_BYTES), EBackendError(0));
             }
             return put(device, QByteArray(1024, 'b'));
         },
         10 - 2},
    };
    int address = 10;
    for (const auto& flood : floods) {
        // A new account for each flood, at an address of its own, so no flood starts with an
        // allowance that another has spent.
        const Device player = NewDevice(QHostAddress(QString("127.0.6.%1").arg(++address)));
        int attempts = 0;
        // Three times the burst is enough to show a missing pace. An attempt answered with
        // TooManyUpdates is not counted.
        while (attempts < 3 * flood.atOnce &&
               flood.refused(player, attempts) != EBackendError::TooManyUpdates) {
            ++attempts;
        }
        // Two more may pass because allowance comes back while the flood runs: with a burst of 10,
        // up to 12 are accepted and 30 would mean no pace.
        EXPECT_LE(attempts, flood.atOnce + 2) << flood.what << " are paced as taken ones are";
    }
}

TEST_F(HostLimits, UploadsRefusedForRoomArePacedAtOnceWhileTheirCountWaitsForTheFile) {
    if (TestStore() != ETestStore::File) {
        GTEST_SKIP() << "another process holds the write lock of a file";
    }
    const Device player = NewDevice(QHostAddress("127.0.6.30"));
    // Two uploads fill the account's room and take two of its ten uploads at once.
    ASSERT_EQ(Backup(player, "a", BackendRequest::MAX_BODY_BYTES), EBackendError(0));
    // Both backups have to be stored before the lock is taken below, since they need to write to
    // the file.
    ASSERT_EQ(Backup(player, "b", BackendRequest::MAX_BODY_BYTES), EBackendError(0));
    constexpr int LEFT = 10 - 2;
    // Another process holds the file, so no count of a refusal reaches it while the flood lasts.
    const HeldFile held(m_Database);
    ASSERT_TRUE(held.isHeld);
    HttpTransport transport(m_Url);
    int refusedForRoom = 0;
    // The account is full, so a refusal for room is TooLarge and one for pace is TooManyUpdates.
    // The first answer that is not TooLarge ends the loop.
    for (int attempt = 0; attempt < 3 * LEFT; ++attempt) {
        auto answer = transport.Send({BackendRequest::EMethod::Put, "uploads/999999", player.session, "b"});
        transport.AwaitAnswers();
        const EBackendError error = ErrorOf(BackendJson::parse(answer.get().body.toStdString()));
        if (error != EBackendError::TooLarge) {
            EXPECT_EQ(error, EBackendError::TooManyUpdates);
            break;
        }
        ++refusedForRoom;
    }
    // Exactly eight, without slack: if refusals were paced only once their count was stored, they
    // would go on for all 24 attempts.
    EXPECT_EQ(refusedForRoom, LEFT) << "refusals are paced as they are answered, not once they are stored";
}

TEST_F(HostLimits, APlayersSmallWritesAndBackupAreAnsweredWhileAnotherStoresALargeBackup) {
    if (TestStore() != ETestStore::File) {
        GTEST_SKIP() << "a server's transactions hold its rows' contents, written by the writer in turn";
    }
    const Device uploader = NewDevice(QHostAddress("127.0.6.9"));
    // Builds the whole PUT as bytes, so that it can be sent over a socket that stays open while
    // other requests are timed.
    const auto putTo = [](const BackendJson& begun, const QByteArray& session, const QByteArray& content) {
        return "PUT /" + QByteArray::fromStdString(begun["address"]) +
               " HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + session +
               "\r\nContent-Length: " + QByteArray::number(content.size()) + "\r\n\r\n" + content;
    };
    const auto fileOf = [](const Device& device, const char* name) {
        return BackendJson{
            {"entityId", device.playerId}, {"entityType", "title_player_account"}, {"name", name}};
    };
    const BackendJson file = fileOf(uploader, "large");
    const QByteArray content(BackendRequest::MAX_BODY_BYTES, 'b');
    // Of the small requests' longest time to the large backup's: in a busy machine's outlier the disk itself
    // holds everything up, so the middle of five is held to the bounds.
    std::vector<double> writesShare;
    std::vector<double> backupsShare;
    // The small backup is sent once the large one's first piece is on the disk, where the contents are kept.
    QSqlDatabase probe = QSqlDatabase::addDatabase("QSQLITE", "probe");
    probe.setDatabaseName(m_Database + ".contents");
    probe.setConnectOptions("QSQLITE_OPEN_READONLY");
    const bool isProbed = probe.open();
    // The highest id among the stored contents, or 0 if it cannot be read. A rise above the value
    // noted before an upload means that the host has begun to store it.
    const auto newest = [&] {
        QSqlQuery query(probe);
        return isProbed && query.exec("SELECT coalesce(max(id), 0) FROM contents") && query.next()
                   ? query.value(0).toLongLong()
                   : 0;
    };
    constexpr int UPLOADS = 5;
    for (int upload = 0; upload < UPLOADS; ++upload) {
        // A new player in each round starts with a full allowance, so the many small writes of
        // earlier rounds do not slow this one.
        const Device player = NewDevice(QHostAddress("127.0.6.10"));
        // First the player's own backup of a game's size, then writes of player data.
        const BackendJson own = AskAs(player.session, "files/begin", fileOf(player, "own"));
        ASSERT_EQ(ErrorOf(own), EBackendError(0));
        // Both small requests are built beforehand, so that their timing covers sending and
        // answering only.
        const QByteArray backup = putTo(own, player.session, QByteArray(64 * 1024, 'o'));
        const QByteArray write = Post("data/write", {{"values", {{"k", "v"}}}}, player.session);
        const BackendJson begun = AskAs(uploader.session, "files/begin", file);
        ASSERT_EQ(ErrorOf(begun), EBackendError(0));
        // Noted before the large upload is sent, so that its contents can be told from earlier
        // ones.
        const qint64 before = newest();
        const auto put = Connect(putTo(begun, uploader.session, content));
        // The clock starts after the last byte has left this side, so the time measured is mostly
        // the host's storing and not the sending.
        while (put->bytesToWrite() > 0) {
            put->waitForBytesWritten(1000);
        }
        QElapsedTimer sent;
        sent.start();
        QByteArray putAnswer;
        qint64 backedUp = -1;
        qint64 longestWrite = 0;
        int writes = 0;
        // One small request after another until the large backup is answered, each timed.
        while (sent.elapsed() < 15'000 && !putAnswer.contains("}")) {
            // The backup goes out once in each round, as long as backedUp is still -1, and the
            // other turns send a write. Without a probe it goes first.
            const bool isBackup = backedUp < 0 && (!isProbed || newest() > before);
            // The time taken lands in one of two places: the backup's as it is, a write's only if
            // it is longer than the longest so far.
            const qint64 asked = sent.elapsed();
            const auto small = Connect(isBackup ? backup : write);
            ASSERT_TRUE(AnswerOf(*small).startsWith("HTTP/1.1 200")) << isBackup;
            (isBackup ? backedUp : longestWrite) =
                std::max(isBackup ? 0 : longestWrite, sent.elapsed() - asked);
            writes += isBackup ? 0 : 1;
            put->waitForReadyRead(0);
            putAnswer += put->readAll();
        }
        const qint64 stored = sent.elapsed();
        ASSERT_TRUE(putAnswer.startsWith("HTTP/1.1 200")) << putAnswer.toStdString();
        std::printf(
            "upload %d: stored in %lld ms; the small backup %lld ms, %d writes, the longest %lld ms\n",
            upload, static_cast<long long>(stored), static_cast<long long>(backedUp), writes,
            static_cast<long long>(longestWrite));
        // A longest write of 90 ms beside a large backup stored in 900 ms gives 0.1. Shares
        // instead of milliseconds keep the bounds the same on slow and fast disks.
        writesShare.push_back(static_cast<double>(longestWrite) / static_cast<double>(stored));
        backupsShare.push_back(static_cast<double>(backedUp) / static_cast<double>(stored));
        ASSERT_EQ(ErrorOf(AskAs(uploader.session, "files/finish", file)), EBackendError(0));
    }
    // Qt wants no handle to a connection left when it is removed, so this one is let go first.
    probe = QSqlDatabase();
    QSqlDatabase::removeDatabase("probe");
    std::ranges::sort(writesShare);
    std::ranges::sort(backupsShare);
    // Index 2 of the five sorted shares is their median, so up to two slow rounds do not fail the
    // test.
    EXPECT_LT(writesShare[UPLOADS / 2], 1.0 / 3)
        << "small writes waited for most of the large backup's storing";
    // It syncs twice, as the large one does nine times, and waits for a piece of the large one at most.
    EXPECT_LT(backupsShare[UPLOADS / 2], 1.0 / 2) << "the small backup waited for the large one's storing";
}

TEST_F(HostLimits, AnUploadKilledBeforeItsRowIsCommittedLeavesNothingHalfStoredAndTheRoomAsItWas) {
    if (TestStore() != ETestStore::File) {
        GTEST_SKIP() << "a server's rows hold their contents, committed with them";
    }
    const Device player = NewDevice(QHostAddress("127.0.6.40"));
    constexpr qint64 KEPT_BYTES = 2 * 1024 * 1024;
    ASSERT_EQ(Backup(player, "kept", KEPT_BYTES), EBackendError(0));
    const BackendJson large = {
        {"entityId", player.playerId}, {"entityType", "title_player_account"}, {"name", "large"}};
    const QByteArray content(BackendRequest::MAX_BODY_BYTES, 'l');
    QSqlDatabase probe = QSqlDatabase::addDatabase("QSQLITE", "probe");
    probe.setDatabaseName(m_Database + ".contents");
    probe.setConnectOptions("QSQLITE_OPEN_READONLY");
    // Runs a query on the contents file and answers its first value as a number. The probe has to
    // be open.
    const auto first = [&](const char* sql) {
        QSqlQuery query(probe);
        EXPECT_TRUE(query.exec(sql) && query.next()) << sql;
        return query.value(0).toLongLong();
    };

    const struct {
        const char* when;
        qint64 pieces;  ///< of the upload's contents on the disk at the kill
    } stops[] = {
        {"while its contents are written", 3},
        {"once its contents are on the disk, before its row names them",
         BackendRequest::MAX_BODY_BYTES / (1024 * 1024)},
    };
    for (const auto& stop : stops) {
        // Each sync takes 200 ms, so that the kill comes in the stretch it aims at.
        Kill();
        QProcessEnvironment slow = QProcessEnvironment::systemEnvironment();
        slow.insert("LD_PRELOAD", QCoreApplication::applicationDirPath() + "/libstarstead-slow-sync.so");
        slow.insert("STARSTEAD_SYNC_DELAY_MS", "200");
        // The environment takes effect when the process starts, so it is set between Kill and
        // Start.
        m_Process.setProcessEnvironment(slow);
        Start();
        const BackendJson begun = AskAs(player.session, "files/begin", large);
        ASSERT_EQ(ErrorOf(begun), EBackendError(0));
        const auto put =
            Connect("PUT /" + QByteArray::fromStdString(begun["address"]) +
                    " HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + player.session +
                    "\r\nContent-Length: " + QByteArray::number(content.size()) + "\r\n\r\n" + content);
        while (put->bytesToWrite() > 0) {
            put->waitForBytesWritten(1000);
        }
        ASSERT_TRUE(probe.open());
        QElapsedTimer waited;
        waited.start();
        // Until the upload's contents appear, the newest are those of the kept backup, whose 2 MB
        // make two pieces. That is fewer than either round waits for, so they cannot end the wait
        // early.
        while (waited.elapsed() < 30'000 &&
               first("SELECT count(*) FROM pieces WHERE content = (SELECT max(id) FROM contents)") <
                   stop.pieces) {
            // A short pause compared with the 200 ms of a sync, so the kill follows soon after the
            // awaited piece.
            QThread::msleep(2);
        }
        Kill();
        put->waitForReadyRead(0);
        // An answer would have promised that the upload was stored, and then losing it would be
        // wrong.
        EXPECT_TRUE(put->readAll().isEmpty()) << stop.when << ": answered before the kill";

        // The host starts at its normal speed again, so the checks below are not held up by slow
        // syncs.
        m_Process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        Start();
        EXPECT_EQ(ErrorOf(AskAs(player.session, "files/finish", large)), EBackendError::NotFound)
            << stop.when << ": the upload's row was stored, so the kill came too late";
        const BackendJson files = AskAs(player.session, "files/list", large)["files"];
        ASSERT_EQ(files.size(), 1U) << stop.when;
        HttpTransport transport(m_Url);
        auto download = transport.Send(
            {BackendRequest::EMethod::Get, QString::fromStdString(files[0]["address"]), player.session, {}});
        transport.AwaitAnswers();
        EXPECT_EQ(download.get().body, QByteArray(KEPT_BYTES, 'b')) << stop.when;
        // The pieces that had reached the disk have to be gone after the restart, leaving the
        // contents of the kept backup and its 2 MB.
        EXPECT_EQ(first("SELECT count(*) FROM contents"), 1) << stop.when << ": contents left over";
        EXPECT_EQ(first("SELECT sum(length(bytes)) FROM pieces"), KEPT_BYTES) << stop.when;
        probe.close();
        {
            // Looks at the main database this time, where the total for the whole service is kept.
            // The inner block ends the handle before the connection is removed.
            QSqlDatabase service = QSqlDatabase::addDatabase("QSQLITE", "service");
            service.setDatabaseName(m_Database);
            service.setConnectOptions("QSQLITE_OPEN_READONLY");
            ASSERT_TRUE(service.open());
            QSqlQuery total(service);
            ASSERT_TRUE(total.exec("SELECT amount FROM totals WHERE name = 'file_bytes'") && total.next());
            EXPECT_EQ(total.value(0).toLongLong(), KEPT_BYTES) << stop.when << ": the service's room";
        }
        QSqlDatabase::removeDatabase("service");
        // The account's room: 2 MB kept and two 8 MB uploads' worth free but for those 2 MB.
        EXPECT_EQ(Backup(player, "large", BackendRequest::MAX_BODY_BYTES), EBackendError(0)) << stop.when;
        // The kept 2 MB and the 8 MB just stored make 10 of 16 MB, so another 8 would come to 18.
        // Room still taken up by the killed upload would have refused the one before.
        EXPECT_EQ(Backup(player, "more", BackendRequest::MAX_BODY_BYTES), EBackendError::TooLarge)
            << stop.when;
        // Puts things back for the next round, which again expects the kept backup alone.
        ASSERT_TRUE(AskAs(player.session, "files/delete", large).empty());
    }
    probe = QSqlDatabase();
    QSqlDatabase::removeDatabase("probe");
}

TEST_F(HostLimits, AnEarlierServersBackupsAreServedAndCountInTheAccountsRoom) {
    if (TestStore() == ETestStore::File) {
        GTEST_SKIP() << "an earlier file's backups are moved apart, as StoredFiles shows";
    }
    const Device player = NewDevice(QHostAddress("127.0.6.41"));
    constexpr qint64 KEPT_BYTES = 3 * 1024 * 1024;
    // Stored the present way first, so that the change of tables below has a row to work on.
    ASSERT_EQ(Backup(player, "kept", KEPT_BYTES), EBackendError(0));
    // The tables as a server of the version before keeps them: contents in the rows, and no sizes.
    ChangeStore([](QSqlQuery& query) {
        // The columns for contents and sizes kept apart are dropped, and the total goes with them.
        // Making content mandatory succeeds only if the stored rows hold their contents.
        for (const char* statement :
             {"ALTER TABLE files DROP COLUMN content_id", "ALTER TABLE files DROP COLUMN size",
              "ALTER TABLE files ALTER COLUMN content SET NOT NULL",
              "ALTER TABLE uploads DROP COLUMN content_id", "ALTER TABLE uploads DROP COLUMN size",
              "DELETE FROM totals WHERE name = 'file_bytes'"}) {
            ASSERT_TRUE(query.exec(statement)) << statement;
        }
    });
    const BackendJson files =
        AskAs(player.session, "files/list",
              {{"entityId", player.playerId}, {"entityType", "title_player_account"}})["files"];
    // ChangeStore has started the host on the older tables, so the file being listed shows that it
    // could read them.
    ASSERT_EQ(files.size(), 1U);
    HttpTransport transport(m_Url);
    auto download = transport.Send(
        {BackendRequest::EMethod::Get, QString::fromStdString(files[0]["address"]), player.session, {}});
    transport.AwaitAnswers();
    EXPECT_EQ(download.get().body, QByteArray(KEPT_BYTES, 'b'));
    EXPECT_EQ(Backup(player, "large", BackendRequest::MAX_BODY_BYTES), EBackendError(0));
    // The earlier 3 MB and the 8 just stored make 11 of 16 MB, and another 8 would come to 19. If
    // the earlier backup counted for nothing, 16 would just fit and this would be accepted.
    EXPECT_EQ(Backup(player, "more", BackendRequest::MAX_BODY_BYTES), EBackendError::TooLarge)
        << "the backup of before counts in the account's room";
}
