/*
 * Presents the reward of the active research task between two fades through black.
 * FadeThroughBlack serves opening and leaving alike, and m_WindowIsOpen tells the later steps
 * which way to go: FadeOutComplete swaps this window with the screens beneath it, and
 * FadeInComplete lifts the black and, on leaving, closes the window. In between, a press on the
 * icon, or a timer when the screen reader is on, starts the charge, after which the reward
 * replaces the icon. OnBackButton claims the task and tells the research screen.
 */
#include "progression/research/ResearchUnlockWindow.h"

#include "planet_ui/GameWorldScreen.h"
#include "platform/audio/Audio.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Tween.h"
#include "progression/ProgressionSupport.h"
#include "progression/research/ResearchManager.h"
#include "progression/research/ResearchTreeScreen.h"
#include "progression/research/ResearchUnlockBackground.h"
#include "tutorials/Pellarin.h"

namespace {

constexpr float HEADER_DELAY = 1;
constexpr float AUTOMATIC_OPENING_DELAY = 2;
constexpr float CHARGE_DURATION = 2;

}  // namespace

void ResearchUnlockWindow::Open() {
    GameWindow::Open();
    // Read before the music is stopped, so that FadeInComplete can bring it back.
    m_InterruptedMusic = Audio::PlayingMusic();
    Audio::StopMusic(1);
    Audio::Play("research_award");

    m_ResearchTask = ResearchManager::instance->GetActiveResearchTaskData();
    m_UnlockRewardSprite->SetSpriteName(m_ResearchTask ? m_ResearchTask->m_MainSpriteName : QString());
    m_RewardTextLabel->SetText(m_ResearchTask ? m_ResearchTask->GetRewardDescription()
                                              : "No Research Task Found!");
    m_MainContainer->SetActive(false);
    ShowReward(false);
    m_TapHint->SetActive(true);
    m_RewardIcon->SetInteractable(true);
    for (Tween* tween : m_IconOpenAnim) {
        tween->Stop();
        tween->ResetToBeginning();
    }
    m_ScaleLoop->Restart();

    ScreenSystem::GetResearchUnlockBackground()->Init();
    Pellarin::PauseUIBlockAndHighlight(true);
    // Set before the fade starts, as FadeOutComplete decides by it what to show.
    m_WindowIsOpen = true;
    FadeThroughBlack();

    CallAfter(HEADER_DELAY, [] { ScreenSystem::GetResearchUnlockBackground()->ShowHeaderText(); });
    if (progression::IsScreenReaderOn()) {
        // If the player has already pressed the icon, it is no longer interactable and this call
        // does nothing. Otherwise the reward appears after 2 + 2 = 4 seconds.
        CallAfter(AUTOMATIC_OPENING_DELAY, [this] { IconClicked(); });
    }
}

// Lifts the pause that Open placed on the tutorial's blocking and highlighting.
void ResearchUnlockWindow::OnDisable() {
    Pellarin::PauseUIBlockAndHighlight(false);
}

void ResearchUnlockWindow::ShowReward(bool show) {
    m_RewardIcon->SetActive(!show);
    m_UnlockRewardSprite->SetActive(show);
    m_RewardTextArea->SetActive(show);
    m_CloseButton->SetActive(show);
}

void ResearchUnlockWindow::IconClicked() {
    if (!m_WindowIsOpen || !m_RewardIcon->IsInteractable()) {
        return;
    }
    m_RewardIcon->SetInteractable(false);
    m_TapHint->SetActive(false);
    m_ScaleLoop->Stop();
    for (Tween* tween : m_IconOpenAnim) {
        tween->Restart();
    }
    Audio::Play("research_container_charge");
    CallAfter(CHARGE_DURATION, [this] { PlayUnlockParticleEffect(); });
}

void ResearchUnlockWindow::PlayUnlockParticleEffect() {
    ScreenSystem::GetResearchUnlockBackground()->PlayUnlockFX();
    ShowReward(true);
}

void ResearchUnlockWindow::OnBackButton() {
    if (!m_WindowIsOpen) {
        return;
    }
    if (m_ResearchTask) {
        // The claim comes first, since OnClaimTaskFinished redraws the research screen from the
        // new state.
        ResearchManager::instance->ClaimCompletedReseachTask(m_ResearchTask->m_TaskID);
        if (ResearchTreeScreen::Instance) {
            ResearchTreeScreen::Instance->OnClaimTaskFinished(m_ResearchTask->m_TaskID);
        }
    }
    Leave();
}

void ResearchUnlockWindow::HandleSystemKey(const QString& key) {
    if (key == "back" && m_WindowIsOpen) {
        Leave();
    }
}

void ResearchUnlockWindow::Leave() {
    m_WindowIsOpen = false;
    // Otherwise a header, automatic opening or reward that is still waiting could play while the
    // window fades away.
    CancelAllCalls();
    FadeThroughBlack();
}

void ResearchUnlockWindow::FadeThroughBlack() {
    m_BlackBackground->SetActive(true);
    m_FadeOutTween->Stop();
    m_FadeInTween->Restart();
}

void ResearchUnlockWindow::FadeOutComplete() {
    m_MainContainer->SetActive(m_WindowIsOpen);
    ScreenSystem::ShowResearchTreeUnlockBackground(m_WindowIsOpen);
    // Showing the research screen again lets its OnEnable celebrate the task that was just
    // claimed.
    ResearchTreeScreen::ShowUI(!m_WindowIsOpen);
    if (GameWorldScreen::Instance) {
        GameWorldScreen::Instance->ShowUI(!m_WindowIsOpen);
    }
    m_FadeOutTween->Restart();
}

void ResearchUnlockWindow::FadeInComplete() {
    m_BlackBackground->SetActive(false);
    // After opening, lifting the black is all there is to do; the rest belongs to leaving.
    if (m_WindowIsOpen) {
        return;
    }
    // The lab may lie over the planet or over the space map: the music comes back to where it was.
    if (GameWorldScreen::Instance) {
        GameWorldScreen::Instance->StartPlanetMusic();
    } else if (!m_InterruptedMusic.isEmpty()) {
        Audio::PlayMusic(m_InterruptedMusic);
    }
    CloseWindow();
}
