/*
 * Follows rewards from the moment they are awarded until the online service has answered,
 * including outages and restarts. Rewards that cannot be sent are kept in the key-value store, and
 * the tests count what waits there as well as what has reached the inventory. Time has to pass
 * through Play wherever waiting rewards should go out, because that also updates the cache;
 * RunSeconds only runs the scene. The last tests cover the cargo slots and the daily stamp card,
 * which work without waiting for an answer.
 */
#include "platform/text/Localization.h"
#include "platform/text/Log.h"
#include "progression/daily/DailyRewards.h"
#include "progression/daily/StampButton.h"
#include "progression/inventory/Inventory.h"
#include "progression/missions/MissionGoals.h"
#include "tests/online/OnlineTest.h"

namespace {

using enum EMissionRewardType;

class Rewards : public OnlineTest {
protected:
    /// Lets time pass as the game controller would.
    void Play(float seconds) {
        // Counts in whole frames, so Play(FRAME) is exactly one frame and one update of the cache.
        for (float time = 0; time < seconds; time += FRAME) {
            RunFrames(1);
            MissionGoals::UpdateCachedItems();
        }
    }

    static int Count(EITemType item) { return Inventory::GetItemCountOfTypeInInventory(item); }
    /// Rewards that wait to be sent, and those sent and not yet answered.
    static size_t Waiting() {
        // A missing key, damaged text or a missing list all count as nothing waiting, so the tests
        // can damage the store and still ask.
        const auto count = [](const char* key, const char* list) {
            return ParseJson(KeyValueStore::GetString(key))
                .value_or(Json::object())
                .value(list, Json::array())
                .size();
        };
        return count("IACache_Timer", "m_CachedObjectsToGain") + count("OS_Unanswered", "m_Requests");
    }
};

TEST_F(Rewards, EveryItemRewardArrivesAsItsKind) {
    for (const auto reward : {UpgradeKitSmall, UpgradeKitMedium, UpgradeKitLarge, TimeOrb,
                              ResearchBoost_Medium, CashContainer, XPBoost}) {
        // Each of another sector, finished as long after the last as play takes: a sector pays two kinds.
        ++SaveGame::saveGame->spaceMapData->m_CurrentSectorIndex;
        m_ServiceAheadSeconds += 3600;
        const EITemType item = MissionGoals::ConvertRewardTypeToInventoryType(reward);
        const int before = Count(item);
        // Two at once, so that an amount lost on the way shows up.
        MissionGoals::AwardRewardDirect(reward, 2, "SectorCompletion");
        RunSeconds(1);
        EXPECT_EQ(Count(item), before + 2) << int(reward);
        EXPECT_FALSE(Inventory::GetItemInstanceIDOfType(item).isEmpty()) << int(reward);
    }
}

TEST_F(Rewards, ADoubledRewardInTheSecondSlotIsAwardedOnce) {
    const quint32 cells = OnlineServices::GetVirtualCurrencyAmount();
    MissionGoals goals;
    goals.InitializeGoals({}, {{}, {VirtualCurrency, 3}});
    // The first slot is empty and the 3 cells are in the second, doubled to 6. They show at once,
    // and the answer that comes within the next second must not add them again.
    goals.AwardRewards(true);
    EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount(), cells + 6);
    RunSeconds(1);
    EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount(), cells + 6);
}

TEST_F(Rewards, OfflineRewardsSurviveARestartAndArriveOneByOne) {
    m_IsServiceDown = true;
    Start();
    // An unreadable cache must not stop the next reward from being stored.
    KeyValueStore::SetString("IACache_Timer", "{ damaged");
    MissionGoals::AwardReward(XPBoost, 1, "PlanetMission");
    // A restart with the service still down: the first reward now exists only in the store.
    Start();
    MissionGoals::AwardReward(CashContainer, 1, "PlanetMission");
    // An unlock needs no service and takes effect at once, so only the other two are left waiting.
    MissionGoals::AwardReward(UnlockFactory, 1, "PlanetMission");
    EXPECT_TRUE(SaveGame::saveGame->unlockData->IsBuildingUnlocked(EBuildingType::Factory));
    MissionGoals::InitializeCachedItems();
    Play(5);
    EXPECT_EQ(Waiting(), 2u);

    m_IsServiceDown = false;
    Start();
    MissionGoals::InitializeCachedItems();
    // Stops at the very frame in which the first reward is through, so that the time to the second
    // is measured from there.
    while (Waiting() == 2) {
        Play(FRAME);
    }
    Play(1.5f);
    EXPECT_EQ(Count(EITemType::XPBoost), 1);
    // The second reward is held back for longer than these 1.5 seconds, and it arrives during the
    // next 5.
    EXPECT_EQ(Count(EITemType::Cash), 0);
    Play(5);
    EXPECT_EQ(Count(EITemType::XPBoost), 1);
    EXPECT_EQ(Count(EITemType::Cash), 1);
    EXPECT_EQ(Waiting(), 0u);
}

TEST_F(Rewards, AFailedGrantIsRetriedAndCountsOnce) {
    const quint32 cells = OnlineServices::GetVirtualCurrencyAmount();
    MissionGoals::InitializeCachedItems();
    m_IsServiceDown = true;
    MissionGoals::AwardReward(VirtualCurrency, 4, "PlanetMission");
    MissionGoals::AwardReward(ResearchBoost_Medium, 1, "PlanetMission");
    RunSeconds(1);
    EXPECT_EQ(Waiting(), 2u);
    EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount(), cells + 4) << "shown while they wait";

    // Long enough offline for sending to be tried and fail again. The 40 seconds that follow leave
    // room for the wait between two attempts.
    Play(7);
    m_IsServiceDown = false;
    Play(40);
    // The cells were already shown when they were awarded, so their arrival must leave the amount
    // as it is.
    EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount(), cells + 4);
    EXPECT_EQ(Count(EITemType::ResearchBoost_Medium), 1);
    EXPECT_EQ(SaveGame::saveGame->playerData->m_ResearchBoosterGained, 1);
    EXPECT_EQ(Waiting(), 0u);
}

TEST_F(Rewards, AGrantAnsweredAfterARestartCountsItsBooster) {
    MissionGoals::ListenToItemGrants();
    // Each call gets a failure as its answer, so the game cannot know whether the grant went
    // through.
    m_Forged["api/function"] = BackendReply::Failure(EBackendError::Unreachable, "lost");
    MissionGoals::AwardReward(ResearchBoost_Medium, 1, "PlanetMission");
    RunFrames(5);
    // Whatever waited for the answer is gone with the restart. The booster can be counted only by
    // the listener, which therefore has to be set up again.
    Start();
    m_Forged.clear();
    MissionGoals::ListenToItemGrants();
    Play(5);
    EXPECT_EQ(Count(EITemType::ResearchBoost_Medium), 1);
    EXPECT_EQ(SaveGame::saveGame->playerData->m_ResearchBoosterGained, 1);
    EXPECT_EQ(Waiting(), 0u);
}

TEST_F(Rewards, TheCargoShowsOnlyKnownItemsInTheBackendsOrder) {
    OnlineServices::m_Inventory = {{"1", "Mystery", "Mystery", 1},
                                   {"2", "XPBoost", "XPBoost", 3},
                                   {"3", "AsteroidProspectingResult", "AsteroidProspecting", 1},
                                   {"4", "XPBoost", "XPBoost", 9}};
    // Two of the four items are left out, but only one error is logged. The two XPBoost stacks
    // keep their order and take slots 0 and 1, so slot 1 holds instance 4. The count is that of
    // the first stack, 3 and not 12, and a slot past the end is empty.
    EXPECT_EQ(Inventory::GetUsedSlotCount(), 2);
    EXPECT_EQ(Inventory::GetInventorySlot(1).instanceID, "4");
    EXPECT_EQ(Count(EITemType::XPBoost), 3);
    EXPECT_TRUE(Inventory::GetInventorySlot(2).itemID.isEmpty());
    EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(Rewards, AStampWithoutARewardKindShowsNeutralTextsAndSaysWhatItCouldNotAnswer) {
    QStringList warnings;
    QObject listener;
    Log::OnLine.Subscribe(&listener, [&](Log::Level level, const QString& line) {
        if (level == Log::Level::Warning) {
            warnings.append(line);
        }
    });
    const DailyRewards::DailyRewardData stamp{};
    // What follows holds only for a stamp without a kind, so the test ends here if the default is
    // another.
    ASSERT_EQ(stamp.RewardType, EITemType::None);
    EXPECT_EQ(stamp.GetRewardValue(), 1);
    EXPECT_EQ(stamp.GetRewardName(), Localization::Get("@I_DailyRewards"));
    EXPECT_EQ(stamp.GetRewardDescription(true), Localization::Get("@I_LoginDailyForRewards"));
    // One warning for each question, in the order asked: value, name, description.
    EXPECT_EQ(warnings,
              QStringList({"[Daily Rewards] GetValue for reward of type 'None' not implemented!",
                           "[Daily Rewards] Name for reward of type 'None' not implemented!",
                           "[Daily Rewards] Description for reward of type 'None' not implemented!"}));
}

TEST_F(Rewards, EveryDayOfTheCardHasAKnownRewardAndTheLastStampIsEndless) {
    // Runs from 0 to 31, so days outside a usual count must have a reward too.
    for (int day = 0; day <= 31; ++day) {
        EXPECT_NE(DailyRewards::GetRewardForDay(day).RewardType, EITemType::None) << day;
    }
    EXPECT_EQ(DailyRewards::GetRewardDataBackup(7).RewardType, EITemType::VirtualCurrencyBox);
    EXPECT_EQ(DailyRewards::GetRewardDataBackup(7).RewardAmount, 2u);
    // 90,061.9 seconds are one day, 1 hour, 1 minute and 1.9 seconds. Whole days and the fraction
    // are dropped.
    EXPECT_EQ(DailyRewards::FormatWait(90061.9), "01h 01m 01s");

    using enum StampButton::EStampState;
    // Stamp 25 is locked while the count is at 24. At 29, stamp 24 is done but 25 can still be
    // stamped, since the last one stays open. The flag then decides between ready and locked for
    // the day.
    EXPECT_EQ(StampButton::StateOf(25, 24, true), Locked);
    EXPECT_EQ(StampButton::StateOf(24, 29, true), Stamped);
    EXPECT_EQ(StampButton::StateOf(25, 29, true), ReadyToStamp);
    EXPECT_EQ(StampButton::StateOf(25, 29, false), CurrentDayLocked);
}

}  // namespace
