/*
 * Shows an advert card with a random motif and counts the time it has been on screen. Show fills
 * the card once, OnFrame advances the countdown until the card counts as watched, and Close
 * reports that state to the callback. The screen reader's pause is lifted while the card is open
 * and put back in OnDisable.
 */
#include "online/sheets/AdvertCard.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "online/OnlineServices.h"
#include "platform/device/Device.h"
#include "platform/scene/FrameClock.h"
#include "platform/scene/Maths.h"
#include "platform/scene/Random.h"
#include "platform/text/Localization.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"

namespace {

// Seconds that the card must run with the game in focus to count as watched.
constexpr float DURATION = 5;

struct Motif {
    const char* titleKey;
    const char* textKey;
    const char* sprite;
};

constexpr Motif MOTIFS[] = {
    {"@G_AdvertTimeOrbTitle", "@G_AdvertTimeOrbText", "time_orb"},
    {"@G_AdvertUpgradeTitle", "@G_AdvertUpgradeText", "UpgradeKit_Epic"},
    {"@G_AdvertResearchTitle", "@G_AdvertResearchText", "research_booster"},
};

}  // namespace

bool AdvertCard::Show(bool isPersonalized, CallbackWithBool callback) {
    auto* card = Open<AdvertCard>("Online/Advert", std::move(callback));
    if (!card) {
        return false;
    }
    const Motif& motif = MOTIFS[Random::Range(0, static_cast<int>(std::size(MOTIFS)))];
    card->m_TitleLabel->SetKey(motif.titleKey);
    card->m_TextLabel->SetKey(motif.textKey);
    card->m_Picture->SetSpriteName(motif.sprite);

    const QString name = isPersonalized ? OnlineServices::USERDISPLAYNAME() : QString();
    // The greeting is hidden both for an advert that is not personalised and for a player without
    // a display name.
    card->m_GreetingLabel->SetActive(!name.isEmpty());
    card->m_GreetingLabel->SetText(Localization::Get("@G_AdvertGreeting").replace("XX", name));

    // Some callers pause the reader while they wait for the advert, but the card has to be read and closed.
    card->m_WasReaderPaused =
        Ormlyn_AccessibilityManager::IsEnabled() && !Ormlyn_AccessibilityManager::IsActive();
    if (card->m_WasReaderPaused) {
        Ormlyn_AccessibilityManager::PauseAccessibility(false);
    }
    return true;
}

void AdvertCard::OnDisable() {
    // Pauses the reader again only if Show found it paused; one that was running or switched off
    // is left alone.
    if (m_WasReaderPaused) {
        Ormlyn_AccessibilityManager::PauseAccessibility(true);
    }
}

void AdvertCard::OnFrame() {
    // Time out of focus does not count, and once the card is watched the lines below, with their
    // spoken message, do not run again.
    if (Watched() || !Device::HasFocus()) {
        return;
    }
    m_SecondsShown += FrameClock::Delta();
    m_Progress->SetValue(m_SecondsShown / DURATION);
    if (m_SecondsShown < DURATION) {
        // Rounded up so that the countdown does not show 0 while time remains: after 4.2 seconds
        // 0.8 are left, shown as 1.
        const int secondsLeft = CeilToInt(DURATION - m_SecondsShown);
        m_CountdownLabel->SetText(
            Localization::Get("@G_AdvertCountdown").replace("XX", QString::number(secondsLeft)));
        return;
    }
    // From here on Close answers true; before, it answers false.
    SetWatched(true);
    m_CountdownLabel->SetKey("@G_AdvertEarned");
    Ormlyn_AccessibilityManager::Say(m_CountdownLabel->Text());
}
