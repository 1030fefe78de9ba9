/*
 * Shows one page of a cached leaderboard in a fixed set of row objects. Show chooses the board and
 * lets GoToPage find the player's page; the paging methods then call GoToPage with a neighbouring
 * index. GoToPage reads the cache and works out the pages anew at each call, so the index is
 * clamped to the board as it is at that moment.
 */
#include "progression/profile/LeaderboardPage.h"

#include <map>

#include "online/OnlineServices.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "progression/profile/LeaderboardEntryButton.h"
#include "progression/profile/LeaderboardPaging.h"

namespace {

const std::map<ELeaderboardType, const char*> HEADER_KEYS = {
    {ELeaderboardType::AllTime, "@G_AllTimeLeaderboard"},
    {ELeaderboardType::ShortTerm, "@G_ThisWeekLeaderboard"},
    {ELeaderboardType::Friends, "@G_FriendsLeaderboard"},
};

/// None without a session and a linked account.
const SLeaderboard* CachedBoard(ELeaderboardType type) {
    if (!OnlineServices::IsLoggedIn() || !OnlineServices::IsConnectedWithRecoverableAccount()) {
        return nullptr;
    }
    return type == ELeaderboardType::ShortTerm
               ? OnlineServices::GetLeaderBoard_ShortTerm()
               : OnlineServices::GetLeaderBoard_AllTime(type == ELeaderboardType::Friends);
}

}  // namespace

void LeaderboardPage::Show(ELeaderboardType type) {
    m_LeaderboardType = type;
    m_LeaderboardHeaderLabel->SetKey(HEADER_KEYS.at(type));
    GoToPage(std::nullopt);
}

void LeaderboardPage::GoToPage(std::optional<int> page) {
    const SLeaderboard* cached = CachedBoard(m_LeaderboardType);
    // An empty board stands in for an absent one, so the code below needs no null checks and hides
    // every row.
    const SLeaderboard board = cached ? *cached : SLeaderboard();
    const auto rows = m_LeaderboardButtons->GetComponentsInChildren<LeaderboardEntryButton>();
    // The number of row objects is the page size, and the paging divides by it, so the scene needs
    // at least one row.
    const LeaderboardPaging paging(board, static_cast<int>(rows.size()));
    m_CurrentPageIndex = std::clamp(page.value_or(paging.PlayersPage()), 0, paging.LastPage());

    // With 8 rows and the player at index 20, the shift is (20 - 3) % 8 = 1 and page 3 starts at 1
    // + 8 * 2 = 17, which puts the player in the fourth row.
    int entry = paging.FirstEntryOf(m_CurrentPageIndex);
    for (LeaderboardEntryButton* row : rows) {
        row->Object()->SetActive(entry < board.m_Leaderboard.size());
        if (entry < board.m_Leaderboard.size()) {
            row->SetEntryData(board.m_Leaderboard[entry++]);
        }
    }
    m_LeaderboardHeaderLabel->SetColor(cached ? Qt::white : Qt::darkGray);
    m_NoConnectionLabel->SetKey(cached ? "@G_LeaderboardEmpty" : "@G_LeaderboardUnavailable");
    m_NoConnectionLabel->SetActive(board.m_Leaderboard.isEmpty());
    m_PrevPageButton->SetInteractable(m_CurrentPageIndex > 0);
    m_NextPageButton->SetInteractable(m_CurrentPageIndex < paging.LastPage());
}
