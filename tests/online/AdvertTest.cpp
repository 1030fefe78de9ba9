/*
 * Follows a video advert from the consent form to the result that the game hears. StartWithAdverts
 * adds the advert components to a started game, Watch asks for an advert and lets time pass, and
 * CloseCard ends it and hands over the results gathered in m_Results. The tests vary the platform,
 * the consent and the focus, because these decide whether an advert is available and when its
 * result is told.
 */
#include "online/AdSystem.h"
#include "online/adverts/AdConsentController.h"
#include "online/sheets/AdvertCard.h"
#include "online/sheets/ConsentForm.h"
#include "platform/text/Config.h"
#include "tests/online/OnlineTest.h"

class Adverts : public OnlineTest {
protected:
    using Result = AdSystem::VideoResultCodes;

    void StartWithAdverts() {
        Start();
        Add<AdConsentController>()->Object()->AddComponent<AdSystem>();
        RunSeconds(1);
    }

    // Gives null when no active sheet of this type is on screen, so tests assert on it before they
    // use it.
    template <class Sheet>
    static Sheet* OnScreen() {
        return Scene::Root()->GetComponentInChildren<Sheet>(Include::ActiveOnly);
    }

    // Only starts the advert and waits; the card stays open. A result can still arrive after this
    // returns, so the callback writes to the fixture and not to a local variable.
    void Watch(float seconds) {
        AdSystem::ShowVideoAd([this](Result result) { m_Results.append(result); });
        RunSeconds(seconds);
    }

    // Needs a card on screen. Handing over the results also empties the list, so the next check
    // sees nothing from an earlier advert.
    QList<Result> CloseCard() {
        OnScreen<AdvertCard>()->Close();
        RunSeconds(1);
        return std::exchange(m_Results, {});
    }

    QList<Result> m_Results;
};

TEST_F(Adverts, NothingLoadsBeforeConsentAndTheAnswerIsKept) {
    Config::Override({{"adverts", {{"consentRequired", true}}}});
    StartWithAdverts();
    Watch(1);
    EXPECT_EQ(m_Results, QList{Result::NoAdAvailable});
    ASSERT_TRUE(OnScreen<ConsentForm>());
    OnScreen<ConsentForm>()->Finish(false);
    RunSeconds(1);
    EXPECT_TRUE(AdSystem::IsAdAvailable(true));

    // Starting again stands for a restart of the game: the answer given above must have been
    // stored, so no second form appears.
    StartWithAdverts();
    EXPECT_FALSE(OnScreen<ConsentForm>());
    EXPECT_TRUE(AdSystem::IsAdAvailable(true));
}

TEST_F(Adverts, ADesktopPlayerWaitsForConsentAndAnAdvertAsAPhoneDoes) {
    Device::SetPlatform(PlatformKind::Desktop);
    Config::Override({{"adverts", {{"consentRequired", true}}}});
    StartWithAdverts();
    EXPECT_FALSE(AdSystem::IsAdAvailable(true));
    ASSERT_TRUE(OnScreen<ConsentForm>());
    OnScreen<ConsentForm>()->Finish(false);
    RunSeconds(1);
    EXPECT_TRUE(AdSystem::IsAdAvailable(true));
}

TEST_F(Adverts, OnlyAnAdvertWatchedToTheEndIsRewarded) {
    // The phones show the primary network, which says nothing of a skip; the desktop shows the fallback.
    for (const auto& [platform, onSkip] : {std::pair{PlatformKind::Android, QList<Result>{}},
                                           {PlatformKind::Desktop, {Result::UserSkipped}}}) {
        Device::SetPlatform(platform);
        StartWithAdverts();
        // Closing after 2 seconds counts as a skip, while 8 seconds are enough to reach the end.
        Watch(2);
        EXPECT_EQ(CloseCard(), onSkip);
        Watch(8);
        EXPECT_TRUE(m_Results.isEmpty()) << "not while the advert covers the game";
        EXPECT_EQ(CloseCard(), QList{Result::NoError});
    }
}

TEST_F(Adverts, ARewardWaitsForTheGameToHaveFocus) {
    StartWithAdverts();
    Watch(8);
    Device::SetInForeground(false);
    EXPECT_TRUE(CloseCard().isEmpty());
    Device::SetInForeground(true);
    RunSeconds(1);
    // CloseCard has already taken its empty list, so the late result is looked for in m_Results
    // itself.
    EXPECT_EQ(m_Results, QList{Result::NoError});
}

TEST_F(Adverts, AnAdvertSaidToBeAvailableIsShownAndAnswered) {
    // Without the fallback network a desktop has only the primary network's video.
    Device::SetPlatform(PlatformKind::Desktop);
    Config::Override({{"adverts", {{"fallbackGameIdAndroid", ""}}}});
    StartWithAdverts();
    ASSERT_TRUE(AdSystem::IsAdAvailable(true));
    Watch(8);
    ASSERT_TRUE(OnScreen<AdvertCard>());
    EXPECT_EQ(CloseCard(), QList{Result::NoError});
}
