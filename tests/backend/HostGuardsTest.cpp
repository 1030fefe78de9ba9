/*
 * Runs the host on loopback and checks that malformed, unfinished, repeated or too many requests
 * neither hold up nor shut out other players. Requests go out three ways: Ask and AskAs block for
 * a parsed answer, Connect writes raw bytes and leaves its socket open so that requests overlap,
 * and HttpClient::Send answers through an event loop. ChangeStore and StartWithSlowSyncs stop the
 * host and start it again, so whatever must survive them has to be in the database. Tests that
 * need several clients bind their sockets to different loopback addresses. Several tests assert on
 * elapsed time, so their waits are part of what is checked.
 */
#include <QThread>
#include <QTimer>

#include "HostGuardsFixture.h"
#include "backend/BackendHost.h"
#include "backend/HttpFront.h"
#include "backend/SignInGuard.h"

TEST_F(HostGuards, TheSessionTravelsOnlyAsBearerAndAToken) {
    // The token is a valid one in these headers, and what differs is the form around it: another
    // scheme, two spaces, a trailing word, no scheme, an unknown scheme and a lower-case one.
    for (const QByteArray& header :
         {"Basic " + m_Session, "Bearer  " + m_Session, "Bearer " + m_Session + " x", m_Session,
          "x " + m_Session, "bearer " + m_Session}) {
        EXPECT_NE(StatusWithHeader(header), 200) << header.constData();
    }
    // The same token and request succeed in the exact form, which shows that the refusals above
    // came from the header and not from an ended session.
    EXPECT_EQ(StatusWithHeader("Bearer " + m_Session), 200);
}

TEST_F(HostGuards, OnlyTheAnswersOfChangesAreKeptForTheirRepetition) {
    // The request id stays the same from call to call, so a kept answer would show the old balance
    // again.
    const auto cellsOfRead = [&] {
        return Ask("inventory", {{"requestId", "read"}})["balances"]["EC"].get<int>();
    };
    // Both calls carry the id "spend", so the second has to return the first one's answer without
    // spending again: the balance goes from 10 to 9, not to 8.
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
    RegisterOnThisDevice("Ada", "open sesame");

    // A session of its own, which has not been linked to Ada. The one that has is m_Session, by
    // RegisterOnThisDevice.
    const QByteArray stranger = LogIn();
    // The name was registered as "Ada" and is sent as "ADA", so failures have to be counted for
    // the name whatever its case.
    const auto signIn = [&](const QByteArray& session, const char* passphrase) {
        return ErrorOf(AskAs(session, "user/sign-in", {{"name", "ADA"}, {"passphrase", passphrase}}));
    };
    // These guesses use up the name's failures for the stranger. From then on even the right
    // passphrase is answered with ServiceBusy, so the answer no longer tells a right guess from a
    // wrong one.
    for (int guess = 0; guess < SignInGuard::MAX_FAILURES; ++guess) {
        EXPECT_EQ(signIn(stranger, "open barley"), EBackendError::BadCredentials);
    }
    EXPECT_EQ(signIn(stranger, "open sesame"), EBackendError::ServiceBusy);
    EXPECT_EQ(signIn({}, "open sesame"), EBackendError::ServiceBusy) << "nor without a session";
    // Another name is still checked from the same address, so it was Ada's count that refused the
    // attempts above and not the address's.
    EXPECT_EQ(ErrorOf(AskAs({}, "user/sign-in", {{"name", "Nobody"}, {"passphrase", "open sesame"}})),
              EBackendError::BadCredentials);

    // Strangers who share the player's address (all of these come from 127.0.0.1) have used up its attempts.
    ChangeStore([](QSqlQuery& query) {
        // The counts are raised in the table instead of by sending that many attempts. ChangeStore
        // starts the host again afterwards, so the checks below also depend on the counts being
        // read back from the database.
        ASSERT_TRUE(query.exec(QString("UPDATE sign_in_counts SET count = %1 WHERE key LIKE 'source:%'")
                                   .arg(SignInGuard::MAX_FROM_SOURCE)));
    });
    EXPECT_EQ(signIn(stranger, "open sesame"), EBackendError::ServiceBusy) << "the count outlasts a restart";
    EXPECT_EQ(ErrorOf(AskAs(stranger, "user/sign-in", {{"name", "Bob"}, {"passphrase", "open sesame"}})),
              EBackendError::ServiceBusy)
        << "the address's attempts are used up";
    // Comes last because by now both counts stand against it, the name's and the address's. The
    // linked session has to pass both.
    EXPECT_EQ(signIn(m_Session, "open sesame"), EBackendError(0)) << "the player's own device signs in";
}

TEST_F(HostGuards, ANameIsMadeOfVisibleCharactersAndLooksLikeNoTakenOne) {
    // Answers error 0 for a name that was registered, so a case that passes leaves its name taken
    // for the cases after it.
    const auto registered = [&](const std::u16string& name) {
        return ErrorOf(Ask("user/register", {{"name", QString::fromStdU16String(name).toStdString()},
                                             {"passphrase", "a passphrase"}}));
    };
    // Has to be registered before the cases run, since the two NameTaken cases collide with it.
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
    // The one name here that registers comes last, so the other cases are judged against "poe" and
    // not against each other.
    for (const auto& [name, error] : cases) {
        EXPECT_EQ(registered(name), error) << QString::fromStdU16String(name).toStdString();
    }
}

TEST_F(HostGuards, UnfinishedRequestsAreHungUpOnBeyondTheirShareAndOthersAreServed) {
    // Sent in full, sixteen times 6 MB would come to 96 MB, one and a half times the shared limit,
    // so about a third of the peers cannot fit.
    constexpr int PEERS = 16;
    constexpr qint64 SENT =
        6'000'000;  // of 8 MB announced; sixteen of these pass what all may hold at once by half
    std::vector<std::unique_ptr<QTcpSocket>> peers;
    for (int peer = 0; peer < PEERS; ++peer) {
        auto& socket = peers.emplace_back(std::make_unique<QTcpSocket>());
        socket->connectToHost(m_Url.host(), static_cast<quint16>(m_Url.port()));
        ASSERT_TRUE(socket->waitForConnected());
        // An upload, which may be as large as that.
        socket->write("PUT /uploads/1 HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + m_Session +
                      "\r\nContent-Length: 8000000\r\n\r\n");
        socket->write(QByteArray(SENT, ' '));
        // Ends at a hang-up as well as once everything is written, because the host may close the
        // connection while part of the body is still queued here.
        while (socket->bytesToWrite() > 0 && socket->state() == QAbstractSocket::ConnectedState) {
            socket->waitForBytesWritten(100);
        }
    }
    // The uploads are unfinished at this point: 8,000,000 bytes were announced and at most
    // 6,000,000 sent, so the host is still holding what it took in.
    EXPECT_TRUE(Ask("time").contains("time")) << "the service answers others meanwhile";
    // A socket's state changes when Qt handles its events, and no event loop runs here. Waiting on
    // each one lets it notice a hang-up that has already happened.
    for (auto& socket : peers) {
        socket->waitForDisconnected(200);
    }
    const auto hungUp = std::ranges::count_if(
        peers, [](const auto& socket) { return socket->state() != QAbstractSocket::ConnectedState; });
    // The lower bound is loose, since how many are closed depends on how much had arrived when the
    // limit was reached. The upper bound fails a host that drops everybody once the limit is
    // passed.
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
    // Send returns before the answer comes, so the four sign-ins are under way together once the
    // loop runs.
    for (int attempt = 0; attempt < SIGN_INS; ++attempt) {
        HttpClient::Send({"POST", m_Url.resolved(QUrl("/api/user/sign-in")), {}, signIn}, &loop,
                         [&](const HttpResponse&) {
                             // The loop ends with the last sign-in, whether or not the status has
                             // come. In that case answeredBeforeStatus is still empty and the
                             // assertion below the loop fails.
                             if (++signInsAnswered == SIGN_INS) {
                                 loop.quit();
                             }
                         });
    }
    // The delay gives the sign-ins time to reach the host, so that the status request arrives
    // while passphrases are being hashed.
    QTimer::singleShot(100, &loop, [&] {
        // Notes how many sign-ins had been answered when the status came: 1 of 4 passes, while 4
        // would mean that it had queued behind them.
        HttpClient::Send({"GET", m_Url.resolved(QUrl("/status"))}, &loop,
                         [&](const HttpResponse&) { answeredBeforeStatus = signInsAnswered; });
    });
    loop.exec();
    ASSERT_TRUE(answeredBeforeStatus.has_value());
    EXPECT_LT(*answeredBeforeStatus, SIGN_INS) << "the status waited for every hash";
}

TEST_F(HostGuards, ARequestStillArrivingAfterTwentySecondsIsHungUpOn) {
    // The head announces 100 bytes and the loop below sends at most 20, so the request cannot
    // become complete and be answered.
    const auto slow = Connect("POST /api/time HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + m_Session +
                              "\r\nContent-Length: 100\r\n\r\n");
    QElapsedTimer sent;
    sent.start();
    std::optional<double> hungUp;
    // One byte about every two seconds keeps the connection from falling silent. A limit on
    // silence alone would therefore not end it; the age of the whole request has to. Twenty drops
    // allow some 40 s, twice the limit.
    for (int drop = 0; drop < 20 && !hungUp; ++drop) {
        slow->write(" ");
        slow->waitForBytesWritten();
        // Also paces the loop: it waits out the two seconds unless the host hangs up sooner.
        hungUp = SecondsToHangUp(*slow, 2);
    }
    ASSERT_TRUE(hungUp.has_value()) << "still connected after " << sent.elapsed() << " ms";
    // The clock started after the head was sent, so it may read a little less than the host's own
    // 20 s. Two seconds are allowed for that.
    EXPECT_GE(sent.elapsed(), 18'000) << "hung up before its time";
    EXPECT_TRUE(Ask("time").contains("time"));
}

TEST_F(HostGuards, AConnectionSilentForAMinuteIsHungUpOn) {
    // One connection sends nothing and the other completes a request and then falls silent, so
    // both kinds of idleness are covered.
    const auto silent = Connect();
    const auto answered = Connect(Post("status", {}));
    // Together with the next check this places the hang-up between 50 and 70 s, around the minute
    // that is meant.
    EXPECT_FALSE(SecondsToHangUp(*silent, 50).has_value()) << "hung up before its time";
    EXPECT_TRUE(SecondsToHangUp(*silent, 20).has_value()) << "still connected after 70 s";
    // It was opened right after the silent one, so its minute has passed too by now. The wait also
    // reads away the answer that is still lying in the socket.
    EXPECT_TRUE(SecondsToHangUp(*answered, 1).has_value()) << "the answered one too";
}

TEST_F(HostGuards, ConnectionsBeyondTheCapAreHungUpOnAtOnceAndServedOnceOthersClose) {
    // From as many addresses as the cap needs, since one address may hold only its share.
    constexpr int ADDRESSES = HttpFront::MAX_CONNECTIONS / HttpFront::MAX_CONNECTIONS_OF_ADDRESS;
    // Keeps the sockets alive, since destroying one closes its connection and frees its place.
    std::vector<std::unique_ptr<QTcpSocket>> open;
    // The division has to come out even: a cap that is no multiple of an address's share would
    // leave places free here, and the connection beyond would be kept.
    for (int address = 0; address < ADDRESSES; ++address) {
        for (int connection = 0; connection < HttpFront::MAX_CONNECTIONS_OF_ADDRESS; ++connection) {
            open.push_back(Connect({}, QHostAddress(QString("127.0.1.%1").arg(address + 1))));
        }
    }
    // This address holds no other connection, so it is the cap for everybody that refuses it and
    // not an address's share.
    const auto beyond = Connect({}, QHostAddress("127.0.2.1"));
    EXPECT_TRUE(SecondsToHangUp(*beyond, 5).has_value()) << "one more than the cap is kept";
    for (int closed = 0; closed < 8; ++closed) {
        open.back()->disconnectFromHost();
        open.back()->waitForDisconnected(1000);
        open.pop_back();
    }
    // The host has to notice the closed connections before their places are free, so the next
    // request is not sent at once.
    QThread::msleep(500);
    EXPECT_TRUE(Ask("time").contains("time")) << "a closed connection makes room";
}

TEST_F(HostGuards, AnUnknownNameTakesAsLongToRefuseAsAWrongPassphrase) {
    // Timed in turns, and compared by median within a factor of two: a refusal without a hash takes a
    // thousandth of one with it, however busy the machine.
    Ask("user/register", {{"name", "Ada"}, {"passphrase", "open sesame"}});
    std::vector<double> known;
    std::vector<double> unknown;
    // Known and unknown names alternate, so a slow stretch of the machine falls on both. Ada
    // gathers four failures, which has to stay within what the guard allows, or the answer would
    // be ServiceBusy.
    for (int turn = 0; turn < 4; ++turn) {
        for (auto* times : {&known, &unknown}) {
            // An unknown name is a new one in each turn, so none of them gathers failures.
            const std::string name = times == &known ? "Ada" : "Nobody " + std::to_string(turn);
            QElapsedTimer timer;
            timer.start();
            EXPECT_EQ(ErrorOf(AskAs({}, "user/sign-in", {{"name", name}, {"passphrase", "open barley"}})),
                      EBackendError::BadCredentials);
            times->push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    }
    // Holds for exactly four times, as many as there are turns. It sorts its own copy and takes
    // the mean of the middle two: 90, 100, 110 and 400 ms give 105, so a single outlier does not
    // count.
    const auto median = [](std::vector<double> times) {
        std::ranges::sort(times);
        return (times[1] + times[2]) / 2;
    };
    // If the known name's median is 100 ms, the unknown one's has to lie between 50 and 200 ms.
    EXPECT_GT(median(unknown), median(known) / 2) << "an unknown name is refused sooner";
    EXPECT_LT(median(unknown), median(known) * 2);
}

TEST_F(HostGuards, OneAddressGuessingKeepsNoOtherWaitingForItsHash) {
    Ask("user/register", {{"name", "Ada"}, {"passphrase", "open sesame"}});
    Ask("user/register", {{"name", "Bob"}, {"passphrase", "open sesame"}});
    std::vector<std::unique_ptr<QTcpSocket>> guesses;
    for (int guess = 0; guess < 18; ++guess) {
        guesses.push_back(Connect(Post("user/sign-in", {{"name", "Ada"}, {"passphrase", "open barley"}})));
    }
    QThread::msleep(300);
    // Both the name and the address differ from the guesses', so neither count stands against this
    // sign-in. What could delay it is the queue of hashes.
    const auto player = Connect(Post("user/sign-in", {{"name", "Bob"}, {"passphrase", "open sesame"}}),
                                QHostAddress("127.0.0.2"));
    const QByteArray answer = AnswerOf(*player);
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.constData();
}

TEST_F(HostGuards, ADeviceKnownToItsNameSignsInWhileStrangersFillEveryPlaceForAHash) {
    RegisterOnThisDevice("Ada", "open sesame");
    // Strangers at many addresses, the player's own among them, guess at names that need hashing too.
    std::vector<std::unique_ptr<QTcpSocket>> guesses;
    // With a share of two, the loops send four guesses more than there are waiting places. The
    // names all differ, so no name's failure count refuses a guess before it asks for a place.
    for (int address = 1; address <= BackendHost::MAX_WAITING_HASHES / 2 + 2; ++address) {
        for (int guess = 0; guess < BackendHost::MAX_WAITING_HASHES_OF_SOURCE; ++guess) {
            const std::string name = "Nobody " + std::to_string(address) + "." + std::to_string(guess);
            guesses.push_back(Connect(Post("user/sign-in", {{"name", name}, {"passphrase", "open barley"}}),
                                      QHostAddress(QString("127.0.0.%1").arg(address))));
        }
    }
    // Long enough for the guesses to arrive and short enough that few are hashed. A longer wait
    // would free places and let the stranger below in.
    QThread::msleep(150);
    // Name and passphrase are right, so the refusal can only be for want of a place. The address
    // must stay outside the range of the loop above.
    const auto stranger = Connect(Post("user/sign-in", {{"name", "Ada"}, {"passphrase", "open sesame"}}),
                                  QHostAddress("127.0.0.99"));
    EXPECT_TRUE(AnswerOf(*stranger).contains("\"ServiceBusy\"")) << "strangers' places are all taken";

    const auto player =
        Connect(Post("user/sign-in", {{"name", "Ada"}, {"passphrase", "open sesame"}}, m_Session));
    const QByteArray answer = AnswerOf(*player);
    EXPECT_TRUE(answer.startsWith("HTTP/1.1 200")) << answer.constData();
    // Counts the guesses that had been hashed and refused by the time the player was answered. The
    // zero wait takes in what has arrived, and peek leaves it in the socket.
    const auto hashed = std::ranges::count_if(guesses, [](const std::unique_ptr<QTcpSocket>& guess) {
        guess->waitForReadyRead(0);
        return guess->peek(64).startsWith("HTTP/1.1 403");
    });
    EXPECT_LT(hashed, BackendHost::MAX_WAITING_HASHES / 2) << "the player waited for the strangers' hashes";
}

TEST_F(HostGuards, AReadTellsOnlyWhatHasReachedTheDiskAndWaitsForNoSync) {
    // Each sync of the journal takes 1.5 s, as on a disk that is very busy.
    StartWithSlowSyncs(1500);
    // One device with two sessions, as two installations of one player would have.
    const BackendJson device = {
        {"title", "starstead"}, {"deviceId", Secrets::NewToken().toStdString()}, {"create", true}};
    // Both log-ins use one device id, so the two sessions belong to the same player and see the
    // same balance. They are made after the restart with slow syncs.
    const QByteArray writer = QByteArray::fromStdString(Ask("login/device", device)["session"]);
    const QByteArray reader = QByteArray::fromStdString(Ask("login/device", device)["session"]);
    m_Session = reader;
    const qint64 before = Cells();

    // Returns the open connection without waiting, so that the test can look at whether the answer
    // has come while the sync is still going on.
    const auto grant = [&](int cells) {
        return Connect(
            Post("function", {{"function", "DEBUG_Grant"}, {"parameters", {{"Amount", cells}}}}, writer));
    };
    // Skips the HTTP head, up to and including the blank line of four characters, and parses the
    // rest.
    const auto cellsOf = [](const QByteArray& answer) {
        return BackendJson::parse(answer.mid(answer.indexOf("\r\n\r\n") + 4).toStdString())["balances"]["EC"];
    };
    const auto read = [&] { return Connect(Post("inventory", BackendJson::object(), reader)); };

    const auto first = grant(1000);
    // Both come while the first grant's journal is synced, which holds up no answer but its own.
    QThread::msleep(300);
    const auto second = grant(100);
    // The connection that read returns lives until the end of this statement, so it stays open
    // while AnswerOf waits on it.
    const QByteArray duringFirst = AnswerOf(*read());
    // Takes in what has arrived without waiting. An empty peek then shows that the grant is still
    // unanswered, so the read overtook it.
    first->waitForReadyRead(0);
    EXPECT_TRUE(first->peek(1).isEmpty()) << "the read waited for the first grant's sync";
    EXPECT_EQ(cellsOf(duringFirst), before) << "the first grant had not reached the disk yet";

    EXPECT_TRUE(AnswerOf(*first).startsWith("HTTP/1.1 200"));
    // The first grant's answer marks the moment its sync was done, and the second's sync follows.
    // From a balance of 10 the three reads give 10, 1010 and 1110.
    const QByteArray duringSecond = AnswerOf(*read());
    second->waitForReadyRead(0);
    EXPECT_TRUE(second->peek(1).isEmpty()) << "the read waited for the second grant's sync";
    EXPECT_EQ(cellsOf(duringSecond), before + 1000)
        << "the first grant, which had reached the disk, and not the second, which had not";
    EXPECT_TRUE(AnswerOf(*second).startsWith("HTTP/1.1 200"));
    EXPECT_EQ(cellsOf(AnswerOf(*read())), before + 1100);
}

TEST_F(HostGuards, WritesWaitInTurnForTheFileWhileReadsAreAnsweredAndNoneIsLost) {
    // The test depends on SQLite's lock on the whole file, so it is skipped for a database server.
    if (TestStore() != ETestStore::File) {
        GTEST_SKIP() << "another process holds the write lock of a file";
    }
    const qint64 before = Cells();
    // Another process writes to the file meanwhile, as a maintenance tool would.
    auto held = std::make_unique<HeldFile>(m_Database);
    // Without the lock the grants would be stored at once and the test would show nothing about
    // waiting.
    ASSERT_TRUE(held->isHeld);

    constexpr int GRANTS = 40;
    std::vector<std::unique_ptr<QTcpSocket>> grants;
    for (int grant = 0; grant < GRANTS; ++grant) {
        grants.push_back(Connect(
            Post("function", {{"function", "DEBUG_Grant"}, {"parameters", {{"Amount", 1}}}}, m_Session)));
    }
    // Lets the grants reach the host and queue for the file before the reads are sent.
    QThread::msleep(200);
    const std::pair<const char*, QByteArray> reads[] = {
        {"status", STATUS}, {"time", Post("time", BackendJson::object(), m_Session)}};
    // The lock is still held here, so a read that needed the writer's turn would run into the 3 s
    // limit.
    for (const auto& [name, read] : reads) {
        const auto reader = Connect(read);
        EXPECT_TRUE(reader->waitForReadyRead(3000)) << name << " waited for the writes";
    }
    EXPECT_TRUE(std::ranges::all_of(grants, [](const auto& grant) { return grant->bytesAvailable() == 0; }))
        << "a write was answered before it could be stored";

    // Ends the other process's transaction, which lets the host write.
    held.reset();
    for (const auto& grant : grants) {
        EXPECT_TRUE(AnswerOf(*grant).startsWith("HTTP/1.1 200"));
    }
    // Forty grants of one cell: a lost one would leave the balance short, and one stored twice
    // would take it too far.
    EXPECT_EQ(Cells(), before + GRANTS) << "every write that waited was stored";
}

TEST_F(HostGuards, ASessionEndsAfterThirtyDaysUnusedAndUseRenewsIt) {
    constexpr qint64 DAY = 24 * 3600;
    const QByteArray renewed = LogIn();
    // The file is changed while the host is down, as a month would.
    ChangeStore([&](QSqlQuery& query) {
        // The table holds hashes of the tokens, so the rows are found by HashToken. The times are
        // in seconds since the epoch.
        query.prepare("UPDATE sessions SET used_at = ? WHERE token_hash = ?");
        // The two ages lie a day to either side of the thirty days. The statement is prepared once
        // and run for each pair.
        for (const auto& [session, days] : {std::pair{m_Session, 31}, std::pair{renewed, 29}}) {
            query.addBindValue(QDateTime::currentSecsSinceEpoch() - days * DAY);
            query.addBindValue(Secrets::HashToken(session));
            ASSERT_TRUE(query.exec());
        }
    });
    EXPECT_EQ(ErrorOf(Ask("inventory")), EBackendError::NoSession) << "31 days unused";
    // Ask sends m_Session, so the other session is tried by putting it there.
    m_Session = renewed;
    EXPECT_EQ(ErrorOf(Ask("inventory")), EBackendError(0)) << "29 days unused";

    // Without renewal the stored time would still be 29 days old; it has to be less than a day old
    // now. The host was stopped before the row is read, so the renewal must have reached the
    // database.
    ChangeStore([&](QSqlQuery& query) {
        query.prepare("SELECT used_at FROM sessions WHERE token_hash = ?");
        query.addBindValue(Secrets::HashToken(renewed));
        ASSERT_TRUE(query.exec() && query.next());
        EXPECT_GT(query.value(0).toLongLong(), QDateTime::currentSecsSinceEpoch() - DAY)
            << "renewed by its use";
    });
}
