/*
 * Keeps a countdown to the next advert and derives the button, the hint and the state text from
 * it. A recheck computes the countdown from the saved time stamp, frames lower it, and a press
 * sets it to the full wait and saves a new stamp. An advert that ends without an error only emits
 * a signal; paying and presenting the reward is left to the listener.
 */
#include "windows/shop/ShopAdOffer.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/Database.h"
#include "foundation/SaveGame.h"
#include "foundation/TimeCheatPrevention.h"
#include "online/AdSystem.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/FrameClock.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

void ShopAdOffer::RecheckAdTimer() {
    const QString& stamp = SaveGame::saveGame->generalData->m_LastShopAdWatchedTimeStamp;
    // With a wait of 3600 s and a stamp 600 s old, 3000 s remain. A stamp older than the wait
    // gives a negative value, which counts as not waiting.
    m_AdTimer =
        stamp.isEmpty() ? 0 : m_WaitTimeBetweenAds - TimeCheatPrevention::GetSecondsSinceTimeStamp(stamp, -1);
    m_AmountLabel->SetText(QString::number(REWARD) + " " +
                           Localization::Plural("@G_VirtualCurrency", REWARD));
    UpdateAdOfferDisplay();
}

// The countdown only moves with frames, so on return to the app it is taken from the stamp again.
void ShopAdOffer::OnFocus(bool focused) {
    if (focused && IsActiveAndEnabled()) {
        RecheckAdTimer();
    }
}

void ShopAdOffer::OnFrame() {
    m_AdTimer -= FrameClock::Delta();
    UpdateAdOfferDisplay();
}

bool ShopAdOffer::IsAvailable() const {
    return !IsWaiting() && AdSystem::IsAdAvailable(true);
}

void ShopAdOffer::UpdateAdOfferDisplay() {
    const bool isAvailable = IsAvailable();
    m_Hint->SetActive(isAvailable);
    // With the screen reader the button stays usable, and then says why there is no advert.
    m_WatchButton->SetInteractable(isAvailable || Ormlyn_AccessibilityManager::IsEnabled());
    if (!isAvailable && IsWaiting()) {
        m_StateLabel->SetText(Localization::Get("@G_NextVideoIn") + " " +
                              Database::GetFormattedTimeStringMinSec(static_cast<float>(m_AdTimer)));
    } else {
        m_StateLabel->SetKey(isAvailable ? "@G_WatchAVideo" : "@G_NoVideoAvailable");
    }
}

void ShopAdOffer::WatchVideoForEnergyCells() {
    // The press has to be checked here too, because with the screen reader the button can be used
    // while no advert is available.
    if (!IsAvailable()) {
        // The timer keeps falling below zero after the wait, hence the lower limit.
        const QString wait =
            Database::FormatTimeString_Accessibility(static_cast<float>(std::max(m_AdTimer, 0.0)), false);
        Ormlyn_AccessibilityManager::Say(IsWaiting()
                                             ? Localization::Get("@A_AdTimerStillRunning").replace("XX", wait)
                                             : Localization::Get("@A_NoAdAvailable"));
        return;
    }

    SaveGame::GeneralData& general = *SaveGame::saveGame->generalData;
    // The stamp is stored and flushed before the advert starts, so that leaving the app during the
    // advert does not shorten the wait.
    general.m_LastShopAdWatchedTimeStamp = TimeCheatPrevention::GetTimeStamp();
    general.Save();
    KeyValueStore::Flush();
    m_AdTimer = m_WaitTimeBetweenAds;
    UpdateAdOfferDisplay();

    AdSystem::ShowVideoAd(Guarded(this, [this](AdSystem::VideoResultCodes result) {
        if (result == AdSystem::VideoResultCodes::NoError) {
            Q_EMIT watched();
        }
    }));
}
