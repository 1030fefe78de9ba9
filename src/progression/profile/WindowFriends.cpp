/*
 * Shows a small profile that switches between the level page and the all-time leaderboard by
 * activating one and hiding the other.
 */
#include "progression/profile/WindowFriends.h"

#include "platform/widgets/Label.h"
#include "progression/profile/LeaderboardPage.h"
#include "progression/profile/ProfileLevelPage.h"
#include "progression/profile/SkillTreePage.h"
#include "ui/ScreenSystem.h"

void WindowFriends::Open() {
    GameWindow::Open();
    ScreenSystem::ShowShopWindowBackground(true);
    // The points are read only on opening, so a change while the window is open shows the next
    // time.
    m_UpgradePoints->SetText(SkillTreePage::UnspentPointsText());
    OnTabLevel();
}

void WindowFriends::CloseWindow() {
    ScreenSystem::ShowShopWindowBackground(false);
    Close();
}

void WindowFriends::OnTabLevel() {
    m_LeaderboardContainer->Object()->SetActive(false);
    m_LevelInfoContainer->Object()->SetActive(true);
    m_LevelInfoContainer->UpdateContent();
}

void WindowFriends::ShowAllTimeHighscores() {
    m_LevelInfoContainer->Object()->SetActive(false);
    m_LeaderboardContainer->Object()->SetActive(true);
    m_LeaderboardContainer->Show(ELeaderboardType::AllTime);
}

void WindowFriends::ClaimReward() {
    // Closing first also removes the shop background before the daily rewards appear.
    CloseWindow();
    ScreenSystem::ShowWindow(WindowId::DailyRewards, true);
    ScreenSystem::ShowBottomMenu(false);
}
