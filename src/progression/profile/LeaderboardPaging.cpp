#include "progression/profile/LeaderboardPaging.h"

namespace {

constexpr int FIRST_SHIFTED_INDEX = 12;
constexpr int ROWS_ABOVE_PLAYER = 3;
constexpr int SHIFT_PERIOD = 8;

}  // namespace

LeaderboardPaging::LeaderboardPaging(const SLeaderboard& board, int entriesPerPage)
    : m_EntriesPerPage(entriesPerPage), m_EntryCount(static_cast<int>(board.m_Leaderboard.size())) {
    if (m_EntryCount == 0) {
        return;
    }
    // The position arrives separately from the rows, and may be older or newer than they are.
    m_PlayerIndex =
        std::clamp(board.m_PlayerPosition - board.m_Leaderboard.first().position, 0, m_EntryCount - 1);
    if (m_PlayerIndex >= FIRST_SHIFTED_INDEX) {
        m_Lead = (m_PlayerIndex - ROWS_ABOVE_PLAYER) % SHIFT_PERIOD;
    }
}

int LeaderboardPaging::PlayersPage() const {
    return (m_PlayerIndex - m_Lead) / m_EntriesPerPage + ExtraPages();
}

int LeaderboardPaging::LastPage() const {
    // The count over half a row more than a page holds, in whole numbers.
    const int lastFilled = 2 * m_EntryCount / (2 * m_EntriesPerPage + 1) + ExtraPages();
    return std::max(lastFilled, PlayersPage());
}

int LeaderboardPaging::FirstEntryOf(int page) const {
    return page == 0 ? 0 : m_Lead + m_EntriesPerPage * (page - ExtraPages());
}
