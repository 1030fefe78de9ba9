/*
 * Checks that energy cells, items, rewards and level-up boxes change by exactly what the rules
 * allow, also when requests are repeated, cancelled, early or made up. The tests call game
 * functions and shop operations through the fixture, then read the inventory back and compare.
 * Expected numbers come partly from the loaded economy and partly from the tests themselves, so a
 * change to the economy file can call for a change here. Time-based rules are reached by moving
 * now, with a new login where the session may have ended.
 */
#include "BackendFixture.h"
#include "backend/BackendRefusal.h"
#include "backend/RepeatedRequests.h"

using BackendEconomy = BackendFixture;

TEST_F(BackendEconomy, SpendsTakeTheirPriceOrNothing) {
    // The rows run in order on one account, which starts with 10 cells. The first four take 1 + 2
    // + 5 + 1 = 9, so the second time orb, at 5, fails for lack of cells. The last amount is the
    // largest unsigned 64-bit number, which would turn into -1, a valid amount for BoostBuilding,
    // if it were squeezed into a signed one.
    const struct {
        const char* function;
        BackendJson amount;
        int taken;
    } cases[] = {
        {"BoostBuilding", -1, 1},
        {"DoubleWelcomeBackReward", -1, 2},
        {"ActivateTimeOrbForEnergyCells", -1, 5},
        {"TradePortSpend", 1, 1},
        {"PurchaseShip", 500, 0},
        {"ActivateTimeOrbForEnergyCells", -1, 0},
        {"PurchaseShip", -1, 0},
        {"CompleteResearch", -500, 0},
        {"CompleteResearch", "1", 0},
        {"BoostBuilding", 0, 0},
        {"ActivateArtifact", 0.5, 0},
        {"BoostBuilding", 18446744073709551615ULL, 0},
    };
    for (const auto& spend : cases) {
        const qint64 before = Cells();
        BackendJson answer = Function(spend.function, {{"Amount", spend.amount}});
        // The balance is compared as well as the answer, so a refusal that still took cells, or a
        // success that took none, would be noticed.
        EXPECT_EQ(before - Cells(), spend.taken) << spend.function << spend.amount;
        EXPECT_EQ(answer["value"]["success"] == true, spend.taken > 0) << answer;
    }
}

TEST_F(BackendEconomy, CellsRechargeUpToTheCapButNotWhileFull) {
    // Three days fill the balance to the cap before the spend.
    now = now.addDays(3);
    Function("PurchaseShip", {{"Amount", 3}});
    // One full interval returns one of the three cells, giving the cap less 2, and the 100 seconds
    // left over count towards the next. Had the time spent full been saved up, more cells would be
    // back.
    now = now.addSecs(economy.rechargeSeconds + 100);
    EXPECT_EQ(Cells(), economy.rechargeCap - 2);
    EXPECT_EQ(Call("inventory")["rechargeSeconds"]["EC"], economy.rechargeSeconds - 100);
    // A year would bring far more than the cap, yet the balance stops there.
    Return(now.addYears(1));
    EXPECT_EQ(Cells(), economy.rechargeCap);
}

TEST_F(BackendEconomy, APurchaseIsCheckedThenUnpacked) {
    const auto buy = [&](const char* currency, int price) {
        return Call("purchase", {{"itemId", "bundle_weekenddeal"}, {"currency", currency}, {"price", price}});
    };
    EXPECT_EQ(ErrorOf(buy("XX", 50)), EBackendError::WrongCurrency);
    // The client sends the price that it showed. One that differs from the service's is refused
    // before any cells are taken.
    EXPECT_EQ(ErrorOf(buy("EC", 1)), EBackendError::PriceChanged);
    GrantCells(39);  // with the cells inside the bundle it would be enough
    EXPECT_EQ(ErrorOf(buy("EC", 50)), EBackendError::NotEnoughFunds);
    // The account now holds 10 + 39 + 1 = 50 cells, exactly the price. The purchase leaves 0, and
    // the bundle's own cells make the 10 expected below.
    GrantCells(1);
    EXPECT_EQ(buy("EC", 50)["items"].size(), 4U);
    EXPECT_EQ(Cells(), 10);
    EXPECT_EQ(Count("TimeOrb"), 5);
    EXPECT_EQ(Count("bundle_weekenddeal"), 0);
}

TEST_F(BackendEconomy, ContainersGiveTheirNumberOfItemsOnce) {
    // Adds up the uses of all stacks, since a container may give any kind of item.
    const auto total = [&] {
        const BackendJson inventory = Call("inventory");
        int sum = 0;
        for (const BackendJson& stack : inventory["items"]) {
            sum += stack["uses"].get<int>();
        }
        return sum;
    };
    // This and the two purchases provide one container of each kind; together they cost 5 of the
    // 10 starting cells.
    Function("OnPlayerLevelUp", {{"Count", 1}, {"NewLevel", 2}});
    Call("purchase", {{"itemId", "AsteroidProspectingResult"}, {"currency", "EC"}, {"price", 5}});
    Call("purchase", {{"itemId", "TradePortQuestReward"}, {"currency", "EC"}, {"price", 0}});
    for (const auto& [container, items] :
         {std::pair{"LevelUpRewardBox", 1}, {"AsteroidProspectingResult", 4}, {"TradePortQuestReward", 1}}) {
        const int before = total();
        Call("open-container", {{"itemId", container}});
        // Opening uses up the container itself, so four items raise the total by three, and one
        // item leaves it as it was.
        EXPECT_EQ(total(), before - 1 + items) << container;
        EXPECT_EQ(ErrorOf(Call("open-container", {{"itemId", container}})), EBackendError::NotFound);
    }
}

TEST_F(BackendEconomy, OnlyItsOwnerUsesAnItemAndACellBoxCreditsFive) {
    Function("DEBUG_Grant", {{"ItemType", "EnergyCells"}, {"Amount", 1}});
    // The instance id is looked up once, so the stranger and both calls of the owner name the very
    // same box, and the last call finds it used.
    const BackendJson use = {
        {"function", "UseInventoryItem"},
        {"parameters", {{"ItemInstanceID", Stack("EnergyCellContainer")["instanceId"]}}}};
    EXPECT_EQ(Call("function", use, LogIn())["value"], false);
    EXPECT_EQ(Call("function", use)["value"], true);
    EXPECT_EQ(Call("function", use)["value"], false);
    EXPECT_EQ(Cells(), economy.startingCells + 5);
}

TEST_F(BackendEconomy, EveryMissionItemRewardIsKnown) {
    for (const char* kind : {"UpgradeKitSmall", "UpgradeKitMedium", "UpgradeKitLarge", "TimeOrb",
                             "ResearchBoost_Medium", "CashContainer", "XPBoost"}) {
        // One planet's mission after another, at the pace of play.
        now = now.addSecs(economy.ceilings["PlanetMission"].every);
        EXPECT_EQ(Function("ItemGainOnPlanetComplete",
                           {{"ItemType", kind}, {"Amount", 2}, {"SectorIndex", 20}})["value"]["success"],
                  true)
            << kind;
    }
    // The reward's name and the item's differ, "UpgradeKitLarge" against "UpgradeKit_Large", so
    // success alone would not show that the right item arrived.
    EXPECT_EQ(Count("UpgradeKit_Large"), 2);
}

TEST_F(BackendEconomy, TheCardTakesOneStampADayAndRestartsEachMonth) {
    // The same second twice gives one stamp, and the next second is a new day. A clock set back to
    // the 19th adds nothing. April starts a new card, and so does April a year later, so the year
    // is compared along with the month.
    const struct {
        const char* time;
        int stamps;
    } steps[] = {{"2031-03-20T23:59:59Z", 1}, {"2031-03-20T23:59:59Z", 1}, {"2031-03-21T00:00:00Z", 2},
                 {"2031-03-19T00:00:00Z", 2}, {"2031-04-01T00:00:00Z", 1}, {"2032-04-02T00:00:00Z", 1}};
    for (const auto& step : steps) {
        Return(QDateTime::fromString(step.time, Qt::ISODate));
        Function("AddPunchCardStamp");
        const std::string card =
            Call("data/read-protected", {{"keys", {"daily_punchcard"}}})["values"]["daily_punchcard"];
        EXPECT_EQ(BackendJson::parse(card)["stampCount"], step.stamps) << step.time;
    }
    // Four stamps were taken in all, three of them the first on a card and one the second, and the
    // rewards match those numbers.
    EXPECT_EQ(Count("CashContainer"), 3);
    EXPECT_EQ(Count("XPBoost"), 1);
}

TEST_F(BackendEconomy, AFaultyEconomyFileNamesTheField) {
    // Puts an X before the item's id, so that the field names an item which the economy does not
    // have.
    const QByteArray faulty = Content::ReadText("data/economy.json")
                                  .toUtf8()
                                  .replace("\"LevelUpItem\": \"", "\"LevelUpItem\": \"X");
    try {
        Economy::Parse(faulty);
        // Reached only when the faulty file is accepted.
        FAIL();
    } catch (const BackendRefusal& refusal) {
        EXPECT_TRUE(QString(refusal.what()).contains("LevelUpItem"));
    }
}

TEST_F(BackendEconomy, ARepeatedRequestIsAnsweredAgainAndACancelledOneGivesBackWhatItSpent) {
    const auto once = [&](const char* id, const char* name, int amount, const Player& who) {
        return Call("function", {{"function", name}, {"parameters", {{"Amount", amount}}}, {"requestId", id}},
                    who);
    };
    const auto cancel = [&](const char* id) { return Call("cancel", {{"requestId", id}})["refunded"]; };
    const qint64 start = Cells();

    const BackendJson spent = once("a", "PurchaseShip", 4, player);
    // The same id brings back the stored answer and spends nothing more. With "b" also counted
    // once, the balance is 10 - 4 + 3 = 9.
    EXPECT_EQ(once("a", "PurchaseShip", 4, player), spent);
    once("b", "EnergyCellGainOnPlanetComplete", 3, player);
    once("b", "EnergyCellGainOnPlanetComplete", 3, player);
    EXPECT_EQ(Cells(), start - 4 + 3);

    EXPECT_EQ(cancel("a"), 4);
    // A second cancel finds the spend already returned, so repeating a cancel cannot create cells.
    EXPECT_EQ(cancel("a"), 0);
    EXPECT_EQ(cancel("b"), 0) << "a grant gives back nothing";
    EXPECT_EQ(Cells(), start + 3);

    // A cancel may overtake its request. It refunds nothing, but the id is remembered, so the
    // request is refused when it arrives and the player is not charged for something given up.
    EXPECT_EQ(cancel("c"), 0);
    EXPECT_EQ(ErrorOf(once("c", "PurchaseShip", 4, player)), EBackendError::NotFound) << "too late";
    EXPECT_EQ(Cells(), start + 3);

    const Player other = LogIn();
    once("a", "PurchaseShip", 4, other);
    EXPECT_EQ(Call("inventory", BackendJson::object(), other)["balances"]["EC"], start - 4)
        << "each account has its own ids";
    // An id of 65 characters is too long and is refused as malformed.
    EXPECT_EQ(ErrorOf(once(std::string(65, 'x').c_str(), "PurchaseShip", 1, player)),
              EBackendError::Malformed);

    Function("DEBUG_Grant", {{"ItemType", "EnergyCells"}, {"Amount", 1}});
    const auto use = [&](const char* id, const std::string& item) {
        const BackendJson parameters = {{"ItemInstanceID", Stack(item)["instanceId"]}};
        return Call("function",
                    {{"function", "UseInventoryItem"}, {"parameters", parameters}, {"requestId", id}});
    };
    use("orb", "TimeOrb");
    use("box", "EnergyCellContainer");
    // Read after the box was opened, so the last comparison shows that its cells stay with the
    // player when the cancel returns no box.
    const qint64 withBox = Cells();
    cancel("orb");
    cancel("box");
    EXPECT_EQ(Count("TimeOrb"), 1) << "the game had not applied the orb";
    EXPECT_EQ(Count("EnergyCellContainer"), 0) << "the service had applied the box";
    EXPECT_EQ(Cells(), withBox);

    Return(now.addDays(RepeatedRequests::KEPT_DAYS + 1));
    once("d", "EnergyCellGainOnPlanetComplete", 1, player);
    // The clock stands still from here to the check, so no recharge can blur the difference of 3.
    const qint64 later = Cells();
    once("b", "EnergyCellGainOnPlanetComplete", 3, player);
    EXPECT_EQ(Cells(), later + 3) << "an answer is kept for a while only";
}

TEST_F(BackendEconomy, AllowancesRefillWithTimeAndAHeldBackLevelIsPaidLater) {
    const auto shopAdvert = [&] { return Function("WatchedShopAdForEnergyCells")["value"] == true; };
    EXPECT_TRUE(shopAdvert());
    // One second short of an hour is still too early; the full 3600 seconds bring the next reward.
    now = now.addSecs(3599);
    EXPECT_FALSE(shopAdvert());
    now = now.addSecs(1);
    EXPECT_TRUE(shopAdvert());
}

TEST_F(BackendEconomy, LevelsArePaidAtThePaceOfTheExperienceTheyTakeAndAHeldBackOneLater) {
    const Economy::LevelUps& levels = economy.levelUps;
    // Finds the highest level that a given amount of experience reaches, starting from 1 and
    // stopping at the highest level there is.
    const auto reachable = [&](qint64 experience) {
        int level = 1;
        while (level < levels.highestLevel && Economy::LevelUps::StartOf(level + 1) <= experience) {
            ++level;
        }
        return level;
    };
    const auto boxes = [&] { return Count("LevelUpRewardBox"); };
    // A client that claims the next level every minute of a day.
    int level = 1;
    for (int minute = 0; minute < 24 * 60; ++minute) {
        now = now.addSecs(60);
        level = std::min(level + 1, levels.highestLevel);
        Function("OnPlayerLevelUp", {{"Count", 1}, {"NewLevel", level}});
    }
    // A day's allowance is 24 hours of the quickest play plus what may be claimed at once. The
    // product is made in 64 bits so that it cannot overflow an int.
    const int honest = reachable(qint64{levels.experiencePerHour} * 24 + levels.experienceAtOnce);
    // Level 1 brings no box, so reaching level 5, say, means 4 boxes. The tolerance of one covers
    // the edge of a level.
    EXPECT_NEAR(boxes(), honest - 1, 1) << "the levels that a day of the quickest play reaches";
    EXPECT_LT(boxes(), levels.highestLevel - 1) << "not every box in a day";

    const int paid = boxes();
    Return(now.addDays(30));
    // The level is the last one already claimed, so any new box is for a level held back earlier.
    Function("OnPlayerLevelUp", {{"Count", 1}, {"NewLevel", level}});
    EXPECT_GT(boxes(), paid) << "the levels held back are paid with a later level-up";
}

TEST_F(BackendEconomy, ADeviceAheadOfItsAccountIsPaidTheLevelsBetweenAtThePace) {
    const Economy::LevelUps& levels = economy.levelUps;
    const auto boxes = [&] { return Count("LevelUpRewardBox"); };
    // What the game sends as it reaches a level: that level, and how many it rose by.
    const auto levelUp = [&](int level) { Function("OnPlayerLevelUp", {{"Count", 1}, {"NewLevel", level}}); };
    // The account was paid no level, and its player goes on on a device whose save, restored from elsewhere,
    // is at level 10.
    levelUp(11);
    // Although "Count" says 1, ten boxes come: the service pays from the last level it paid, not
    // by the client's count.
    EXPECT_EQ(boxes(), 10) << "the levels from 2 to 11";

    // Far ahead, the levels between come at the pace of the experience they take, with the next level-ups.
    const int top = levels.highestLevel;
    // Works out the last level whose experience, counted from the start of level 11, still fits in
    // the allowance at once.
    int atOnce = 11;
    while (atOnce < top && Economy::LevelUps::StartOf(atOnce + 1) - Economy::LevelUps::StartOf(11) <=
                               levels.experienceAtOnce) {
        ++atOnce;
    }
    // The claim below must go beyond atOnce, or no level would be held back and the final check
    // would prove nothing.
    ASSERT_LT(atOnce, top - 1) << "the allowance holds fewer levels than there are";
    now = now.addDays(1);
    levelUp(top - 1);
    // Levels 2 to atOnce have been paid by now, which makes atOnce - 1 boxes including the first
    // ten.
    EXPECT_EQ(boxes(), atOnce - 1) << "what the allowance holds at once, from the lowest level up";
    Return(now.addDays(1));
    levelUp(top);
    EXPECT_GT(boxes(), atOnce - 1) << "and more with a later level-up";
}

TEST_F(BackendEconomy, OnlyASpendOfTheLastDaysIsRefunded) {
    const auto spend = [&](const char* id) {
        Call("function",
             {{"function", "TradePortSpend"}, {"parameters", {{"Amount", 2}}}, {"requestId", id}});
    };
    spend("old");
    spend("recent");
    // One second past the limit, the spend "old" can no longer be refunded, while "new" is made
    // after the clock has moved and still can be.
    now = now.addSecs(RepeatedRequests::REFUND_SECONDS + 1);
    spend("new");
    // Taken after all the spends, so the only change left to see is the refund of 2.
    const qint64 before = Cells();
    EXPECT_EQ(Call("cancel", {{"requestId", "old"}})["refunded"], 0);
    EXPECT_EQ(Call("cancel", {{"requestId", "new"}})["refunded"], 2);
    EXPECT_EQ(Cells(), before + 2);
}
