#pragma once

#include "online/OnlineRecords.h"

/// Splits a leaderboard into pages. When the player stands far down, all pages after the first are shifted so
/// that the player's row is the fourth of its page.
class LeaderboardPaging {
public:
    LeaderboardPaging(const SLeaderboard& board, int entriesPerPage);

    int PlayersPage() const;
    int LastPage() const;
    /// The index in the list of a page's first row.
    int FirstEntryOf(int page) const;

private:
    /// The shift adds a page.
    int ExtraPages() const { return m_Lead > 0 ? 1 : 0; }

    int m_EntriesPerPage;
    int m_EntryCount;
    int m_PlayerIndex = 0;
    int m_Lead = 0;
};
