/*
 * Serves a change log from a local HTTP server and checks how the feed presents a failed request
 * and then parses a good one.
 */
#include <QElapsedTimer>
#include <QHttpServer>

#include "platform/text/Config.h"
#include "tests/support/SceneTest.h"
#include "ui/ChangeLogFeed.h"

class ChangeLogTest : public SceneTest {
protected:
    // The reply arrives through the event loop, so the loop is run between polls. After 20 seconds
    // the result is returned empty.
    static ChangeLogFeed::Entries AwaitEntries(ChangeLogFeed& feed) {
        QElapsedTimer timer;
        timer.start();
        ChangeLogFeed::Entries entries;
        while (entries.isEmpty() && !timer.hasExpired(20'000)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            entries = feed.Get();
        }
        return entries;
    }
};

TEST_F(ChangeLogTest, ExplainsAFailureAndThenTriesAgain) {
    int requests = 0;
    QHttpServer server;
    server.route("/log", [&] {
        // Only the first request fails. In the good reply a bar parts the entries and a line feed
        // ends the name, so the empty piece and "no line feed" are dropped.
        return ++requests == 1
                   ? QHttpServerResponse("Oops\nbroken", QHttpServerResponse::StatusCode::NotFound)
                   : QHttpServerResponse("1.1\n Faster ships \n|1.0\nFirst||no line feed");
    });
    const QString address = QString("http://127.0.0.1:%1/log").arg(server.listen(QHostAddress::LocalHost));
    Config::Override({{"interface", {{"versionURL", ToJson(address)}}}});

    auto* feed = Add<ChangeLogFeed>();
    feed->Fetch();
    EXPECT_TRUE(feed->Get().isEmpty());

    const ChangeLogFeed::Entries failure = AwaitEntries(*feed);
    ASSERT_EQ(failure.size(), 2);
    EXPECT_EQ(failure[0].m_BuildName, "Currently Unavailable");
    EXPECT_EQ(failure[1].m_BuildName, "Server Error Message");
    EXPECT_EQ(AwaitEntries(*feed), ChangeLogFeed::Entries({{"1.1", "Faster ships"}, {"1.0", "First"}}));
}
