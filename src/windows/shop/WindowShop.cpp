/*
 * Switches the shop's pages, refreshes counts and offers at an interval, and takes a purchase or a
 * watched advert through to the award animation. A purchase notes the old counts, waits for the
 * backend and then plays the award; when the award has finished, the current page is shown again.
 * Regular refreshes pause during a purchase and an award, because they would overwrite the
 * counters. Gains have to be prepared before the balance changes, or the counting would start from
 * the wrong number.
 */
#include "windows/shop/WindowShop.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/GameManager.h"
#include "foundation/TimeCheatPrevention.h"
#include "online/OnlineServices.h"
#include "planet_ui/GameWorldScreen.h"
#include "platform/scene/FrameClock.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Toggle.h"
#include "progression/research/ResearchTreeScreen.h"
#include "space/hangar/ColonyShipScreen.h"
#include "tutorials/TutorialSystem.h"
#include "ui/ScreenSystem.h"
#include "windows/WindowSupport.h"
#include "windows/shop/BundleButton.h"
#include "windows/shop/ShopAdOffer.h"
#include "windows/shop/ShopAwardAnimation.h"
#include "windows/shop/ShopOffer.h"

namespace {

using ResultCode = OnlineServices_ErrorCodes;

constexpr float AD_REWARD_DELAY = 0.5f;

/// None on a weekday, and on a clock that the player could have set.
std::optional<int> SecondsLeftOfWeekend() {
    constexpr int DAY = 86'400;
    const QDateTime now = TimeCheatPrevention::GetDateTimeUTC();
    // Qt numbers the days from Monday as 1 to Sunday as 7, so everything below Saturday is a
    // weekday.
    if (TimeCheatPrevention::IsUsingLocalDeviceTime() || now.date().dayOfWeek() < Qt::Saturday) {
        return std::nullopt;
    }
    // Counts from the start of today to the end of Sunday in UTC, then takes off what has passed
    // of today. Saturday at 18:00 gives 2 * 86400 - 64800 = 108000 s, and Sunday at 18:00 gives
    // 21600 s.
    const int days = now.date().dayOfWeek() == Qt::Saturday ? 2 : 1;
    return days * DAY - now.time().msecsSinceStartOfDay() / 1000;
}

}  // namespace

void WindowShop::OnCreate() {
    connect(m_AdOffer, &ShopAdOffer::watched, this,
            [this] { CallAfter(AD_REWARD_DELAY, [this] { HandleVideoAdWatchResult(); }); });
    // Showing the page again brings back what was hidden for the award and sets the counters to
    // the real counts.
    connect(m_Award, &ShopAwardAnimation::finished, this, [this] { ShowPage(m_Page); });
}

void WindowShop::Open() {
    WindowSupport::PauseTutorials(true);
    ScreenSystem::DisplayForNotch(true);
    GameWindow::Open();
    ScreenSystem::ShowShopWindowBackground(true);
    TutorialSystem::OnShopWindow_Opened();
    ShowPage(m_InitialPage);
}

void WindowShop::Close() {
    WindowSupport::PauseTutorials(false);
    m_Award->Stop();
    ScreenSystem::ShowShopWindowBackground(false);
    if (ScreenSystem::GetCurrentScreenID() == ScreenSystem::ScreenId::ResearchTree) {
        ResearchTreeScreen::ShowUI(true);
    } else if (ScreenSystem::GetCurrentScreenID() == ScreenSystem::ScreenId::ColonyShip &&
               ColonyShipScreen::Instance) {
        ColonyShipScreen::Instance->BackFromShop();
    }
    if (GameManager::GetRemainingAdOfferTimerNormalized() > 0) {
        GameWorldScreen::ShowAdButton(true);
    }
    GameWindow::Close();
}

void WindowShop::OnFrame() {
    GameWindow::OnFrame();
    // A refresh during the award would make the counters jump to their final numbers, and one
    // during a purchase could reveal the gain before its award.
    if (!WindowSupport::IsOpen(*this) || m_Award->IsPlaying() || m_AttemptingPurchase) {
        return;
    }
    // The blocker and the visibility of the pages depend on the login, so a change of it needs the
    // whole page set up again, not just a refresh.
    if (m_WasLoggedIn != OnlineServices::IsLoggedIn()) {
        ShowPage(m_Page);
    } else if ((m_InventoryUpdateTimer -= FrameClock::Delta()) <= 0) {
        Refresh();
    }
}

void WindowShop::ShowPage(int page) {
    m_Page = page;
    // Stored before anything else uses it: the refresh below reads it, and the frame step compares
    // against it to notice a change. While logged out the tab is still marked, but no page is
    // active.
    m_WasLoggedIn = OnlineServices::IsLoggedIn();
    m_OfflineBlocker->SetActive(!m_WasLoggedIn);
    // Ends a running award and drops prepared gains, so that no animation goes on over the new
    // page.
    m_Award->Stop();
    m_AdOffer->RecheckAdTimer();
    for (int index = 0; index < std::ssize(m_Pages); ++index) {
        // Tabs and pages share their index, so there must be a tab button for each page.
        m_TabButtons[index]->SetCheckedSilently(index == page);
        m_Pages[index]->SetActive(index == page && m_WasLoggedIn);
    }
    Refresh();
}

void WindowShop::Refresh() {
    // Restarted on every refresh, so one caused by a page change also puts off the next regular
    // one.
    m_InventoryUpdateTimer = COUNT_REFRESH_INTERVAL;
    m_Award->ShowCounts();
    if (!m_WasLoggedIn) {
        return;
    }
    for (ShopOffer* offer : m_BoosterOffers) {
        offer->ShowCatalogEntry();
    }
    for (BundleButton* button : m_BundleButtons) {
        if (!button->m_IsWeekendDeal) {
            button->InitBundleButton(std::nullopt);
        } else if (const auto secondsLeft = SecondsLeftOfWeekend()) {
            // The time left is worked out anew at each refresh, which corrects any drift of the
            // countdown that the button runs by frames.
            button->InitBundleButton(secondsLeft);
        } else {
            button->Object()->SetActive(false);
        }
    }
}

void WindowShop::BuyBoosterPack(const QString& itemID) {
    BuyForVirtualCurrency(itemID, [](ResultCode code, const QString& message) {
        if (code != ResultCode::NoError) {
            WindowSupport::ShowMessage("@G_PurchaseUnsuccessful", message);
        }
    });
}

void WindowShop::BuyBundle(const QString& itemID) {
    BuyForVirtualCurrency(itemID, [](ResultCode code, const QString& message) {
        // Of the failures, only a lack of funds brings up a message here, whereas a booster pack
        // reports each one.
        if (code == ResultCode::VC_InsufficientFunds) {
            WindowSupport::ShowMessage("@G_PurchaseUnsuccessful", message);
        }
    });
}

void WindowShop::BuyForVirtualCurrency(const QString& itemID, const OnlineServicesGenericCallback& onResult) {
    // A second press during a purchase finds the flag already set and returns. The callback clears
    // it on success and on failure.
    if (std::exchange(m_AttemptingPurchase, true)) {
        return;
    }
    ScreenSystem::ShowWaitingScreen(true);
    // Has to come before the request, because the inventory may already hold the new items when
    // the answer arrives.
    m_Award->PrepareBundleAwardAnimations(itemID);

    const auto finish = [this, onResult](const QString& bought, ResultCode code, const QString& message) {
        m_AttemptingPurchase = false;
        ScreenSystem::ShowWaitingScreen(false);
        if (code == ResultCode::NoError) {
            const auto cells = static_cast<int>(
                OnlineServices::GetVirtualCurrencyInItem(OnlineServices::ENERGY_CELLS, bought));
            // Reads the balance before the next line raises it. With a balance of 100 and 50 cells
            // in the item, the counter runs from 100 to 150. The announcement further down reads
            // the balance afterwards, so it includes the cells.
            m_Award->AddEnergyCells(cells);
            OnlineServices::ModifyVirtualCurrencyTemporarily(OnlineServices::ENERGY_CELLS, cells);
            PlayAward();
            Ormlyn_AccessibilityManager::Say(
                Localization::Get("@A_ShopBought")
                    .replace("XX", ShopOffer::SpokenContents(bought))
                    .replace("YY", WindowSupport::Grouped(OnlineServices::GetVirtualCurrencyAmount())),
                false);
        }
        // Comes last, when the waiting screen has been taken away, so that a message does not have
        // to compete with it.
        onResult(code, message);
    };
    OnlineServices::PurchaseItemForVirtualCurrency(itemID, OnlineServices::ENERGY_CELLS,
                                                   Guarded(this, finish));
}

void WindowShop::HandleVideoAdWatchResult() {
    // Clears whatever was playing or prepared, so that the award consists of the cells alone.
    m_Award->Stop();
    // Notes the old balance before the backend is told of the advert, as that may change it.
    m_Award->AddEnergyCells(ShopAdOffer::REWARD);
    OnlineServices::WatchedShopAdForEnergyCells();
    PlayAward();
    Ormlyn_AccessibilityManager::Say(Localization::Get("@A_ShopYouRecievedEnerygcells"), false);
}

void WindowShop::PlayAward() {
    // The answer to a purchase or the end of an advert can arrive after the window was closed. The
    // prepared gains then stay unplayed, and the next opening drops them when it shows its page.
    if (!WindowSupport::IsOpen(*this)) {
        return;
    }
    // The page stays for a player who listens, so that the focus stays on what was bought.
    for (SceneObject* page : m_Pages) {
        // Keeping the page's own state in the condition means that hidden pages stay hidden.
        // Without the screen reader all pages go, and they return when the award has finished.
        page->SetActive(page->IsActiveSelf() && Ormlyn_AccessibilityManager::IsEnabled());
    }
    m_Award->Play();
}
