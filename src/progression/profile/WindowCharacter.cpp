/*
 * Switches the profile window between its pages and ties their tabs to them. Each tab or button
 * handler goes through ShowPage, which activates one page and hides the others, and then has that
 * page fill itself. Opening starts on the level page; closing restores the screen and leaves a
 * possible rating offer for later. The static sAskForRating carries the wish for that offer from
 * outside the window to its close.
 */
#include "progression/profile/WindowCharacter.h"

#include "foundation/SaveGame.h"
#include "online/OnlineServices.h"
#include "platform/widgets/Toggle.h"
#include "progression/profile/BuildingStatsPage.h"
#include "progression/profile/LeaderboardPage.h"
#include "progression/profile/LevelUpBoxPage.h"
#include "progression/profile/ParagonPage.h"
#include "progression/profile/ProfileLevelPage.h"
#include "progression/profile/SkillTreePage.h"
#include "tutorials/Pellarin.h"
#include "tutorials/TutorialSystem.h"
#include "ui/ScreenSystem.h"
#include "windows/info/WindowRateGame.h"

void WindowCharacter::Open() {
    ScreenSystem::DisplayForNotch(true);
    GameWindow::Open();
    ScreenSystem::ShowCharacterWindowBackground(true);
    // Clears the skill selected on an earlier visit, and with it any paragon explanation left in
    // the detail panel.
    m_TabSkills->Deselect();
    m_TabStats->OnCategoryResidential();
    OnTabLevel();
    OnlineServices::UpdateAllLeaderboards();
    TutorialSystem::OnSomethingOnScreenChanged();
    Pellarin::SendGamePlayEvent("Character Window Opened");
}

void WindowCharacter::CloseWindow() {
    ScreenSystem::DisplayForNotch(false, ScreenSystem::Instance->m_OverlayCamera);
    ScreenSystem::ShowCharacterWindowBackground(false);
    GameWindow::CloseWindow();
    Pellarin::PauseUIBlockAndHighlight(false);
    // Deferred, since this may be closing to make room for another window, which the offer must not replace.
    CallAfter(0, [this] { OfferRating(); });
}

// The order of the tests matters. While another window is open the flag is left alone, so the
// offer waits for a later close. Once the flag has been read it is used up, even if the setting or
// a missing store page then prevents the offer.
void WindowCharacter::OfferRating() {
    if (!ScreenSystem::IsAnyWindowOpen() && std::exchange(sAskForRating, false) &&
        SaveGame::saveGame->generalData->m_AllowRateGameWindow == 1 && WindowRateGame::IsThereAStorePage()) {
        ScreenSystem::ShowWindow(WindowId::RateGame, true, true);
    }
}

void WindowCharacter::HandleSystemKey(const QString& key) {
    // Keys are swallowed while the box is opening, so the window cannot be closed by key in the
    // middle of it.
    if (!m_ItemAnimationEffects->IsOpening()) {
        GameWindow::HandleSystemKey(key);
    }
}

/// A page without a tab has the window to itself.
void WindowCharacter::ShowPage(const Component* page, Toggle* tab) const {
    // A new page must be added here, or ShowPage would neither show nor hide it.
    const std::initializer_list<const Component*> pages = {m_TabLevel,
                                                           m_TabSkills,
                                                           m_TabStats,
                                                           m_PageLeaderboards,
                                                           m_InfinitySkillsContainer,
                                                           m_ItemAnimationEffects};
    for (const Component* each : pages) {
        each->Object()->SetActive(each == page);
    }
    m_TabBar->SetActive(tab != nullptr);
    if (tab) {
        // A tab can be marked for a page that is not its own, such as a leaderboard under the
        // level tab. A toggle that reported the change could bring its own page back.
        tab->SetCheckedSilently(true);
    }
}

void WindowCharacter::OnTabLevel() {
    ShowPage(m_TabLevel, m_LevelToggle);
    m_TabLevel->UpdateContent();
}

void WindowCharacter::OnTabSkills() {
    ShowPage(m_TabSkills, m_SkillToggle);
    m_TabSkills->UpdateContent();
    Pellarin::SendGamePlayEvent("Skill Tree Opened");
}

void WindowCharacter::OnTabStats() {
    ShowPage(m_TabStats, m_StatsToggle);
    m_TabStats->UpdateContent();
}

void WindowCharacter::ClaimReward() {
    ScreenSystem::ShowWindow(WindowId::DailyRewards, true);
}

void WindowCharacter::ClaimLevelUpReward() {
    // Without a tab the whole bar is hidden, so the player cannot switch pages from it while the
    // box is shown.
    ShowPage(m_ItemAnimationEffects, nullptr);
    m_ItemAnimationEffects->ShowBox();
}

void WindowCharacter::OnParagonButton() {
    if (ParagonPage::IsUnlocked()) {
        ShowPage(m_InfinitySkillsContainer, m_SkillToggle);
        m_InfinitySkillsContainer->UpdateContent();
    } else {
        // The current page stays; only the detail panel of the skills page changes to the
        // explanation.
        m_TabSkills->ExplainParagonLock();
    }
}

void WindowCharacter::ShowLeaderboard(ELeaderboardType type) const {
    ShowPage(m_PageLeaderboards, m_LevelToggle);
    m_PageLeaderboards->Show(type);
}

void WindowCharacter::ShowAllTimeHighscores() {
    ShowLeaderboard(ELeaderboardType::AllTime);
}

void WindowCharacter::ShowWeeklyLeaderboards() {
    ShowLeaderboard(ELeaderboardType::ShortTerm);
}

void WindowCharacter::ShowFriendsHighscores() {
    ShowLeaderboard(ELeaderboardType::Friends);
}
