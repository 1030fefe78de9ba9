/*
 * Keeps one row per key, with a count and the second at which its window began. Take and Add both
 * go through Tally and differ only in the bound they pass, while Count reads the row without
 * changing it.
 */
#include "backend/CountedLimit.h"

#include <limits>

int CountedLimit::Count(BackendCall& call) const {
    const auto row = call.store.FirstRow("SELECT count, since FROM sign_in_counts WHERE key = ?", {key});
    // A window of 60 seconds begun at 1000 still counts at 1059 and gives 0 at 1060, the same
    // second at which Tally starts the count again.
    const bool isCurrent = row && row->at(1).toLongLong() + window > call.now.toSecsSinceEpoch();
    return isCurrent ? row->at(0).toInt() : 0;
}

bool CountedLimit::Take(BackendCall& call) const {
    return Tally(call, most);
}

void CountedLimit::Add(BackendCall& call) const {
    Tally(call, std::numeric_limits<int>::max());
}

bool CountedLimit::Tally(BackendCall& call, int below) const {
    const qint64 now = call.now.toSecsSinceEpoch();
    // The long-past counts of others are cleared on the way.
    call.store.Tidy("DELETE FROM sign_in_counts WHERE since < ?", {now - LONGEST_WINDOW_SECONDS});
    // A count whose window is over starts again; one that has reached the limit stays as it is.
    const qint64 over = now - window;
    // With below at 5, a count of 4 becomes 5 and the answer is true; at 5 the WHERE clause
    // matches no row, nothing changes and the answer is false.
    return call.store.Tally(
        "INSERT INTO sign_in_counts (key, count, since) VALUES (?, 1, ?) ON CONFLICT (key) DO UPDATE SET"
        " count = CASE WHEN sign_in_counts.since <= ? THEN 1 ELSE sign_in_counts.count + 1 END,"
        " since = CASE WHEN sign_in_counts.since <= ? THEN excluded.since ELSE sign_in_counts.since END"
        " WHERE sign_in_counts.since <= ? OR sign_in_counts.count < ?",
        {key, now, over, over, over, below},
        "UPDATE sign_in_counts SET count = count - 1 WHERE key = ? AND count > 0", {key});
}

// There is no undo statement, so on a server the deletion stands even if the transaction around it
// fails.
void CountedLimit::Clear(BackendCall& call) const {
    call.store.Tally("DELETE FROM sign_in_counts WHERE key = ?", {key}, nullptr, {});
}
