/*
 * Shows the offline earnings and lets the player add the same amount once more, for cells or for
 * an advert. Open reads the amounts into m_MoneyMade, from which the label, the payment and the
 * animation take them. Paying with cells adds the money, plays the animation and closes. After an
 * advert the window stays, shows the doubled amount and leaves the animation to GoToColony.
 */
#include "windows/offers/WindowWelcomeBack.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/SaveGame.h"
#include "online/GameAnalytics.h"
#include "online/OnlineServices.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "progression/inventory/ItemUseAnimations.h"
#include "tutorials/Pellarin.h"
#include "windows/WindowSupport.h"
#include "world/GameWorld.h"

namespace {

/// What the backend charges for it.
constexpr int PRICE = 2;
constexpr float AD_REWARD_DELAY = 0.5f;
constexpr const char* DOUBLED_MARK = "[00FF00] x2[-]";

}  // namespace

void WindowWelcomeBack::Open() {
    // Must come first, because ShowDoubled writes the label from this list.
    GameWorld::GetMoneyEarnedWhileOffline(m_MoneyMade);
    // Also clears what a doubling in an earlier opening left behind.
    ShowDoubled(false);
    m_AwaitingTimeLabel->SetActive(GameWorld::IsOfflinePayAwaitingTrustedTime());
    m_UseEC->SetInteractable(OnlineServices::GetVirtualCurrencyAmount() >= PRICE);
    m_WatchVideo->SetInteractable(AdSystem::IsAdAvailable(false));
    GameWindow::Open();
    Pellarin::PauseUIBlockAndHighlight(true);
}

void WindowWelcomeBack::Close() {
    // Keeps the offers from being pressed while the window slides out.
    DisableDoubling();
    Pellarin::PauseUIBlockAndHighlight(false);
    GameWindow::Close();
}

void WindowWelcomeBack::DoubleCash() {
    // Both offers go off at once and only Open turns them on again, so one opening gives at most
    // one doubling.
    DisableDoubling();
    const auto onResult = [this](OnlineServices_ErrorCodes code, const QString&) {
        // The money goes to the planet it was made on; once that is left, the cells go back.
        const bool isGiven = code == OnlineServices_ErrorCodes::NoError && GameWorld::Instance;
        if (isGiven) {
            GameAnalytics::LogVCSpendingEvent("WelcomeBack_Doubled", "EnergyCells", PRICE);
            AddMoneyAgain();
            PlayDoubleAnimation();
        }
        WindowSupport::CloseIfOpen(*this);
        // False gives the cells back, so this must be true exactly when the money was added.
        return isGiven;
    };
    OnlineServices::SpendEnergyCells("DoubleWelcomeBackReward", Guarded(this, onResult),
                                     OnlineServices::SERVER_PRICE);
}

void WindowWelcomeBack::WatchAdToDouble() {
    DisableDoubling();
    AdSystem::ShowVideoAd(Guarded(this, &WindowWelcomeBack::OnAdWatchedCallback));
}

void WindowWelcomeBack::OnAdWatchedCallback(AdSystem::VideoResultCodes result) {
    if (result == AdSystem::VideoResultCodes::NoError) {
        // The money is due even if the window has been closed by then.
        CallAfter(AD_REWARD_DELAY, [this] {
            AddMoneyAgain();
            ShowDoubled(true);
        });
        return;
    }
    WindowSupport::CloseIfOpen(*this);
    // A skipped advert just closes the window; other failures also bring a message, once closing
    // has begun.
    if (result != AdSystem::VideoResultCodes::UserSkipped) {
        WindowSupport::ShowCouldNotConnect();
    }
}

void WindowWelcomeBack::GoToColony() {
    // The flag is cleared as it is read, so a second press does not play the animation again.
    if (std::exchange(m_PlayDoubleAnimation, false)) {
        PlayDoubleAnimation();
        Ormlyn_AccessibilityManager::Say(Localization::Get("@A_YouReceive") + " $" + MoneyText());
    }
    WindowSupport::CloseIfOpen(*this);
}

void WindowWelcomeBack::DisableDoubling() {
    m_UseEC->SetInteractable(false);
    m_WatchVideo->SetInteractable(false);
}

void WindowWelcomeBack::ShowDoubled(bool isDoubled) {
    m_PlayDoubleAnimation = isDoubled;
    m_MoneyEarnedLabel->SetText(MoneyText() + (isDoubled ? DOUBLED_MARK : ""));
    m_CloseAfterDoubleButton->SetActive(isDoubled);
    m_NoThanksButton->SetActive(!isDoubled);
}

void WindowWelcomeBack::AddMoneyAgain() const {
    // The list holds separate subtotals: 300 and 200 are paid by two calls and add 500.
    for (const quint64 subTotal : m_MoneyMade) {
        GameWorld::AddMoney(subTotal);
    }
    GameWorld::SaveHighFrequencyPlanetData_NextUpdate();
}

void WindowWelcomeBack::PlayDoubleAnimation() const {
    ItemUseAnimations::PlayRewardAnimation(EITemType::Cash, MoneyText() + DOUBLED_MARK);
}

QString WindowWelcomeBack::MoneyText() const {
    return SaveGame::PlanetData_HighFrequency::ConvertAccountsToMoneyString(m_MoneyMade);
}
