/*
 * Fills the end-of-sector figures from the map record, the sector's rewards and the online ranking
 * when SectorJump calls Init. The jump button appears after a delay, and its first press goes back
 * to SectorJump, which plays the way out. The back key takes the same path through OnJumpButton.
 */
#include "space/jump/SectorEndDisplay.h"

#include "accessibility/Ormlyn_AccessibilityManager.h"
#include "foundation/GameManager.h"
#include "online/OnlineServices.h"
#include "platform/widgets/Label.h"
#include "space/SpaceSupport.h"
#include "space/jump/SectorJump.h"
#include "space/map/SpaceMap.h"
#include "space/sector/Sector.h"
#include "space/widgets/RewardLine.h"

using namespace space;

namespace {

constexpr float JUMP_BUTTON_DELAY = 5;

/// 0 for a player who has none.
int GetAllTimeRank() {
    // Rank 0 stands for no login, no recoverable account or no board, and hides the leaderboard
    // row.
    if (!OnlineServices::IsLoggedIn() || !OnlineServices::IsConnectedWithRecoverableAccount()) {
        return 0;
    }
    const auto* board = OnlineServices::GetLeaderBoard_AllTime(false);
    return board ? board->m_PlayerPosition : 0;
}

}  // namespace

void SectorEndDisplay::Init(SectorJump* jump) {
    m_SectorJump = jump;
    m_SectorCompleteHeaderLabel->SetText(SectorTitle() + " " + UpperText("@G_Completed"));

    const SCompletedSectorStats stats = MapRecord().GetCompletedSectorStats();
    m_PlanetsValue->SetText(Grouped(stats.numPlanetsCompleted));
    m_ColonistsValue->SetText(Grouped(stats.totalColonistCount));
    m_XPValue->SetText(Grouped(stats.totalXpGained));
    for (size_t row = 0;
         const auto& reward : SpaceMap::Instance->m_Sector->m_SectorRequirements.GetSectorRewards()) {
        // Rewards fill the rows from the top. The list needs a row for each reward, since at()
        // throws beyond its end.
        m_Rewards.at(row++)->Show(reward.m_Reward, reward.GetDescription());
    }
    ShowLeaderboardRow();

    m_JumpButton->SetActive(false);
    CallAfter(JUMP_BUTTON_DELAY, [this] {
        m_JumpButton->SetActive(true);
        StartTask(FocusJumpButton());
    });
}

Task SectorEndDisplay::FocusJumpButton() {
    // The figures are read as the display opens; the button that comes after them is read once they have
    // been, and takes the focus.
    while (!Ormlyn_AccessibilityManager::IsQuiet()) {
        co_await NextFrame();
    }
    Ormlyn_AccessibilityManager::SelectElement(m_JumpButton.get(), true);
}

void SectorEndDisplay::ShowLeaderboardRow() {
    const int rank = GetAllTimeRank();
    const GameManager::PlayerXPLevelInfo player = GameManager::GetPlayerLevelInfo();
    m_LeaderboardContainer->SetActive(rank > 0);
    // The labels are filled even if the row is hidden.
    m_LeaderboardPositionLabel->SetText(QString::number(rank));
    m_LeaderboardPlayerNameLabel->SetText(OnlineServices::USERDISPLAYNAME());
    m_LeaderboardXPLabel->SetText(Text("@G_XP") + ": " + Grouped(player.m_XP));
    m_LeaderboardLevelLabel->SetText(Text("@G_Level") + ": " + Grouped(player.m_Level));
}

void SectorEndDisplay::OnJumpButton() {
    // The exchange returns the old value, so only the first call finds false and starts the
    // animation.
    if (!std::exchange(m_CurrentlyEnding, true)) {
        m_SectorJump->PlayJumpAnim();
    }
}
