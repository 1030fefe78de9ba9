/*
 * Tests the client's online services against a service that runs beside it. Answers can be
 * replaced through m_Forged, the service switched off with m_IsServiceDown, and m_SentPaths tells
 * what was asked. Start stands for a restart of the game and Refocus for a return to it, after
 * which data is fetched anew. Later tests lose answers on the way, to show that grants, spends and
 * item uses are settled exactly once.
 */
#include <QRegularExpression>

#include "platform/device/StoreTransaction.h"
#include "platform/text/Localization.h"
#include "tests/online/OnlineTest.h"

using Online = OnlineTest;

namespace {

// The value is itself a text, mostly JSON, so a test can break it while the answer around it stays
// well formed.
BackendReply DataReply(const std::string& key, const std::string& value) {
    return {200, ToBytes({{"values", {{key, value}}}})};
}

}  // namespace

TEST_F(Online, TheFirstStartLogsInAndARestartFindsTheSameAccount) {
    ASSERT_TRUE(OnlineServices::IsLoggedIn());
    EXPECT_TRUE(
        QRegularExpression("^Player [A-Z0-9]{5}$").match(OnlineServices::USERDISPLAYNAME()).hasMatch());
    const QString id = OnlineServices::BACKENDID();
    // The first spend leaves 10 - 3 = 7 cells. The second asks for 8, is refused and takes
    // nothing, so 7 are still there after the restart.
    EXPECT_EQ(Spend(3), QList{Code::NoError});
    EXPECT_EQ(Spend(8), QList{Code::VC_InsufficientFunds});

    Start();
    EXPECT_EQ(OnlineServices::BACKENDID(), id);
    EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount(), 7U);
    EXPECT_EQ(OnlineServices::GetItemCountInInventory("TimeOrb"), 1);
}

TEST_F(Online, AnOutageCostsNothingAndEndsByItself) {
    m_IsServiceDown = true;
    EXPECT_EQ(Spend(3), QList{Code::ConnectionError});
    EXPECT_FALSE(OnlineServices::AreWeOnline());
    EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount(), 10U);

    // Both the return and the restart happen during the outage, so the balance and the item can
    // only come from what was stored on the device.
    Refocus();
    Start();
    EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount(), 10U) << "from the mirror";
    EXPECT_TRUE(OnlineServices::HasItemOfType("TimeOrb"));

    m_IsServiceDown = false;
    // Six seconds are longer than the three-second wait between login attempts, so a new one is
    // sure to fall within them.
    RunSeconds(6);
    EXPECT_EQ(Spend(3), QList{Code::NoError});
    EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount(), 7U);
}

TEST_F(Online, LoginAttemptsWaitForTheNetworkThenThreeSecondsAfterAFailureAndTwoAfterTheFocus) {
    // The seconds, from now, at which device logins were sent.
    const auto attempts = [this](float seconds, const std::function<bool()>& mark = {}) {
        QList<double> times;
        // Runs frame by frame and compares the number of logins before and after, which dates an
        // attempt to one frame. The optional mark adds the moment of another event, from which a
        // wait can be measured.
        for (int frame = 0; frame * FRAME < seconds; ++frame) {
            const qsizetype before = m_SentPaths.count("api/login/device");
            RunFrames(1);
            if (m_SentPaths.count("api/login/device") > before || (mark && mark())) {
                times.append(frame * FRAME);
            }
        }
        return times;
    };
    // Checks the gaps between the times, so one time more than steps is needed. The size is
    // asserted first, because the loop reads the entry after the current one.
    const auto expectSteps = [](const QList<double>& times, QList<double> steps, const char* when) {
        ASSERT_EQ(times.size(), steps.size() + 1) << when;
        for (qsizetype index = 0; index < steps.size(); ++index) {
            EXPECT_NEAR(times[index + 1] - times[index], steps[index], 0.1) << when << ", step " << index;
        }
    };

    m_IsServiceDown = true;
    Start();
    // Logins sent while starting do not count; the list is emptied so that it holds only later
    // ones.
    m_SentPaths.clear();
    EXPECT_TRUE(attempts(10).isEmpty()) << "nothing is tried while the network is away";
    m_IsServiceDown = false;
    bool wasOnline = false;
    // True just in the frame in which the client goes online. exchange returns the old state and
    // stores the new one, which the right side then reads, so the order of the two operands
    // matters.
    const QList<double> online =
        attempts(10, [&] { return !std::exchange(wasOnline, OnlineServices::AreWeOnline()) && wasOnline; });
    // The first time is the moment of going online and the second the login three seconds later.
    // Anything after that is cut off.
    expectSteps(online.mid(0, 2), {3}, "back online");
    ASSERT_TRUE(OnlineServices::IsLoggedIn());

    m_Forged["api/login/device"] = BackendReply::Failure(EBackendError::StorageFailed, "no account today");
    Start();
    EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount(), 0U) << "no balance is shown without a session";
    expectSteps(attempts(10).mid(0, 3), {3, 3}, "after failures");

    Device::SetInForeground(false);
    RunFrames(1);
    Device::SetInForeground(true);
    // Marks the first frame after the focus returned as the starting point. The 2.5 seconds hold
    // the login after two seconds and end before another could follow three seconds later.
    bool refocused = true;
    expectSteps(attempts(2.5, [&] { return std::exchange(refocused, false); }), {2},
                "after the focus returned");
    TakeErrors();
}

TEST_F(Online, AMirrorThatWasTamperedWithShowsNothingThatCannotBe) {
    // Read while the service is away, so that only the mirrors speak.
    const struct {
        const char* inventory;
        const char* card;
        // Written to the store as it is. A balance below zero must be shown as 0, while a large
        // one passes unchanged.
        int balance;
        // A stored count of -3 must show as no item at all, and HasItemOfType has to agree with
        // the count.
        int items;
        int boxes;
        // A broken card or a negative number of days gives -1, and 40 days are cut to 31.
        int days;
    } cases[] = {
        {"{broken", "{broken", -40, 0, 0, -1},
        {R"({"m_Inventory": [{"instanceID": "1", "itemID": "TimeOrb", "itemClass": "", "count": -3}],
             "m_LevelUpBoxes": -2})",
         R"({"DaysPunched": -7, "CanPunch": true, "TimeUntilNextPunch": -5})", 7, 0, 0, -1},
        {R"({"m_Inventory": [{"instanceID": "1", "itemID": "TimeOrb", "itemClass": "", "count": 5}]})",
         R"({"DaysPunched": 40, "CanPunch": false, "TimeUntilNextPunch": 1e9})", 2'000'000'000, 5, 0, 31},
    };
    for (const auto& entry : cases) {
        m_IsServiceDown = true;
        // The mirrors are written before Start, which reads them, and with the service already
        // down, so that no real figures can replace them first.
        KeyValueStore::SetString("OS_INV", entry.inventory);
        KeyValueStore::SetString("OnlineServices_DailyRewardProgress", entry.card);
        KeyValueStore::SetInt("OS_VC_EC", entry.balance);
        Start();
        RunSeconds(2);
        EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount(), quint32(std::max(entry.balance, 0)))
            << entry.inventory;
        EXPECT_EQ(OnlineServices::GetItemCountInInventory("TimeOrb"), entry.items) << entry.inventory;
        EXPECT_EQ(OnlineServices::HasItemOfType("TimeOrb"), entry.items > 0) << entry.inventory;
        EXPECT_EQ(OnlineServices::GetLevelUpRewardBoxCount(), entry.boxes) << entry.inventory;
        EXPECT_EQ(OnlineServices::m_DailyRewardPlayerProgress.DaysPunched, entry.days) << entry.card;
        EXPECT_GE(OnlineServices::m_DailyRewardPlayerProgress.TimeUntilNextPunch, 0) << entry.card;
        // The longest possible wait is a whole day and ten seconds: 86,400 + 10. The stored waits
        // of -5 and 1e9 must both end up inside these limits.
        EXPECT_LE(OnlineServices::m_DailyRewardPlayerProgress.TimeUntilNextPunch, 86'410) << entry.card;

        m_IsServiceDown = false;
        RunSeconds(6);
        EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount(), 10U)
            << "the service's own figures replace them";
        EXPECT_EQ(OnlineServices::GetItemCountInInventory("TimeOrb"), 1);
        EXPECT_TRUE(OnlineServices::IsDailyRewardAvailable());
    }
    TakeErrors();
}

TEST_F(Online, AnswersOfAnyShapeReachTheCallerOnce) {
    // A spend whose answer cannot be read is cancelled, which shows the service's own balance again: 10.
    const struct {
        const char* body;
        Code spend;
        Code call;
        // The rows depend on their order. The refused spend of the second row leaves the 17 that
        // the first one's answer brought, and the third row's cancellation brings back 10.
        quint32 cells;
    } cases[] = {
        {R"({"value": {"success": true, "newBalance": 17}})", Code::NoError, Code::NoError, 17},
        {R"({"value": {"success": false}})", Code::VC_InsufficientFunds, Code::CS_False, 17},
        {R"({"value": {"success": true}})", Code::ConnectionError, Code::NoError, 10},
        {R"({"value": {"success": "yes"}})", Code::ConnectionError, Code::CS_False, 10},
        {R"({"value": false})", Code::ConnectionError, Code::CS_False, 10},
        {R"({})", Code::ConnectionError, Code::NoError, 10},
        {R"({"error": {"message": "stopped", "stackTrace": "line 3"}})", Code::ConnectionError,
         Code::CS_False, 10},
        {R"({"value": true, "error": {"message": "late"}})", Code::ConnectionError, Code::NoError, 10},
        {"<html>", Code::ConnectionError, Code::ConnectionError, 10},
    };
    for (const auto& answer : cases) {
        // One forged answer serves both calls below. They judge it differently: success without a
        // new balance is enough for a plain call but not for a spend. Cancellations use another
        // path and so reach the real service.
        m_Forged["api/function"] = {200, answer.body};
        // The balance is taken from the answer and not worked out: after spending 1 of 10 cells
        // the first row shows 17, not 9.
        EXPECT_EQ(Spend(1), QList{answer.spend}) << answer.body;
        EXPECT_EQ(Answers([](auto callback) { OnlineServices::CallCloudScript("F", callback, false); }),
                  QList{answer.call})
            << answer.body;
        EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount(), answer.cells) << answer.body;
    }
    TakeErrors();
}

TEST_F(Online, ATemporaryChangeStopsAtZeroAndASpendOfNothingAsksNothing) {
    // The account starts with 10 cells.
    const struct {
        const char* currency;
        int change;
        // Each change builds on the one before: 10 - 13 stops at 0, then 0 + 4 = 4 and 4 - 1 = 3.
        // A currency never seen before starts at 0, stays there after -5 and reaches 2 after +2.
        quint32 after;
    } changes[] = {{"EC", -13, 0}, {"EC", 4, 4}, {"EC", -1, 3}, {"XX", -5, 0}, {"XX", 2, 2}};
    for (const auto& change : changes) {
        OnlineServices::ModifyVirtualCurrencyTemporarily(change.currency, change.change, -1);
        EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount(change.currency), change.after)
            << change.currency << " " << change.change;
    }

    // Earlier requests are cleared away, so that the check below speaks of this spend alone.
    m_SentPaths.clear();
    EXPECT_EQ(Spend(0), QList{Code::NoError});
    EXPECT_FALSE(m_SentPaths.contains("api/function"));
    m_IsServiceDown = true;
    Start();
    // A spend of nothing still fails without a connection, although it would not need to ask the
    // service.
    EXPECT_EQ(Spend(0), QList{Code::ConnectionError});
    m_IsServiceDown = false;
    RunSeconds(6);

    const BundleContent bundle = OnlineServices::GetBundleContentForItemID("bundle_weekenddeal");
    EXPECT_EQ(bundle.m_BundlePrice_VC, 50);
    EXPECT_EQ(bundle.m_VirtualCurrencyAmount, 10);
    // The order of the counts is not promised, so a sorted copy is compared.
    QList<int> counts = bundle.m_ItemCount;
    std::ranges::sort(counts);
    EXPECT_EQ(counts, QList({1, 1, 2, 4})) << "one entry for each kind, counted";
    // -1 tells that the item is no bundle and has no price as one.
    EXPECT_EQ(OnlineServices::GetBundleContentForItemID("TimeOrb").m_BundlePrice_VC, -1);
    TakeErrors();
}

TEST_F(Online, AContainerReportsOnlyWhatIsNewAndBlocksOtherItemOperations) {
    OnlineServices::PurchaseItemForVirtualCurrency("AsteroidProspectingResult", "EC", {});
    // The account holds plenty of other items before the container is opened. The report must then
    // list just the four that came out of it, not everything in the inventory.
    for (const char* kind : {"CashContainer", "XPBoost", "UpgradeKitSmall"}) {
        OnlineServices::CallCloudScript("ItemGainOnPlanetComplete", {}, true,
                                        {{"ItemType", kind}, {"Amount", 9}});
    }
    RunFrames(5);

    // The optional tells an answer with an empty list from no answer yet.
    std::optional<QStringList> received;
    OnlineServices::OpenContainer("AsteroidProspectingResult",
                                  [&](const QStringList& items, Code, const QString&) { received = items; });
    EXPECT_FALSE(received) << "the answer comes in a later frame";
    const auto useOrb = [](auto callback) {
        OnlineServices::UseInventoryItem(OnlineServices::m_Inventory.first().instanceID, Giving(callback));
    };
    // The container is still being opened here, so using an item is refused. While this answer is
    // awaited the container's own answer arrives, and the same use then succeeds at the end.
    EXPECT_EQ(Answers(useOrb), QList{Code::INV_NoSuchItem});
    EXPECT_EQ(received.value().size(), 4);
    EXPECT_FALSE(OnlineServices::HasItemOfType("AsteroidProspectingResult"));
    EXPECT_EQ(Answers(useOrb), QList{Code::NoError});
}

TEST_F(Online, EachItemOfTheInventoryGoesWhereItsKindSays) {
    m_Forged["api/catalog"] = {200, R"({"items": [{"id": "TimeOrb", "tags": ["InventoryIgnore"]},
        {"id": "XPBoost"}, {"id": "CashContainer"}, {"id": "LevelUpRewardBox", "container": {"items": []}}]})"};
    // The boxes are in two stacks that add up to 3 + 2 = 5. An entry without uses counts as one.
    // The welcome gift sets its flag and leaves one other unlockable, and the item that the
    // catalog does not know is dropped.
    m_Forged["api/inventory"] = {200, R"({"items": [
        {"instanceId": "1", "itemId": "TimeOrb", "itemClass": "", "uses": 2},
        {"instanceId": "2", "itemId": "LevelUpRewardBox", "itemClass": "LevelUpRewardBox", "uses": 3},
        {"instanceId": "3", "itemId": "CashContainer", "itemClass": ""},
        {"instanceId": "4", "itemId": "WelcomeGift", "itemClass": "Unlockable"},
        {"instanceId": "5", "itemId": "ShipSkin", "itemClass": "Unlockable"},
        {"instanceId": "6", "itemId": "LevelUpRewardBox", "itemClass": "LevelUpRewardBox", "uses": 2},
        {"instanceId": "7", "itemId": "Unknown", "itemClass": ""},
        {"instanceId": "8", "itemId": "XPBoost", "itemClass": "", "uses": 4}],
        "balances": {"EC": 6}, "rechargeSeconds": {}})"};
    Refocus();
    QStringList listed;
    for (const SInventoryItem& item : OnlineServices::m_Inventory) {
        listed.append(item.itemID + " " + QString::number(item.count));
    }
    EXPECT_EQ(listed, QStringList({"CashContainer 1", "XPBoost 4"}));
    EXPECT_EQ(OnlineServices::m_Unlockables.size(), 1);
    EXPECT_TRUE(OnlineServices::m_HasWelcomeGift);
    EXPECT_EQ(OnlineServices::GetLevelUpRewardBoxCount(), 5);
    EXPECT_TRUE(OnlineServices::HasItemOfType("LevelUpRewardBox"));
    EXPECT_FALSE(OnlineServices::HasItemOfType("TimeOrb")) << "ignored although its kind is known";
    EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount(), 6U);

    // A container that the catalog does not know is still sent to be opened.
    m_Forged["api/catalog"] = {200, R"({"items": [{"id": "XPBoost"}]})"};
    // The forged catalog takes effect only once it is fetched again. The paths are cleared
    // afterwards, so that only the opening is seen.
    Refocus();
    m_SentPaths.clear();
    OnlineServices::OpenContainer("CashContainer", {});
    EXPECT_TRUE(m_SentPaths.contains("api/open-container"));
    RunFrames(5);

    m_Forged["api/inventory"] = {200, R"({"items": [], "balances": {"EC": 6}, "rechargeSeconds": {}})"};
    Refocus();
    m_SentPaths.clear();
    // The callback must run during the call itself, since no frame follows. With no box to open,
    // no request is sent either.
    std::optional<Code> heard;
    OnlineServices::OpenLevelUpRewardBox([&](const QStringList&, Code code, const QString& message) {
        heard = code;
        EXPECT_EQ(message, "There are no level up rewards available for claiming");
    });
    EXPECT_EQ(heard, Code::INV_NoSuchItem);
    EXPECT_TRUE(m_SentPaths.isEmpty());

    // Without a catalog the inventory waits for one, asking again each second.
    m_Forged["api/catalog"] = {200, R"({"items": []})"};
    Refocus();
    m_SentPaths.clear();
    // A catalog without items counts as none, so even an inventory asked for directly is held back
    // for the whole three seconds.
    OnlineServices::UpdateUserInventory();
    RunSeconds(3);
    EXPECT_FALSE(m_SentPaths.contains("api/inventory"));
    TakeErrors();
}

TEST_F(Online, AStampDeliversTheRewardShownAndTheNextComesAfterMidnight) {
    // The reward is noted before it is collected, since the test is about getting what was shown.
    const SDailyReward shown = OnlineServices::GetDailyRewardForDay(0);
    OnlineServices::CollectDailyReward();
    // The second stamp comes before the first is answered. The reward must still be delivered
    // once, which the count below shows.
    OnlineServices::CollectDailyReward();
    RunFrames(10);
    EXPECT_EQ(shown.Reward, "Cash");
    EXPECT_EQ(OnlineServices::GetItemCountInInventory("CashContainer"), shown.Amount);
    EXPECT_FALSE(OnlineServices::IsDailyRewardAvailable());

    // Moves the clock to 15 seconds before the end of the wait: still nothing after the return,
    // and the 16 seconds that follow go just past it.
    m_Surroundings.Advance(OnlineServices::m_DailyRewardPlayerProgress.TimeUntilNextPunch - 15);
    Refocus();
    EXPECT_FALSE(OnlineServices::IsDailyRewardAvailable());
    RunSeconds(16);
    EXPECT_TRUE(OnlineServices::IsDailyRewardAvailable());
    EXPECT_EQ(OnlineServices::m_DailyRewardPlayerProgress.DaysPunched, 1);
}

TEST_F(Online, TheCardsWaitEndsTenSecondsAfterTheNextMidnight) {
    // The wait is 86,410 s less the time since midnight; a stamp of today or of a later day waits.
    const struct {
        QDateTime now;
        const char* lastStamp;
        // The stamp with an offset of two hours was made at 23:00 UTC of the day before, so a new
        // one is allowed although its text shows today's date.
        bool canPunch;
        // At 23:30 there are 84,600 s gone since midnight, which leaves 86,410 - 84,600 = 1,810.
        // Exactly at midnight the whole 86,410 remain.
        double wait;
    } cases[] = {
        {{{2027, 3, 10}, {23, 30}, Qt::UTC}, "2027-03-10T23:00:00Z", false, 1810},
        {{{2027, 3, 10}, {0, 0}, Qt::UTC}, "2027-03-10T00:00:00Z", false, 86'410},
        {{{2027, 3, 10}, {23, 30}, Qt::UTC}, "2027-03-11T08:00:00Z", false, 1810},
        {{{2027, 3, 10}, {23, 30}, Qt::UTC}, "2027-03-10T01:00:00+02:00", true, 0},
        {{{2027, 4, 1}, {0, 0, 5}, Qt::UTC}, "2027-03-31T23:59:59Z", true, 0},
    };
    for (const auto& entry : cases) {
        m_Surroundings.m_Start = entry.now;
        // The time that passed in earlier rounds has to be reset together with the start, or it
        // would be added to the new one.
        m_Surroundings.m_Elapsed = 0;
        m_Forged["api/data/read-protected"] = DataReply(
            "daily_punchcard",
            QString(R"({"stampCount": 4, "lastStampTimestamp": "%1"})").arg(entry.lastStamp).toStdString());
        Refocus();
        EXPECT_EQ(OnlineServices::IsDailyRewardAvailable(), entry.canPunch) << entry.lastStamp;
        EXPECT_NEAR(OnlineServices::m_DailyRewardPlayerProgress.TimeUntilNextPunch, entry.wait, 1)
            << entry.lastStamp;
    }
}

TEST_F(Online, TheRewardTableHoldsTheDaysFoundInDayOrder) {
    const auto day = [](int number, const char* reward, int amount) {
        return QString(R"("Day%1": {"Reward": "%2", "Amount": %3})").arg(number).arg(reward).arg(amount);
    };
    QStringList allButDay5;
    // The days are written from the last to the first, so the ascending amounts expected below
    // cannot come from the order of the text.
    for (int number = 32; number >= 1; --number) {
        if (number != 5) {
            allButDay5.append(day(number, "Cash", number));
        }
    }
    const struct {
        QString table;
        QList<int> amounts;  ///< of the entries, in order
        // A missing day costs one error and reading goes on: without day 5 there are 31 entries. A
        // day that is there but unusable, such as an amount of -1, ends the table without an
        // error, so day 4 is not read. Day01 is not Day1, so all 32 days are missing.
        int errors;
    } cases[] = {
        {"{" + allButDay5.join(", ") + "}",
         {1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
          18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32},
         1},
        {"{" + day(2, "XPBoost", 3) + ", " + day(1, "Cash", 5) + ", " + day(3, "TimeOrb", -1) + ", " +
             day(4, "Cash", 9) + "}",
         {5, 3},
         0},
        {R"({"Day1": {"Amount": 2}, "Day2": {"Reward": 7, "Amount": 1}})", {2}, 0},
        {R"({"Day01": {"Reward": "Cash", "Amount": 2}})", {}, 32},
    };
    for (const auto& entry : cases) {
        m_Forged["api/data/title"] = DataReply("DailyRewardTable", entry.table.toStdString());
        Refocus();
        QList<int> amounts;
        for (int index = 0; index < OnlineServices::GetDailyRewardsTableSize(); ++index) {
            amounts.append(OnlineServices::GetDailyRewardForDay(index).Amount);
        }
        EXPECT_EQ(amounts, entry.amounts) << entry.table.toStdString();
        EXPECT_EQ(TakeErrors().size(), entry.errors) << entry.table.toStdString();
    }

    m_Forged["api/data/title"] = DataReply("DailyRewardTable", "{" + day(1, "Cash", 5).toStdString() + ", " +
                                                                   day(2, "XPBoost", 3).toStdString() + "}");
    Refocus();
    // Two of the 32 days are given, which leaves 30 errors for the missing ones. This table stays
    // loaded for the checks that follow.
    EXPECT_EQ(TakeErrors().size(), 30);
    const struct {
        int day;
        const char* reward;
    } lookups[] = {{-3, "Cash"}, {0, "Cash"}, {1, "XPBoost"}, {2, "XPBoost"}, {40, "XPBoost"}};
    // Indexes start at 0 for the first day. Those outside the table are moved to its nearest end:
    // -3 gives the first reward and 40 the last.
    for (const auto& lookup : lookups) {
        EXPECT_EQ(OnlineServices::GetDailyRewardForDay(lookup.day).Reward, lookup.reward) << lookup.day;
    }
    // Neither an absent table nor a list in its place may wipe the one in use. Each logs a single
    // error.
    for (const char* answer : {R"({"values": {}})", R"({"values": {"DailyRewardTable": "[1, 2]"}})"}) {
        m_Forged["api/data/title"] = {200, answer};
        Refocus();
        EXPECT_EQ(OnlineServices::GetDailyRewardsTableSize(), 2) << answer << ": the table is kept";
        EXPECT_EQ(TakeErrors().size(), 1) << answer;
    }
}

TEST_F(Online, TheCardIsReadByYearMonthAndDay) {
    // Only the date is set; the time of day stays as it was.
    m_Surroundings.m_Start.setDate({2027, 3, 10});
    const struct {
        const char* card;
        bool canPunch;
        // The stamps count on within a month and start again at 0 in another one. The stamp of the
        // same month a year before shows that the year counts too. An unreadable time keeps the 7
        // stamps, while a card that is broken altogether gives 0.
        int days;
    } cases[] = {
        {R"({"stampCount": 7, "lastStampTimestamp": "2027-03-09T23:59:00Z"})", true, 7},
        {R"({"stampCount": 7, "lastStampTimestamp": "2027-03-10T00:01:00Z"})", false, 7},
        {R"({"stampCount": 7, "lastStampTimestamp": "2027-02-28T12:00:00Z"})", true, 0},
        {R"({"stampCount": 7, "lastStampTimestamp": "2026-03-20T12:00:00Z"})", true, 0},
        {R"({"stampCount": 7, "lastStampTimestamp": "soon"})", true, 7},
        {"{broken", true, 0},
    };
    for (const auto& entry : cases) {
        m_Forged["api/data/read-protected"] = DataReply("daily_punchcard", entry.card);
        Refocus();
        EXPECT_EQ(OnlineServices::IsDailyRewardAvailable(), entry.canPunch) << entry.card;
        EXPECT_EQ(OnlineServices::m_DailyRewardPlayerProgress.DaysPunched, entry.days) << entry.card;
        EXPECT_GE(OnlineServices::m_DailyRewardPlayerProgress.TimeUntilNextPunch, 0) << entry.card;
        EXPECT_LE(OnlineServices::m_DailyRewardPlayerProgress.TimeUntilNextPunch, 86'410) << entry.card;
    }
    // This differs from the broken card above, which does offer a stamp: here no card was
    // delivered at all.
    m_Forged["api/data/read-protected"] = {200, "{}"};
    Refocus();
    EXPECT_FALSE(OnlineServices::IsDailyRewardAvailable()) << "an answer without data offers no stamp";
}

TEST_F(Online, ALeaderboardEndsAtItsFirstNegativeScoreAndKeepsAPositionItCannotRead) {
    // Positions arrive counted from 0 and are shown from 1, so this 6 becomes 7. The first two
    // cases below must leave that 7 alone, and the last turns 3 into 4.
    m_Forged["api/leaderboard"] = {
        200, R"({"rows": [{"name": "A", "playerId": "a", "value": 90, "position": 6}]})"};
    Refocus();
    const struct {
        const char* rows;
        QStringList names;
        int position;
    } cases[] = {
        {R"([{"name": "B", "playerId": "b", "value": 50, "position": 0},
             {"name": "C", "playerId": "c", "value": -1, "position": 1},
             {"name": "D", "playerId": "d", "value": 30, "position": 2}])",
         {"B"},
         7},
        {"[]", {}, 7},
        {R"([{"name": "E", "playerId": "e", "value": 0, "position": 3}])", {"E"}, 4},
    };
    for (const auto& entry : cases) {
        m_Forged["api/leaderboard"] = {200, QString(R"({"rows": %1})").arg(entry.rows).toUtf8()};
        Refocus();
        for (const SLeaderboard* board :
             {OnlineServices::GetLeaderBoard_AllTime(false), OnlineServices::GetLeaderBoard_AllTime(true),
              OnlineServices::GetLeaderBoard_ShortTerm()}) {
            // The row after the negative score is left out as well, although its own score is
            // valid: the list ends there and does not merely skip a row.
            QStringList names;
            for (const auto& row : board->m_Leaderboard) {
                names.append(row.displayName);
            }
            EXPECT_EQ(names, entry.names) << entry.rows;
            EXPECT_EQ(board->m_PlayerPosition, entry.position) << entry.rows;
        }
    }
}

TEST_F(Online, AFailedPurchaseNamesTheServicesReasonAfterTheText) {
    // The message is the localized text followed directly by the service's own, so a player can
    // pass on the reason.
    m_Forged["api/purchase"] = BackendReply::Failure(EBackendError::StorageFailed, "The disk is full");
    QString heard;
    OnlineServices::PurchaseItemForVirtualCurrency(
        "UpgradeKitBundle_Small", "EC",
        [&](const QString&, Code, const QString& message) { heard = message; });
    RunFrames(10);
    EXPECT_EQ(heard, Localization::Get("@G_Error_CouldNotConnectLong") + "The disk is full");
    TakeErrors();
}

TEST_F(Online, TheServerTimeIsFetchedBeforeTheFunctionRuns) {
    // True only if the function waited for a later frame and then found a valid server time. Not
    // having run within the five frames gives false, just like having run without a time.
    const auto ranAfterFetch = [&] {
        // The function may run after this lambda has returned, so it shares ownership of the
        // result and does not refer to a local variable.
        const auto ran = std::make_shared<std::optional<bool>>();
        OnlineServices::Instance->GetTimeAndExecute(
            [ran] { *ran = OnlineServices::GetServerTime().isValid(); });
        const bool ranAtOnce = ran->has_value();
        RunFrames(5);
        return !ranAtOnce && ran->value_or(false);
    };
    EXPECT_TRUE(ranAfterFetch());
    m_Forged["api/time"] = BackendReply::Failure(EBackendError::StorageFailed, "no clock");
    EXPECT_TRUE(ranAfterFetch()) << "a server time is still held";
    // Changing the focus drops the time that was held. With the fetch still failing, nothing can
    // take its place.
    Refocus();
    EXPECT_FALSE(ranAfterFetch()) << "none is held after the focus changed";
    TakeErrors();
}

TEST_F(OnlineTest, NeitherTheDiskNorTheServiceSeesHalfOfATransaction) {
    // Opening the store again reads it from the disk, so values that were never written there are
    // gone. An empty text means that it opened.
    const auto reopen = [this] { ASSERT_EQ(KeyValueStore::Open(m_DataFolder.path()), ""); };
    reopen();
    m_SentPaths.clear();
    {
        // Everything up to the end of this block is one transaction. Neither the explicit Flush
        // nor the call to the service may get out before it closes.
        const StoreTransaction transaction;
        KeyValueStore::SetInt("first half", 1);
        KeyValueStore::Flush();
        OnlineServices::CallCloudScript("EnergyCellGainOnPlanetComplete", {}, true, {{"Amount", 3}});
        EXPECT_TRUE(m_SentPaths.isEmpty());
        reopen();
        // The flushed value is gone after reopening, so it had not reached the disk. The second
        // half is set after that and must be stored once the block ends.
        EXPECT_FALSE(KeyValueStore::HasKey("first half"));
        KeyValueStore::SetInt("second half", 1);
    }
    reopen();
    EXPECT_TRUE(KeyValueStore::HasKey("second half"));
    RunSeconds(1);
    // The grant was held back, not dropped: 10 + 3 = 13.
    EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount(), 13U);
}

namespace {

/// Answers that the service gave and that never arrive.
class LostAnswers : public OnlineTest {
protected:
    // The service handles the request first and only then is its answer lost, so its books have
    // changed without the client knowing. Cancellations and other paths always pass.
    BackendReply Deliver(const BackendRequest& request) override {
        const BackendReply reply = OnlineTest::Deliver(request);
        if (request.path != "api/function" || m_LostAnswers == 0) {
            return reply;
        }
        --m_LostAnswers;
        return BackendReply::Failure(EBackendError::Unreachable, "lost");
    }

    void Grant(int cells) {
        OnlineServices::GrantThroughCloudScript("EnergyCellGainOnPlanetComplete", {}, {{"Amount", cells}});
    }
    // Eight seconds give the client time to repeat or cancel what was not answered. The inventory
    // is then fetched, so that the balance returned is the service's and not the client's guess.
    quint32 CellsAfterAWhile() {
        RunSeconds(8);
        OnlineServices::UpdateUserInventory();
        RunFrames(5);
        return OnlineServices::GetVirtualCurrencyAmount();
    }

    int m_LostAnswers = 0;
};

}  // namespace

TEST_F(LostAnswers, AGrantArrivesOnceWhateverBecomesOfItsAnswers) {
    // The service gets the same grant three times, and the first two answers are lost. It must
    // count once: 10 + 3 = 13, not 19.
    m_LostAnswers = 2;
    std::optional<Code> heard;
    OnlineServices::GrantThroughCloudScript(
        "EnergyCellGainOnPlanetComplete", [&](Code code, const QString&) { heard = code; }, {{"Amount", 3}});
    EXPECT_EQ(CellsAfterAWhile(), 13U);
    EXPECT_EQ(heard, Code::NoError) << "once the service's answer came through";

    m_LostAnswers = 1;
    Grant(5);
    // These frames let the grant reach the service and its answer get lost before the restart. The
    // repeat must not add another 5: 13 + 5 = 18.
    RunFrames(3);
    Start();
    EXPECT_EQ(CellsAfterAWhile(), 18U) << "sent again after a restart";

    m_IsServiceDown = true;
    // This grant never reached the service before the restart, so it has to come from the store:
    // 18 + 7 = 25.
    Grant(7);
    Start();
    m_IsServiceDown = false;
    EXPECT_EQ(CellsAfterAWhile(), 25U) << "kept while the service was out of reach";
    // Nothing may be left waiting, or the next start would send it again.
    EXPECT_EQ(KeyValueStore::GetString("OS_Unanswered"), R"({"m_Requests":[]})");
}

TEST_F(LostAnswers, ASpendWhoseAnswerIsLostIsGivenBack) {
    // The service has already taken the 3 cells when the answer is lost. The caller hears of a
    // failure, so the goods are not given and the cells must come back.
    m_LostAnswers = 1;
    EXPECT_EQ(Spend(3), QList{Code::ConnectionError});
    EXPECT_EQ(CellsAfterAWhile(), 10U);

    m_LostAnswers = 1;
    OnlineServices::SpendEnergyCells("PurchaseShip", {}, 4);
    // Restarts without running a frame, so the spend is still open when the client goes away.
    Start();
    EXPECT_EQ(CellsAfterAWhile(), 10U) << "the game died before the answer";

    // Shows the other side: once its answer has arrived, a restart must not cancel a spend, so 10
    // - 4 = 6 remain.
    EXPECT_EQ(Spend(4), QList{Code::NoError});
    Start();
    EXPECT_EQ(CellsAfterAWhile(), 6U) << "an answered spend stays";

    m_LostAnswers = 1;
    const auto useOrb = [](auto callback) {
        OnlineServices::UseInventoryItem(OnlineServices::m_Inventory.first().instanceID, Giving(callback));
    };
    EXPECT_EQ(Answers(useOrb), QList{Code::ConnectionError});
    // Called for the time and the fresh inventory it brings; the balance is of no interest here.
    CellsAfterAWhile();
    EXPECT_EQ(OnlineServices::GetItemCountInInventory("TimeOrb"), 1) << "an item's use too";
    TakeErrors();
}

TEST_F(LostAnswers, ASpendWhoseGoodsCannotBeGivenIsGivenBack) {
    // Guarded ties the callback to the window, so it does not run once the window is gone. No one
    // then confirms the goods with true, and the spend has to be cancelled.
    const auto spendFor = [](const QObject* window) {
        OnlineServices::SpendEnergyCells("PurchaseShip",
                                         Guarded(window, [](Code, const QString&) { return true; }), 4);
    };
    auto window = std::make_unique<QObject>();
    spendFor(window.get());
    // The window goes before any frame has run, so before the answer can reach it.
    window.reset();
    EXPECT_EQ(CellsAfterAWhile(), 10U) << "its window closed before the answer";

    window = std::make_unique<QObject>();
    spendFor(window.get());
    window.reset();
    // This time the cancellation fails as well. It must be remembered across the restart and sent
    // again when the path is clear.
    m_Forged["api/cancel"] = BackendReply::Failure(EBackendError::Unreachable, "lost");
    RunFrames(5);
    Start();
    m_Forged.clear();
    EXPECT_EQ(CellsAfterAWhile(), 10U) << "the game died before the cancellation";

    // Returning false says that the goods could not be given, which cancels the spend even though
    // the service had accepted it.
    OnlineServices::SpendEnergyCells(
        "PurchaseShip", [](Code, const QString&) { return false; }, 4);
    EXPECT_EQ(CellsAfterAWhile(), 10U) << "the goods were gone";
    EXPECT_EQ(Spend(4), QList{Code::NoError});
    EXPECT_EQ(CellsAfterAWhile(), 6U) << "given goods stay paid for";

    // Using an item follows the same rule: the service has already counted it as used, and false
    // brings it back.
    OnlineServices::UseInventoryItem(OnlineServices::m_Inventory.first().instanceID,
                                     [](Code, const QString&) { return false; });
    CellsAfterAWhile();
    EXPECT_EQ(OnlineServices::GetItemCountInInventory("TimeOrb"), 1)
        << "an item whose effect was lost comes back";
    EXPECT_EQ(KeyValueStore::GetString("OS_Unanswered"), R"({"m_Requests":[]})");
    TakeErrors();
}
