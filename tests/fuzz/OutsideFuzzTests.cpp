// Text tables and whatever arrives over the network.

#include "foundation/clock/NetworkTimeFetch.h"
#include "platform/text/Localization.h"
#include "platform/text/Markup.h"
#include "tests/fuzz/Mutator.h"
#include "tests/online/OnlineTest.h"

namespace {

using TextFuzz = SceneTest;

// The table packs the awkward cases into three lines: doubled quotes and a line break inside a
// quoted cell, an empty last cell, a colour tag, bold, a placeholder and an escaped line break.
TEST_F(TextFuzz, ADamagedTableLoadsOrIsRefused) {
    const QString table =
        "Key,English,German\r\n@A,\"One, \"\"two\"\"\n3\",Eins\n@B,[FF8000]4[-] [b]{0}[/b]\\n,\n";
    Mutator mutator;
    for (int round = 0; round < Mutator::Rounds(500); ++round) {
        // The intact table goes in ahead of the damaged one in each round, and OneIn(2) draws the
        // flag, so that damaged tables are loaded with both values of it.
        Localization::LoadTable(table, false);
        Localization::LoadTable(mutator.Damage(table), mutator.OneIn(2));
        // Damage may have hit a key as well as its text. The checks therefore compare no wording:
        // they hold for whatever text comes back, since stripping markup can shorten it but never
        // lengthen it.
        for (const QString& text : {Localization::Get("@A"), Localization::Get("@B")}) {
            EXPECT_LE(Markup::Strip(text).size(), text.size());
            Markup::ToStyledText(text, std::identity());
        }
        TakeErrors();
    }
    // Loaded tables are static state that would outlive this test, so the last damaged one must
    // not be left for the next.
    Localization::Unload();
}

TEST(TimeReplyFuzz, ADamagedReplyGivesAValidTimeOrNone) {
    const QByteArray reply =
        QByteArray::fromHex("1c01").leftJustified(40, 0) + QByteArray::fromHex("f0e1d2c380000000");
    // The intact reply is 40 padded bytes and 8 more, 48 in all. If it were refused too, the loop
    // below would pass without testing anything.
    ASSERT_TRUE(NetworkTimeFetch::ReadReply(reply));
    Mutator mutator;
    for (int round = 0; round < Mutator::Rounds(2000); ++round) {
        const std::optional<QDateTime> time = NetworkTimeFetch::ReadReply(mutator.Damage(reply));
        ASSERT_TRUE(!time || time->isValid());
    }
}

/// The corpus is what the real client and the real service say to each other.
class BackendFuzz : public OnlineTest {
protected:
    // The scene goes while this class is still whole. Once this destructor has ended, m_Mutator is
    // gone, and a request sent from the scene would no longer reach the Deliver below.
    ~BackendFuzz() override { m_Scene.reset(); }

    // Damaged copies reach the service before the request itself, and their answers are dropped
    // after the check. The client hears only the last answer, but by then the copies may have
    // changed what the service stores.
    BackendReply Deliver(const BackendRequest& request) override {
        for (int copy = 0; copy < m_DamagedCopiesOfRequests; ++copy) {
            BackendRequest damaged = request;
            damaged.body = m_Mutator.Damage(request.body);
            // About one copy in ten also changes its path. Half of those get a damaged path, the
            // others one that was sent before, so that a body meets a handler it was not written
            // for.
            if (m_Mutator.OneIn(10)) {
                damaged.path =
                    m_Mutator.OneIn(2) ? m_Mutator.Damage(request.path) : m_Mutator.Pick(m_SentPaths);
            }
            // Anything but a refusal that the service meant is reported as a failure of its storage.
            const QByteArray answer = OnlineTest::Deliver(damaged).body;
            EXPECT_FALSE(answer.contains(BackendErrorName(EBackendError::StorageFailed).toUtf8()))
                << damaged.path.toStdString() << damaged.body.toStdString() << answer.toStdString();
        }
        BackendReply reply = OnlineTest::Deliver(request);
        // About half of the answers stay whole, which lets the client get past its first steps and
        // meet damage in later ones too.
        if (m_DamagesAnswers && m_Mutator.OneIn(2)) {
            reply.body = m_Mutator.Damage(reply.body);
        }
        return reply;
    }

    void UseEveryService() {
        const auto ignore = [](const auto&...) { return true; };
        const std::function<void()> uses[] = {
            [] {
                OnlineServices::CallCloudScript("EnergyCellGainOnPlanetComplete", {}, true, {{"Amount", 40}});
            },
            [&] { OnlineServices::SpendEnergyCells("PurchaseShip", ignore, 1); },
            [&] {
                OnlineServices::GrantThroughCloudScript("ItemGainOnPlanetComplete", ignore,
                                                        {{"ItemType", "TimeOrb"}, {"Amount", 2}});
            },
            [] {
                BackendClient::Get().Call("cancel", {{"requestId", "a lost spend"}},
                                          OnlineServices::Instance);
            },
            [&] { OnlineServices::PurchaseItemForVirtualCurrency("UpgradeKitBundle_Small", "EC", ignore); },
            [&] {
                // After damaged answers the inventory may be empty. value(0) then gives a blank
                // item, where an index would be out of range.
                OnlineServices::UseInventoryItem(OnlineServices::m_Inventory.value(0).instanceID, ignore);
            },
            [&] { OnlineServices::OpenLevelUpRewardBox(ignore); },
            [] { OnlineServices::SetPlayerTitleData("PlayerData", "{}"); },
            [] { OnlineServices::CreateCloudBackup("a save", {}); },
            [&] { OnlineServices::LoadFromCloud(ignore, ignore); },
            OnlineServices::UpdateDailyRewardTable,
            OnlineServices::CollectDailyReward,
            OnlineServices::WatchedAdForEnergyCells,
            OnlineServices::OnPlayerScoreUpdated,
            OnlineServices::UpdateAllLeaderboards,
        };
        StartFreshInstallation();
        SaveGame::saveGame->playerData->m_XP = 1000;
        // Six frames after each use let its request go out and its answer come back before the
        // next use starts.
        for (const auto& use : uses) {
            use();
            RunFrames(6);
            OnlineServices::IsDailyRewardAvailable();
            OnlineServices::GetVirtualCurrencyTimeToNextRechargeInSec();
        }
        Refocus();
        TakeErrors();
    }

    Mutator m_Mutator;
    // With 0 copies and whole answers the fixture acts as a plain OnlineTest. Each kind of damage
    // is switched on by the test that wants it.
    int m_DamagedCopiesOfRequests = 0;
    bool m_DamagesAnswers = false;
};

TEST_F(BackendFuzz, TheServiceAnswersOrRefusesDamagedRequests) {
    m_DamagedCopiesOfRequests = 10;
    for (int round = 0; round < Mutator::Rounds(1); ++round) {
        UseEveryService();
    }
}

TEST_F(BackendFuzz, DamagedStoredRequestsAreSentOrDropped) {
    const QString stored =
        R"({"m_Requests":[)"
        R"({"requestId":"7e1","function":"ItemGainOnPlanetComplete",)"
        R"("parameters":{"ItemType":"TimeOrb","Amount":2},"isSpend":false},)"
        R"({"requestId":"7e2","function":"PurchaseShip","parameters":{"Amount":1},"isSpend":true}]})";
    for (int round = 0; round < Mutator::Rounds(20); ++round) {
        // The text is written before Start, because a starting client picks up the requests that
        // an earlier run left unanswered. One is a grant and one a spend, so both ways of settling
        // them are tried.
        KeyValueStore::SetString("OS_Unanswered", m_Mutator.Damage(stored));
        Start();
        RunSeconds(5);
        // Whatever is left, if anything, is read as no request.
        const QString left = KeyValueStore::GetString("OS_Unanswered");
        const std::optional<Json> json = ParseJson(left);
        EXPECT_TRUE(left.isEmpty() || (json && json->value("m_Requests", Json::array()).empty()))
            << left.toStdString();
        TakeErrors();
    }
}

TEST_F(BackendFuzz, TheClientRecoversFromDamagedAnswers) {
    m_DamagesAnswers = true;
    for (int round = 0; round < Mutator::Rounds(5); ++round) {
        UseEveryService();
    }
    // The damage has to stop before the fresh installation. The spend then shows that nothing in
    // the client or the service stayed broken.
    m_DamagesAnswers = false;
    StartFreshInstallation();
    EXPECT_EQ(Spend(1), QList{Code::NoError});
}

}  // namespace
