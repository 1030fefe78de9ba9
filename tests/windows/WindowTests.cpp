/*
 * Plays the game's windows as a player would, over the loaded main scene and a small saved colony,
 * and then reads the effect from labels, the save game and the online services. The fixture brings
 * up the scene, writes the colony and loads it; Show opens a window by its id and hands it back
 * with its own type. The tests then call the handlers of buttons and sliders directly. Windows,
 * save game and services are reached through static members, so each step of a test sees what the
 * steps before it left behind.
 */
#include "foundation/SaveGame.h"
#include "online/OnlineServices.h"
#include "online/sheets/AdvertCard.h"
#include "platform/device/KeyValueStore.h"
#include "platform/text/Config.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprites.h"
#include "tests/support/SceneTest.h"
#include "tools/colony/ColonyPlan.h"
#include "tools/colony/HeadlessPlanet.h"
#include "ui/ScreenSystem.h"
#include "ui/overlays/OverlayPieces.h"
#include "windows/info/HelpTopic.h"
#include "windows/info/WindowRateGame.h"
#include "windows/offers/WindowAdOffer.h"
#include "windows/offers/WindowTimeOrb.h"
#include "windows/storage/StorageListButton.h"
#include "world/GameWorld.h"

using WindowId = GameWindow::WindowId;

/// The whole interface over a colony that has ore in store and makes no money of its own.
class Windows : public SceneTest {
protected:
    Windows() {
        // Written before the scene is loaded, so that the scene finds the question already
        // answered when it starts.
        KeyValueStore::SetInt("Menu_WasAskedToRecoverAccount", 1);
        Scene::Load("Main");
        RunSeconds(1);
        Device::SetInForeground(false);  // loading waits for a clock that has an anchor
        Device::SetInForeground(true);
        RunSeconds(1);
        // The plan has to be written before HeadlessPlanet::Load, which is what brings the colony
        // into the running game.
        ColonyPlan{.money = 1000,
                   .regions = {{.at = {13, 12},
                                .building = EBuildingType::Storage,
                                .content = 7,
                                .product = EResourceType::Ore}}}
            .Write();
        HeadlessPlanet::Load();
    }

    // Half a second passes before the window is fetched. The cast is to a reference, so a window
    // of another type throws std::bad_cast and fails the test instead of handing back a null
    // pointer.
    template <class Window = GameWindow>
    Window& Show(WindowId id) {
        ScreenSystem::ShowWindow(id, true);
        RunSeconds(0.5f);
        return dynamic_cast<Window&>(*ScreenSystem::GetWindow(id));
    }

    // A missing account reads as 0.
    static quint64 Money() { return SaveGame::saveGame->planetData_HighFrequency->m_Accounts.value(0); }
};

TEST_F(Windows, EveryMenuPageHasAHelpTopicWithItsTextsAndPictures) {
    using Page = BottomMenuPage::EPageID;
    // The pages come from the enum's meta data, so a page that is added later is tested too and
    // fails here until it has a topic or is named as an exception.
    const QMetaEnum pages = QMetaEnum::fromType<Page>();
    for (int index = 0; index < pages.keyCount(); ++index) {
        const auto page = static_cast<Page>(pages.value(index));
        EXPECT_EQ(HelpTopic::Find(page, ETerrainType::Sea).has_value(),
                  page != Page::None && page != Page::ResearchTasks)
            << pages.key(index);
    }
    EXPECT_EQ(HelpTopic::Find(Page::SpecialRegion, ETerrainType::Sea).value().name, "Ocean");
    for (const HelpTopic& topic : HelpTopic::All()) {
        EXPECT_TRUE(Sprites::Has(topic.mainSprite) && Sprites::Has(topic.specificSprite))
            << qPrintable(topic.name);
        for (const char* part :
             {"Header", "GeneralHeader", "GeneralInfo", "SpecificHeader", "SpecificInfo"}) {
            // The topic builds the localization key for each part; a key without a text in the
            // tables would show up to the player as the bare key.
            EXPECT_TRUE(Localization::Has(topic.Key(part))) << qPrintable(topic.Key(part));
        }
    }
}

TEST_F(Windows, ASaleRoundsHalfToEvenAndPaysOnlyForWhatWasStillThere) {
    auto* ore = Show(WindowId::Storage).Object()->GetComponentsInChildren<StorageListButton>().at(1);
    // Half of 7 ore is 3.5, which rounds to the even 4. The first label shows what would stay, 7 -
    // 4 = 3 of 50, and the second what 4 units bring at 3 each.
    ore->m_SalesSlider->SetValue(0.5f);
    EXPECT_EQ(ore->m_CurrentCountLabel->Text(), "3 / 50");
    EXPECT_EQ(ore->m_ProfitLabel->Text(), "+12");

    // Takes 5 of the 7 units away while the slider still asks for 4, so that 2 are left to sell.
    GameWorld::Instance->RemoveProductFromStorages(EResourceType::Ore, 5, false);
    RunSeconds(1);
    // Letting go of the thumb makes the sale; moving it only changed the labels. Two units at 3
    // each raise the money from 1000 to 1006.
    ore->ThumbReleased();
    EXPECT_EQ(Money(), 1006U);
    EXPECT_EQ(SaveGame::saveGame->planetData_LowFrequency->GetSoldProduct(EResourceType::Ore), 2U);
}

TEST_F(Windows, ATimeOrbThatIsRefusedAtOnceLeavesNoWaitingScreen) {
    auto& window = Show<WindowTimeOrb>(WindowId::TimeOrb);
    // Uses up the item first, so that the window's own request for it is refused.
    OnlineServices::UseInventoryItem(OnlineServices::m_Inventory.first().instanceID, {});
    window.OnActivateUsingTImeOrbButton();
    // No frame runs between the press and these checks, so the refusal has been handled within the
    // call. The waiting panel must not be left up after an answer that comes this early.
    EXPECT_TRUE(ScreenSystem::IsConfimartionWindowOpen());
    EXPECT_FALSE(ScreenSystem::Instance->m_Overlays->m_WaitingPanel->IsActiveSelf());
}

TEST_F(Windows, TheAdvertOfferKeepsItsKindUntilWatchedAndThenPaysIt) {
    constexpr double ADVERT_PACING_SECONDS = 300;
    std::set<bool> kindsSeen;
    // The kind of offer varies from round to round; the check after the loop needs both cash and
    // cells to have come up.
    for (int round = 0; round < 8; ++round) {
        // The service pays for the HUD's adverts no faster than the HUD offers them, by the game's clock.
        Device::SetInForeground(false);
        m_Surroundings.Advance(ADVERT_PACING_SECONDS);
        Device::SetInForeground(true);
        RunFrames(2);
        auto& offer = Show<WindowAdOffer>(WindowId::AdOffer);
        const bool isCash = offer.m_ContainerCash->IsActiveSelf();
        kindsSeen.insert(isCash);
        // Going back without watching must not draw a new kind, or a player could reopen the
        // window until the preferred one appears.
        offer.HandleSystemKey("back");
        EXPECT_EQ(Show<WindowAdOffer>(WindowId::AdOffer).m_ContainerCash->IsActiveSelf(), isCash);

        // Both balances are noted just before watching, because earlier rounds have already paid
        // into them.
        const quint64 money = Money();
        const quint32 cells = OnlineServices::GetVirtualCurrencyAmount();
        offer.WatchAd();
        RunSeconds(6);
        Scene::Root()->GetComponentInChildren<AdvertCard>()->Close();
        RunSeconds(6);
        // One of the two is paid and the other stays as it was: 2000 money or 2 cells.
        EXPECT_EQ(Money() - money, isCash ? 2000U : 0U);
        EXPECT_EQ(OnlineServices::GetVirtualCurrencyAmount() - cells, isCash ? 0U : 2U);
        EXPECT_FALSE(ScreenSystem::IsAnyWindowOpen());
    }
    EXPECT_EQ(kindsSeen.size(), 2U);

    // The pairs stand on both sides of a step: the reward goes up at exactly 50 colonists, and 949
    // still gets the amount below that of 950.
    for (const auto& [colonists, money] : {std::pair{49, 2000U}, {50, 3000U}, {949, 30000U}, {950, 35000U}}) {
        EXPECT_EQ(WindowAdOffer::CashRewardFor(colonists), money);
    }
}

TEST_F(Windows, OnlyRatingOrRefusingEndsTheRatingRequests) {
    // The address is replaced before a button is pressed, so the test knows which one to expect.
    Config::Override({{"links", {{"storeAndroid", "market://starstead"}}}});
    for (const auto& [button, mayAskAgain] : {std::pair{&WindowRateGame::RemindMeLaterButton, true},
                                              {&WindowRateGame::DontAskAgainButton, false},
                                              {&WindowRateGame::LetsDoItButton, false}}) {
        // Set again for each button, because a refusal or a rating in an earlier round clears it
        // and would hide what the next button does.
        SaveGame::saveGame->generalData->m_AllowRateGameWindow = true;
        (Show<WindowRateGame>(WindowId::RateGame).*button)();
        EXPECT_EQ(SaveGame::saveGame->generalData->m_AllowRateGameWindow, mayAskAgain);
    }
    // One entry for three presses: neither putting the question off nor refusing it opens the
    // store.
    EXPECT_EQ(m_Surroundings.m_OpenedUrls, QStringList{"market://starstead"});
}
