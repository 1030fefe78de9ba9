/*
 * Draws the boost button from two things: the boost on the current building and the waiting flag.
 * Each change of state goes through UpdateBoostProgress, which sets all the parts anew and can
 * therefore be called at any time, even with no building selected.
 */
#include "planet_ui/boosts/BoostContainer.h"

#include "foundation/Database.h"
#include "planet_ui/BottomMenu.h"
#include "planet_ui/MenuText.h"
#include "platform/audio/Audio.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Tween.h"
#include "ui/ScreenSystem.h"
#include "world/boosts/Boost.h"

void BoostContainer::UpdateBoostProgress() {
    const Building* building = BottomMenu::m_CurrentBuilding;
    const Boost* boost = building ? building->GetBuildingBoost() : nullptr;
    m_WaitingSprite->SetActive(m_Waiting);
    // Waiting hides both labels, so at most one of the sprite, the ready label and the timer label
    // shows. The bar and the glow depend on the boost alone.
    m_ReadyLabel->SetActive(!m_Waiting && !boost);
    m_TimerLabel->SetActive(!m_Waiting && boost);
    m_TimerProgressBar->SetActive(boost != nullptr);
    m_Glow->SetActive(boost != nullptr);
    if (!boost) {
        MenuText::Speak(this, Localization::Get("@G_BoostBuilding"));
        return;
    }
    m_TimerLabel->SetText(Database::GetFormattedTimeStringMinSec(boost->m_RemainingTime));
    // With 30 of 120 seconds left, the bar stands at 0.25.
    m_TimerProgressBar->SetValue(MenuText::Share(boost->m_RemainingTime, Database::GetBoostDurationInSec()));
    MenuText::Speak(this, Localization::Get("@G_BoostDuration") + ": " +
                              MenuText::SpokenRemaining(boost->m_RemainingTime));
}

void BoostContainer::SetWaiting(bool bWaiting) {
    m_Waiting = bWaiting;
    UpdateBoostProgress();
}

void BoostContainer::AnimateEnergyCell() {
    UpdateBoostProgress();
    Audio::Play("boost_activated");
    m_TimerScaleIn->Restart();
    m_BoostFX->Send("play");
    ScreenSystem::ShowBoostText();
}
