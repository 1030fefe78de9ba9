/*
 * Drives the running backend over loopback as a client that overstates its claims, and judges each
 * one by what the account holds afterwards. The tests send reward functions, purchases and
 * cancellations through the fixture's Ask and Function, then read the balance and item counts back
 * with Cells and Count. Every request carries m_Session, so replacing it moves the test to another
 * account. Ceilings and paid events build up on an account, so the order of claims within a test
 * is part of what it checks.
 */
#include "HostFixture.h"
#include "SectorFiles.h"
#include "backend/Economy.h"

/// A hostile client on loopback: it claims rewards that it did not earn, and as often as it likes.
class Grants : public Host {
protected:
    // Passes no options, so the service runs without the --developer flag that the base fixture's
    // Start would add by default.
    void SetUp() override {
        Start({});
        m_Session = LogIn();
    }
    // The price is the client's own word, sent as given. The whole answer is returned, so that a
    // caller can read either the goods' effect or the error number.
    BackendJson Purchase(const char* itemId, int price) const {
        return Ask("purchase", {{"itemId", itemId}, {"currency", "EC"}, {"price", price}});
    }
};

TEST_F(Grants, AnEventPaysWhatTheTablesAllowAndOnlyOnce) {
    const SectorFiles::Planet paying = SectorFiles::PayingCellsAndOrbs();
    // With no cells to pay, the first claim would expect 0 and the once-only check after it would
    // prove nothing.
    ASSERT_GT(paying.cells, 0) << "a hand-made planet that pays cells and time orbs";
    const Economy economy = Economy::Read(Content::Path("data/economy.json"));
    // The levels whose experience the allowance holds at once.
    int levelsAtOnce = 0;
    // Level 1 is where a player begins, so the first level that can pay is 2, hence the offset. If
    // levels 2 and 3 start within the allowance and level 4 does not, the loop ends with 2.
    while (Economy::LevelUps::StartOf(levelsAtOnce + 2) <= economy.levelUps.experienceAtOnce) {
        ++levelsAtOnce;
    }
    // The leap to level 100 claims 99 levels. Unless the allowance holds fewer than that, the
    // claim could not show that the ceiling cuts it short.
    ASSERT_LT(levelsAtOnce, 99);

    const qint64 start = Cells();
    const BackendJson planet = {{"Info", "PlanetMission"},
                                {"Event", std::to_string(paying.sector) + ":" + paying.id}};
    // The claims run in this order on one account, so a repeated claim meets the state that the
    // earlier one left. The three numbers are the expected changes from that claim alone, not
    // totals.
    const struct {
        const char* function;
        BackendJson parameters;
        qint64 cells;
        int orbs;
        int boxes;
    } claims[] = {
        // A million is asked for; what the planet gives, doubled by the advert, is paid.
        {"EnergyCellGainOnPlanetComplete", {{"Amount", 1'000'000}}, 2 * paying.cells, 0, 0},
        {"EnergyCellGainOnPlanetComplete", {{"Amount", 1'000'000}}, 0, 0, 0},
        {"ItemGainOnPlanetComplete", {{"ItemType", "TimeOrb"}, {"Amount", 1'000'000}}, 0, 2 * paying.orbs, 0},
        {"ItemGainOnPlanetComplete", {{"ItemType", "TimeOrb"}, {"Amount", 1}}, 0, 0, 0},
        // A source that pays no such thing, and one that does not exist.
        {"ItemGainOnPlanetComplete", {{"ItemType", "EnergyCells"}, {"Amount", 5}}, 0, 0, 0},
        {"EnergyCellGainOnPlanetComplete", {{"Amount", 5}, {"Info", "Cheat"}}, 0, 0, 0},
        // Every level once: a leap to the highest pays the levels whose experience the allowance holds...
        {"OnPlayerLevelUp", {{"Count", 99}, {"NewLevel", 100}}, 0, 0, levelsAtOnce},
        // ... and a level that was paid pays no more.
        {"OnPlayerLevelUp", {{"Count", 1}, {"NewLevel", 2}}, 0, 0, 0},
        {"OnPlayerLevelUp", {{"Count", 1}, {"NewLevel", 1'000'000}}, 0, 0, 0},
    };
    qint64 cells = start;
    int orbs = Count("TimeOrb");
    int boxes = 0;
    for (const auto& claim : claims) {
        BackendJson parameters = claim.parameters;
        // Level claims name no planet; the others get the planet's Info and Event.
        if (claim.function != std::string("OnPlayerLevelUp")) {
            parameters.update(planet);
            // The claim's own fields go in again because update overwrites: without this, the
            // planet's Info would replace "Cheat" and that case would become an ordinary claim.
            parameters.update(claim.parameters);
        }
        Function(claim.function, parameters);
        EXPECT_EQ(Cells() - cells, claim.cells) << parameters;
        EXPECT_EQ(Count("TimeOrb") - orbs, claim.orbs) << parameters;
        EXPECT_EQ(Count("LevelUpRewardBox") - boxes, claim.boxes) << parameters;
        // The baseline is read anew after each claim, so one wrong payment fails its own case and
        // not those after it.
        cells = Cells();
        orbs = Count("TimeOrb");
        boxes = Count("LevelUpRewardBox");
    }
}

/// Each claim on an account of its own, so that no ceiling holds any back.
TEST_F(Grants, AClaimPaysOnlyWhatTheSectorFilesGiveItsPlanetOrSector) {
    const SectorFiles::Planet paying = SectorFiles::PayingCellsAndOrbs();
    const std::vector<BackendJson> handMade = SectorFiles::HandMade();
    const BackendJson& completion = handMade.at(0)["m_Requirements"]["m_SectorRewards"][0];
    ASSERT_EQ(completion["m_Reward"], SectorFiles::CELLS) << "the first sector's completion pays cells first";
    // Sector indexes count from 0, so this lies 20 past the first index after the hand-made
    // sectors. With 30 of those it would be 50, and a planet there would pay 2 * (50 / 10 + 1) =
    // 12 cells.
    const int generated = static_cast<int>(handMade.size()) + 20;
    const std::string ahead = std::to_string(generated) + ":";
    const std::vector<std::string> layout = SectorFiles::TemplatePlanets(0);
    const std::vector<std::string> otherLayout = SectorFiles::TemplatePlanets(1);
    const std::string there = std::to_string(paying.sector) + ":";
    const std::string next = std::to_string(paying.sector + 1) + ":";

    // Each row is one account with up to two claims, made in order. A row that gives only one
    // leaves the second zeroed, and its null source tells the loop to skip it.
    const struct Claim {
        const char* source;
        std::string event;
        const char* kind;  ///< the cells when none
        qint64 paid;
    } accounts[][2] = {
        // Once, however its sector's index is written.
        {{"PlanetMission", there + paying.id, nullptr, 2 * paying.cells},
         {"PlanetMission", "0" + there + paying.id, nullptr, 0}},
        {{"PlanetMission", there + paying.id, "UpgradeKitLarge", 0}},  // a kind that the planet does not pay
        {{"PlanetMission", next + paying.id, nullptr, 0}},             // the planet of another sector
        {{"PlanetMission", there + "Invented", nullptr, 0}},
        {{"PlanetMission", there, nullptr, 0}},
        {{"PlanetMission", ahead + paying.id, nullptr, 0}},  // a hand-made planet in a generated sector
        // A generated sector's planet pays one more cell for each tenth of the way, and one of any item.
        {{"PlanetMission", ahead + layout.at(0), nullptr, 2 * (generated / 10 + 1)},
         {"PlanetMission", ahead + layout.at(1), "XPBoost", 2}},
        // Its planets are all of one template.
        {{"PlanetMission", ahead + layout.at(0), "TimeOrb", 2},
         {"PlanetMission", ahead + otherLayout.at(0), "TimeOrb", 0}},
        {{"SectorCompletion", "0", nullptr, completion["m_Amount"]}, {"SectorCompletion", " 0", nullptr, 0}},
        {{"SectorCompletion", "0", "XPBoost", 0}},
        {{"SectorCompletion", "0:" + paying.id, nullptr, 0}},
        {{"SectorCompletion", "the last", nullptr, 0}},
    };
    for (const auto& claims : accounts) {
        // LogIn sends a new random device id and asks for an account to be created, so nothing
        // paid in an earlier row counts here.
        m_Session = LogIn();
        for (const Claim& claim : claims) {
            if (claim.source == nullptr) {
                continue;
            }
            const qint64 cells = Cells();
            const int items = claim.kind ? Count(claim.kind) : 0;
            // Amount is far above any expected payment, so a service that believed it would fail
            // the check below. SectorIndex stays 0 even when Event names another sector.
            BackendJson parameters = {
                {"Amount", 1'000'000}, {"Info", claim.source}, {"Event", claim.event}, {"SectorIndex", 0}};
            if (claim.kind) {
                parameters["ItemType"] = claim.kind;
            }
            const BackendJson answer = Function(
                claim.kind ? "ItemGainOnPlanetComplete" : "EnergyCellGainOnPlanetComplete", parameters);
            EXPECT_EQ(claim.kind ? Count(claim.kind) - items : Cells() - cells, claim.paid) << parameters;
            // Holds for the claims that pay nothing too: the refusal shows only in what the
            // account holds.
            EXPECT_EQ(answer["value"]["success"], true)
                << "answered, so that the game does not send it again";
        }
    }
}

TEST_F(Grants, WhatTheServiceCannotSeePaysNoFasterThanPlay) {
    // Counts the attempts after which the holding rose, not how much it rose by. The attempt's
    // number is handed to the claim, so that each can name a different event.
    const auto paidTimes = [&](int tries, const std::function<void(int)>& claim,
                               const std::function<qint64()>& held) {
        int paid = 0;
        for (int attempt = 0; attempt < tries; ++attempt) {
            const qint64 before = held();
            claim(attempt);
            paid += held() > before ? 1 : 0;
        }
        return paid;
    };
    const auto cells = [&] { return Cells(); };
    const std::vector<std::string> layout = SectorFiles::TemplatePlanets(0);
    EXPECT_EQ(paidTimes(
                  3, [&](int) { Function("WatchedShopAdForEnergyCells"); }, cells),
              1)
        << "the shop's advert, once an hour";
    EXPECT_EQ(paidTimes(
                  4,
                  [&](int) {
                      Function("WatchedAdForEnergyCells", {{"isDoubleUp", false}});
                  },
                  cells),
              2)
        << "the HUD's adverts, at their pacing";
    // Each attempt names another sector, 100 to 107, so the rule that an event pays once cannot be
    // what stops the last four.
    EXPECT_EQ(paidTimes(
                  8,
                  [&](int planet) {
                      Function("EnergyCellGainOnPlanetComplete",
                               {{"Amount", 1},
                                {"Info", "PlanetMission"},
                                {"Event", std::to_string(100 + planet) + ":" + layout.at(0)}});
                  },
                  cells),
              4)
        << "planets, no faster than the quickest one is finished";
    // Must follow the planets' check on the same account: the allowance is used up there, so a
    // claim without an event that shares it gets nothing.
    EXPECT_EQ(paidTimes(
                  8,
                  [&](int) {
                      Function("EnergyCellGainOnPlanetComplete", {{"Amount", 1}});
                  },
                  cells),
              0)
        << "a reward that names no event counts as a planet's";

    EXPECT_EQ(paidTimes(
                  6, [&](int) { Purchase("TradePortQuestReward", 0); },
                  [&] { return qint64{Count("TradePortQuestReward")}; }),
              3)
        << "the trade port's free reward, no faster than its quests";
    // One more try after the six, to see that the refusal is reported as an error and not passed
    // over silently.
    EXPECT_EQ(ErrorOf(Purchase("TradePortQuestReward", 0)), EBackendError::TooManyUpdates);
}

TEST_F(Grants, SpendKeepAndCancelGivesBackOnlyAFewSpendsAndNeverDeliveredGoods) {
    // The shared requestId is what ties the cancellation to the spend, so each call needs an id of
    // its own. The cancellation's answer is returned.
    const auto spendAndCancel = [&](const std::string& id) {
        Ask("function", {{"function", "TradePortSpend"}, {"parameters", {{"Amount", 1}}}, {"requestId", id}});
        return Ask("cancel", {{"requestId", id}});
    };
    const qint64 start = Cells();
    int refunds = 0;
    for (int round = 0; round < 8; ++round) {
        // A refused cancellation carries no refunded field and adds 0.
        refunds += spendAndCancel("spend " + std::to_string(round)).value("refunded", 0);
    }
    EXPECT_EQ(refunds, 6);
    // Eight spends of 1 less six refunds leave the balance 2 lower.
    EXPECT_EQ(Cells(), start - 2) << "the spends beyond the ceiling stand";
    EXPECT_EQ(ErrorOf(spendAndCancel("one more")), EBackendError::TooManyUpdates);

    // The service delivered a purchase's goods itself, so cancelling it gives back nothing.
    const qint64 beforePurchase = Cells();
    Ask("purchase",
        {{"itemId", "AsteroidProspectingResult"}, {"currency", "EC"}, {"price", 5}, {"requestId", "buy"}});
    // The default of -1 makes an answer without the field fail, where 0 would let an error pass as
    // no refund.
    EXPECT_EQ(Ask("cancel", {{"requestId", "buy"}}).value("refunded", -1), 0);
    EXPECT_EQ(Cells(), beforePurchase - 5);
    EXPECT_EQ(Count("AsteroidProspectingResult"), 1);
}

TEST_F(Grants, DeveloperFunctionsExistOnlyWhenTheServiceIsStartedForDevelopers) {
    Function("WatchedShopAdForEnergyCells");
    for (const char* function : {"DEBUG_FullReset", "DEBUG_Grant"}) {
        const BackendJson answer = Function(function, {{"Amount", 1000}});
        EXPECT_EQ(ErrorOf(answer), EBackendError::NotFound) << answer;
        // The message must name the reason, which tells a function withheld for want of the
        // developer option from one that is merely unknown.
        EXPECT_TRUE(answer.value("message", std::string()).find("developer") != std::string::npos) << answer;
    }
    const qint64 earned = Cells();

    // The old process must end before Start launches the same QProcess again. m_Database is kept,
    // so the account, its balance and the session from before the restart are used again.
    Kill();
    Start({"--developer"});
    EXPECT_EQ(Function("DEBUG_Grant", {{"Amount", 1000}})["value"], true);
    EXPECT_EQ(Cells(), earned + 1000);
    EXPECT_EQ(Function("DEBUG_FullReset")["value"], true);
    // The reset sets the balance to a fixed 10, whatever was earned or granted before.
    EXPECT_EQ(Cells(), 10);
}
