/*
 * Tests how the game clock tells time from the device, from a stored anchor plus the device's
 * up-time, and from a network server. Device time is simulated through the surroundings, while the
 * server is a real UDP socket on loopback that answers from a queue. Replies therefore need the
 * event loop and real time, whereas the clock's own delays pass in scene time, and the waiting
 * loops drive both. Stored anchors are written before the clock starts.
 */
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtEndian>

#include "foundation/TimeCheatPrevention.h"
#include "foundation/clock/NetworkTimeFetch.h"
#include "foundation/clock/TimeStamp.h"
#include "platform/device/KeyValueStore.h"
#include "platform/text/Config.h"
#include "platform/text/Content.h"
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "tests/support/SceneTest.h"

namespace {

using Clock = TimeCheatPrevention;

// Lies years after the simulated device time of 2027, so a clock that shows it can only have it
// from the server.
const QDateTime NETWORK_TIME(QDate(2030, 6, 5), QTime(13, 0, 7), Qt::UTC);

class ClockTest : public SceneTest {
protected:
    // The switch is static and would carry over into later tests. The destructor resets it even
    // when an assertion ends a test early.
    ~ClockTest() override { Clock::sUseThreads = true; }

    void StartClock() {
        // Subscribed before the first frame, so that an announcement made right at the start is
        // counted too.
        Clock::OnCheatFreeTimeAvailable.Subscribe(Add<Clock>(), [this] { ++m_Announcements; });
        RunFrames(1);
    }

    // Time passes while the app is in the background and no frame runs, so the clock must catch up
    // from the device on its return.
    void BeAway(double seconds) {
        Device::SetInForeground(false);
        m_Surroundings.Advance(seconds);
        Device::SetInForeground(true);
    }

    /// A server on loopback. It gives the queued replies in turn, an empty one being silence.
    void Serve(const QList<QByteArray>& replies, const QString& poolHost) {
        // Binding without a port lets the system choose a free one, which the configuration below
        // passes on, so this has to come first. A failed assertion leaves just this method, not
        // the test that called it.
        ASSERT_TRUE(m_Server.bind(QHostAddress::LocalHost));
        m_Replies = replies;
        QObject::connect(&m_Server, &QUdpSocket::readyRead, [this] {
            const QNetworkDatagram request = m_Server.receiveDatagram();
            ++m_Requests;
            // The whole request is compared: 48 bytes, the first 0x1B and the rest zero.
            EXPECT_EQ(request.data(), QByteArray("\x1B").leftJustified(48, 0));
            // A used-up queue is silence as well, so a test without replies has a server that
            // hears every request and never answers.
            if (const QByteArray reply = m_Replies.isEmpty() ? "" : m_Replies.takeFirst(); !reply.isEmpty()) {
                m_Server.writeDatagram(request.makeReply(reply));
            }
        });
        ASSERT_EQ(Config::Override({{"clock",
                                     {{"poolHost", poolHost.toStdString()},
                                      {"fallbackAddresses", {"127.0.0.1"}},
                                      {"port", m_Server.localPort()},
                                      {"replyTimeoutMs", 300}}}}),
                  "");
    }

    static QByteArray Reply(const QDateTime& time) {
        QByteArray reply(48, 0);
        // The seconds are counted from 1900 and stand at byte 40 with the highest byte first, as
        // in an NTP packet. The fraction after them stays zero, so the reply means a whole second.
        qToBigEndian<quint32>(QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC).secsTo(time),
                              reply.data() + 40);
        return reply;
    }

    static void WaitForServerTime() {
        // The limit is in real time, and running out of it is not reported here, so callers check
        // for server time themselves.
        for (const QDeadlineTimer deadline(20'000); !Clock::HasServerTime() && !deadline.hasExpired();) {
            QCoreApplication::processEvents();
            // A step of zero runs the clock without moving scene time, so the time read afterwards
            // can equal the server's exactly.
            Scene::Step(0);
        }
    }

    int m_Announcements = 0;
    int m_Requests = 0;
    QUdpSocket m_Server;
    QList<QByteArray> m_Replies;
};

TEST_F(ClockTest, StampsReadBackAndBadOnesCountAsNow) {
    // Midnight is written as hour 0 and noon as 12. The hour has no leading zero, but minutes and
    // seconds do.
    const std::vector<std::pair<QTime, const char*>> cases = {{{0, 5, 9}, "3/1/2027 0:05:09 AM"},
                                                              {{12, 0, 0}, "3/1/2027 12:00:00 PM"},
                                                              {{23, 59, 59}, "3/1/2027 11:59:59 PM"}};
    for (const auto& [time, text] : cases) {
        const QDateTime moment(QDate(2027, 3, 1), time, Qt::UTC);
        EXPECT_EQ(time_stamp::Format(moment), text);
        EXPECT_EQ(time_stamp::Parse(text), moment);
    }
    for (const char* bad : {"", "yesterday", "2/30/2027 1:00:00 AM", "3/1/2027 25:00:00"}) {
        // An unreadable stamp counts as no time elapsed, even without a cap, and leaves one error
        // behind.
        EXPECT_EQ(Clock::GetSecondsSinceTimeStamp(bad, -1), 0);
        EXPECT_EQ(TakeErrors().size(), 1);
    }
    // The device stands at 9:00 on 1 March, so this stamp is 28 days old, or 2,419,200 s, and is
    // cut to the cap. The next one lies an hour ahead and stays negative.
    EXPECT_EQ(Clock::GetSecondsSinceTimeStamp("2/1/2027 9:00:00 AM", 86400), 86400);
    EXPECT_EQ(Clock::GetSecondsSinceTimeStamp("3/1/2027 10:00:00 AM", 86400), -3600);
}

TEST_F(ClockTest, StampsKeepTheirTwelveHourDialAndAreReadWithoutACulture) {
    const QDate day(2026, 12, 20);
    const std::vector<std::pair<QTime, const char*>> written = {{{0, 0, 0}, "12/20/2026 0:00:00 AM"},
                                                                {{5, 33, 21}, "12/20/2026 5:33:21 AM"},
                                                                {{11, 59, 59}, "12/20/2026 11:59:59 AM"},
                                                                {{12, 30, 0}, "12/20/2026 12:30:00 PM"},
                                                                {{13, 0, 0}, "12/20/2026 1:00:00 PM"}};
    // A stamp that followed the language's date format would come out differently here.
    Localization::SetLanguage("Russian");
    for (const auto& [time, text] : written) {
        EXPECT_EQ(time_stamp::Format(QDateTime(day, time, Qt::UTC)), text);
    }
    Localization::SetLanguage("English");
    // Reading accepts more than is ever written: 12 AM as hour 0, 0 PM as hour 12, a 24-hour time
    // without a suffix, leading zeros and spaces around the stamp.
    const std::vector<std::pair<const char*, QDateTime>> read = {
        {"12/20/2026 12:30:00 AM", {day, {0, 30}, Qt::UTC}},
        {"12/20/2026 0:05:09 PM", {day, {12, 5, 9}, Qt::UTC}},
        {"12/20/2026 14:00:00", {day, {14, 0}, Qt::UTC}},
        {" 01/02/2027 05:06:07 PM ", {{2027, 1, 2}, {17, 6, 7}, Qt::UTC}},
        {"2/29/2028 1:00:00 AM", {{2028, 2, 29}, {1, 0}, Qt::UTC}},
    };
    for (const auto& [text, moment] : read) {
        EXPECT_EQ(time_stamp::Parse(text), moment) << text;
    }
    // In turn: a 29 February outside a leap year, the day before the month, a date without a time,
    // and nothing but spaces.
    for (const char* unreadable : {"2/29/2027 1:00:00 AM", "20/12/2026 1:00:00 AM", "12/20/2026", "   "}) {
        EXPECT_FALSE(time_stamp::Parse(unreadable)) << unreadable;
    }
}

TEST_F(ClockTest, ElapsedTimeIsCappedOnlyByACapOfOneOrMore) {
    StartClock();
    const QString twoDaysAgo = time_stamp::Format(Clock::GetDateTimeUTC().addDays(-2));
    // Two days are 172,800 s. A cap of 86,400 halves that and a cap of 1 leaves one second, while
    // 0 and -1 let the full time through.
    for (const auto& [cap, seconds] : {std::pair(86400, 86400.0), {0, 172800.0}, {-1, 172800.0}, {1, 1.0}}) {
        EXPECT_NEAR(Clock::GetSecondsSinceTimeStamp(twoDaysAgo, cap), seconds, 0.1) << cap;
    }
    const QString inAnHour = time_stamp::Format(Clock::GetDateTimeUTC().addSecs(3600));
    EXPECT_NEAR(Clock::GetSecondsSinceTimeStamp(inAnHour, 1), -3600, 0.1);
}

TEST_F(ClockTest, ARepliedTimeBeforeDecember1953IsNoTime) {
    const auto reply = [](quint32 seconds, quint32 fraction, int size = 48) {
        QByteArray bytes(size, 0);
        // A shorter reply stays all zeros, since writing at bytes 40 to 47 would run past its end.
        if (size >= 48) {
            qToBigEndian(seconds, bytes.data() + 40);
            qToBigEndian(fraction, bytes.data() + 44);
        }
        return bytes;
    };
    const QDateTime base(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC);
    // 388 ms is 1,666,447,310.848 units of 2^-32 s.
    EXPECT_EQ(NetworkTimeFetch::ReadReply(reply(1'702'125'956, 1'666'447'311)),
              QDateTime(QDate(1953, 12, 9), QTime(12, 45, 56, 388), Qt::UTC));
    // One unit less than above falls just short of 388 ms. As fractions are cut to whole
    // milliseconds it would read as 387, which is already before the earliest accepted moment.
    EXPECT_FALSE(NetworkTimeFetch::ReadReply(reply(1'702'125'956, 1'666'447'310)));
    EXPECT_FALSE(NetworkTimeFetch::ReadReply(reply(0, 0)));
    EXPECT_FALSE(NetworkTimeFetch::ReadReply(reply(4'000'000'000U, 0, 47)));
    // The largest value is still a time, and its fraction is cut to 999 ms and not rounded up to
    // the next second.
    EXPECT_EQ(NetworkTimeFetch::ReadReply(reply(0xFFFFFFFF, 0xFFFFFFFF)),
              QDateTime(QDate(2036, 2, 7), QTime(6, 28, 15, 999), Qt::UTC));
}

TEST_F(ClockTest, ATrustedAnchorIsAnnouncedAfterOneAndAHalfSecondsAtTheLatest) {
    Serve({}, "127.0.0.1");
    KeyValueStore::SetString("OS_UnbiasedTimeStamp", "3/1/2027 8:00:00 AM");
    KeyValueStore::SetInt("OS_UnbiasedDeviceUpTime", 400);
    StartClock();
    ASSERT_TRUE(Clock::IsUsingEstimatedTime());
    // The device has run 600 s since the anchor; its own clock, an hour later, does not count.
    EXPECT_NEAR(QDateTime(QDate(2027, 3, 1), QTime(8, 10), Qt::UTC).secsTo(Clock::GetDateTimeUTC()), 0, 1);
    // Still within the wait for the silent server; the next step brings the total to 1.6 s, past
    // the limit of 1.5 s.
    RunSeconds(1.4F);
    EXPECT_EQ(m_Announcements, 0);
    RunSeconds(0.2F);
    EXPECT_EQ(m_Announcements, 1);

    // Network time that comes later is announced once more.
    m_Replies = {Reply(NETWORK_TIME)};
    // Scene time has to move here so that the clock tries again, and the event loop has to run so
    // that the server can answer.
    for (const QDeadlineTimer deadline(20'000); !Clock::HasServerTime() && !deadline.hasExpired();) {
        RunSeconds(0.1F);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_TRUE(Clock::HasServerTime());
    EXPECT_NEAR(NETWORK_TIME.secsTo(Clock::GetDateTimeUTC()), 0, 1);
    EXPECT_EQ(m_Announcements, 2);
}

// A reboot costs the clock its count, not its caution: until network time tells, it counts the up-time on
// from the last moment that it trusted, and then moves what it stamped meanwhile to the true time.
TEST_F(ClockTest, AMovedClockEarnsNothingEvenAcrossARebootAndNetworkTimeSetsItsStampsRight) {
    KeyValueStore::SetString("OS_UnbiasedTimeStamp", time_stamp::Format(Device::UtcNow()));
    KeyValueStore::SetInt("OS_UnbiasedDeviceUpTime", static_cast<int>(Device::UpTime()));
    StartClock();
    const QString before = Clock::GetTimeStamp();
    // Sets the device's clock three days ahead without touching its up-time, as a player would who
    // changes the date.
    m_Surroundings.m_Start = m_Surroundings.m_Start.addDays(3);
    BeAway(600);
    EXPECT_TRUE(Clock::IsUsingEstimatedTime());
    // The 600 s come from the up-time; by the device's clock it would be 259,800 s.
    EXPECT_NEAR(Clock::GetSecondsSinceTimeStamp(before, -1), 600, 1);
    EXPECT_FALSE(Clock::IsWaitingToVouch());

    // Off for a while, and started again 100 s ago.
    Device::SetInForeground(false);
    m_Surroundings.Advance(3600);
    // Up-time is this offset plus the elapsed time, so subtracting what has elapsed makes it
    // exactly 100 s now.
    m_Surroundings.m_UpTimeAtStart = 100 - m_Surroundings.m_Elapsed;
    Device::SetInForeground(true);
    EXPECT_FALSE(Clock::IsUsingLocalDeviceTime());
    EXPECT_TRUE(Clock::IsWaitingToVouch());
    // The 600 s counted before plus the 100 s since the reboot. The hour before it is not
    // credited, as nothing vouches for it.
    EXPECT_NEAR(Clock::GetSecondsSinceTimeStamp(before, -1), 700, 1);
    const QString meanwhile = Clock::GetTimeStamp();
    EXPECT_FALSE(Clock::PredatesUnvouchedRun(meanwhile));
    EXPECT_TRUE(Clock::PredatesUnvouchedRun(before));
    // A second reboot before network time: what was stamped after the first is short by this one too.
    Device::SetInForeground(false);
    m_Surroundings.Advance(600);
    m_Surroundings.m_UpTimeAtStart = 50 - m_Surroundings.m_Elapsed;
    Device::SetInForeground(true);
    EXPECT_TRUE(Clock::IsWaitingToVouch());
    // The same stamp was of the current run before this reboot; now it belongs to an earlier one.
    EXPECT_TRUE(Clock::PredatesUnvouchedRun(meanwhile));

    std::optional<ClockCorrection> correction;
    const QObject listener;
    Clock::OnClockCorrected.Subscribe(&listener, [&](const ClockCorrection& told) { correction = told; });
    Serve({Reply(NETWORK_TIME)}, "127.0.0.1");
    for (const QDeadlineTimer deadline(20'000); !Clock::HasServerTime() && !deadline.hasExpired();) {
        QCoreApplication::processEvents();
        RunSeconds(0.1F);
    }
    ASSERT_TRUE(correction);
    EXPECT_FALSE(Clock::IsWaitingToVouch());
    // The correction is the distance from the estimated time to the network's, so adding it to the
    // moment before lands on the true time.
    EXPECT_NEAR(correction->m_Before.secsTo(NETWORK_TIME), correction->m_Seconds, 1);
    // This stamp was made while the anchor still held, so it stays. The one made after the first
    // reboot moves by the full correction.
    EXPECT_EQ(correction->Corrected(before), before);
    const QDateTime moved = *time_stamp::Parse(correction->Corrected(meanwhile));
    EXPECT_NEAR(time_stamp::Parse(meanwhile)->secsTo(moved), correction->m_Seconds, 1);
}

TEST_F(ClockTest, AnAnchorFromBeforeTheYear2000DatesNoStamp) {
    KeyValueStore::SetString("OS_UnbiasedTimeStamp", "1/1/1980 0:00:00 AM");
    KeyValueStore::SetInt("OS_UnbiasedDeviceUpTime", 10);
    StartClock();
    ASSERT_TRUE(Clock::IsUsingEstimatedTime());
    // The clock still counts as estimating, but its stamps follow the device's time and not the
    // year 1980.
    EXPECT_EQ(Clock::GetTimeStamp(), time_stamp::Format(Device::UtcNow()));
}

TEST_F(ClockTest, ASilentServerHoldsNothingUpBeyondTheTimeout) {
    Serve({}, "127.0.0.1");
    // Set before the start, so that the first fetch already runs on the main thread.
    Clock::sUseThreads = false;
    StartClock();
    RunSeconds(2.8F);
    EXPECT_EQ(m_Announcements, 0);
    // Brings the total to 3.2 s, so without a worker the announcement comes between 2.8 and 3.2 s
    // even though no server has answered.
    RunSeconds(0.4F);
    EXPECT_EQ(m_Announcements, 1);
}

TEST_F(ClockTest, ALastingSilenceIsLoggedOnceNotAtEveryTry) {
    QStringList warnings;
    const QObject listener;
    Log::OnLine.Subscribe(&listener, [&](Log::Level level, const QString& line) {
        if (level == Log::Level::Warning && line.contains("Time could not be received")) {
            warnings << line;
        }
    });
    Serve({}, "127.0.0.1");
    Clock::sUseThreads = false;
    StartClock();
    // Each try waits for its replies in real time.
    for (const QDeadlineTimer deadline(20'000); m_Requests < 6 && !deadline.hasExpired();) {
        RunSeconds(0.5F);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Makes sure that there were repeated tries, as a single warning after a single try would
    // prove nothing.
    EXPECT_GE(m_Requests, 6) << "the clock keeps trying";
    EXPECT_EQ(warnings.size(), 1);
}

class NetworkTimeTest : public ClockTest, public testing::WithParamInterface<bool> {};

TEST_P(NetworkTimeTest, PassesOverBadAnswersAndAnchorsOnTheGoodOne) {
    // Three answers to pass over come before the good one: too few bytes, a time of zero, which
    // means 1900, and silence.
    Serve({"short", QByteArray(48, 0), "", Reply(NETWORK_TIME)}, "127.0.0.1");
    Clock::sUseThreads = GetParam();
    StartClock();
    WaitForServerTime();
    ASSERT_TRUE(Clock::HasServerTime());
    // Exact equality holds because waiting for the server moved no scene time.
    EXPECT_EQ(Clock::GetDateTimeUTC(), NETWORK_TIME);
    EXPECT_EQ(m_Announcements, 1);

    BeAway(100);
    EXPECT_NEAR(NETWORK_TIME.secsTo(Clock::GetDateTimeUTC()), 100, 1);
}

INSTANTIATE_TEST_SUITE_P(OnAndOffAWorker, NetworkTimeTest, testing::Bool());

// The screen reader's fetch on the main thread waits for the network, not for a retry grown long offline.
TEST_F(ClockTest, NetworkTimeComesAsSoonAsTheNetworkIsBack) {
    Serve({Reply(NETWORK_TIME)}, "127.0.0.1");
    Clock::sUseThreads = false;
    m_Surroundings.m_IsReachable = false;
    StartClock();
    // Long enough offline for the pause between tries to grow.
    RunSeconds(30);
    m_Surroundings.m_IsReachable = true;
    // This wait moves no scene time, so a retry that was merely waiting for its pause to end would
    // never come due. The time can arrive only because the clock notices the network.
    WaitForServerTime();
    EXPECT_TRUE(Clock::HasServerTime());
}

// Without them a device whose resolver fails never gets network time.
TEST_F(ClockTest, TheShippedServersAreAPoolAndFourAddressesToFallBackOn) {
    const auto servers = Content::Read<TimeServers>(Content::ReadJson("config.json")["clock"], "config.json");
    EXPECT_FALSE(servers.poolHost.isEmpty());
    ASSERT_EQ(servers.fallbackAddresses.size(), 4);
    for (const QString& address : servers.fallbackAddresses) {
        // A host name is no literal address and would fail here; the fallback must work without a
        // resolver.
        EXPECT_EQ(QHostAddress(address).protocol(), QAbstractSocket::IPv4Protocol) << address.toStdString();
    }
}

}  // namespace
