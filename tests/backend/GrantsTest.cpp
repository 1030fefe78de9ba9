#include "HostFixture.h"

/// A hostile client on loopback: it claims rewards that it did not earn, and as often as it likes.
class Grants : public Host {
protected:
    void SetUp() override {
        Start({});
        m_Session = LogIn();
    }
    BackendJson Purchase(const char* itemId, int price) const {
        return Ask("purchase", {{"itemId", itemId}, {"currency", "EC"}, {"price", price}});
    }
};

TEST_F(Grants, AnEventPaysWhatTheTablesAllowAndOnlyOnce) {
    const qint64 start = Cells();
    const BackendJson planet = {{"Info", "PlanetMission"}, {"Event", "2:FirstPlanetSector2"}};
    const struct {
        const char* function;
        BackendJson parameters;
        qint64 cells;
        int orbs;
        int boxes;
    } claims[] = {
        // A million is asked for; the table's most for one planet is paid.
        {"EnergyCellGainOnPlanetComplete", {{"Amount", 1'000'000}, {"SectorIndex", 2}}, 30, 0, 0},
        {"EnergyCellGainOnPlanetComplete", {{"Amount", 1'000'000}, {"SectorIndex", 2}}, 0, 0, 0},
        {"ItemGainOnPlanetComplete", {{"ItemType", "TimeOrb"}, {"Amount", 1'000'000}}, 0, 4, 0},
        {"ItemGainOnPlanetComplete", {{"ItemType", "TimeOrb"}, {"Amount", 1}}, 0, 0, 0},
        // A source that pays no such thing, and one that does not exist.
        {"ItemGainOnPlanetComplete", {{"ItemType", "EnergyCells"}, {"Amount", 5}}, 0, 0, 0},
        {"EnergyCellGainOnPlanetComplete", {{"Amount", 5}, {"Info", "Cheat"}}, 0, 0, 0},
        // Every level once: a leap to the highest pays what the ceiling allows at once...
        {"OnPlayerLevelUp", {{"Count", 99}, {"NewLevel", 100}}, 0, 0, 5},
        // ... and a level that was paid pays no more.
        {"OnPlayerLevelUp", {{"Count", 1}, {"NewLevel", 2}}, 0, 0, 0},
        {"OnPlayerLevelUp", {{"Count", 1}, {"NewLevel", 1'000'000}}, 0, 0, 0},
    };
    qint64 cells = start;
    int orbs = Count("TimeOrb");
    int boxes = 0;
    for (const auto& claim : claims) {
        BackendJson parameters = claim.parameters;
        if (claim.function != std::string("OnPlayerLevelUp")) {
            parameters.update(planet);
            parameters.update(claim.parameters);
        }
        Function(claim.function, parameters);
        EXPECT_EQ(Cells() - cells, claim.cells) << parameters;
        EXPECT_EQ(Count("TimeOrb") - orbs, claim.orbs) << parameters;
        EXPECT_EQ(Count("LevelUpRewardBox") - boxes, claim.boxes) << parameters;
        cells = Cells();
        orbs = Count("TimeOrb");
        boxes = Count("LevelUpRewardBox");
    }
}

TEST_F(Grants, WhatTheServiceCannotSeePaysNoFasterThanPlay) {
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
    EXPECT_EQ(paidTimes(
                  8,
                  [&](int planet) {
                      Function("EnergyCellGainOnPlanetComplete",
                               {{"Amount", 1}, {"Info", "PlanetMission"}, {"Event", std::to_string(planet)}});
                  },
                  cells),
              4)
        << "planets, no faster than the quickest one is finished";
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
    EXPECT_EQ(ErrorOf(Purchase("TradePortQuestReward", 0)), EBackendError::TooManyUpdates);
}

TEST_F(Grants, SpendKeepAndCancelGivesBackOnlyAFewSpendsAndNeverDeliveredGoods) {
    const auto spendAndCancel = [&](const std::string& id) {
        Ask("function", {{"function", "TradePortSpend"}, {"parameters", {{"Amount", 1}}}, {"requestId", id}});
        return Ask("cancel", {{"requestId", id}});
    };
    const qint64 start = Cells();
    int refunds = 0;
    for (int round = 0; round < 8; ++round) {
        refunds += spendAndCancel("spend " + std::to_string(round)).value("refunded", 0);
    }
    EXPECT_EQ(refunds, 6);
    EXPECT_EQ(Cells(), start - 2) << "the spends beyond the ceiling stand";
    EXPECT_EQ(ErrorOf(spendAndCancel("one more")), EBackendError::TooManyUpdates);

    // The service delivered a purchase's goods itself, so cancelling it gives back nothing.
    const qint64 beforePurchase = Cells();
    Ask("purchase",
        {{"itemId", "AsteroidProspectingResult"}, {"currency", "EC"}, {"price", 5}, {"requestId", "buy"}});
    EXPECT_EQ(Ask("cancel", {{"requestId", "buy"}}).value("refunded", -1), 0);
    EXPECT_EQ(Cells(), beforePurchase - 5);
    EXPECT_EQ(Count("AsteroidProspectingResult"), 1);
}

TEST_F(Grants, DeveloperFunctionsExistOnlyWhenTheServiceIsStartedForDevelopers) {
    Function("WatchedShopAdForEnergyCells");
    for (const char* function : {"DEBUG_FullReset", "DEBUG_Grant"}) {
        const BackendJson answer = Function(function, {{"Amount", 1000}});
        EXPECT_EQ(ErrorOf(answer), EBackendError::NotFound) << answer;
        EXPECT_TRUE(answer.value("message", std::string()).find("developer") != std::string::npos) << answer;
    }
    const qint64 earned = Cells();

    Kill();
    Start({"--developer"});
    EXPECT_EQ(Function("DEBUG_Grant", {{"Amount", 1000}})["value"], true);
    EXPECT_EQ(Cells(), earned + 1000);
    EXPECT_EQ(Function("DEBUG_FullReset")["value"], true);
    EXPECT_EQ(Cells(), 10);
}
