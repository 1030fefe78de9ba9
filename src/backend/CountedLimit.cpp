#include "backend/CountedLimit.h"

int CountedLimit::Count(BackendCall& call) const {
    const auto row = call.store.FirstRow("SELECT count, since FROM sign_in_counts WHERE key = ?", {key});
    const bool isCurrent = row && row->at(1).toLongLong() + window > call.now.toSecsSinceEpoch();
    return isCurrent ? row->at(0).toInt() : 0;
}

void CountedLimit::Add(BackendCall& call) const {
    const qint64 now = call.now.toSecsSinceEpoch();
    // A count whose window is over starts again; the long-past counts of others are cleared on the way.
    call.store.Run("DELETE FROM sign_in_counts WHERE since < ?", {now - LONGEST_WINDOW_SECONDS});
    if (Count(call) == 0) {
        Clear(call);
        call.store.Run("INSERT INTO sign_in_counts (key, count, since) VALUES (?, 1, ?)", {key, now});
    } else {
        call.store.Run("UPDATE sign_in_counts SET count = count + 1 WHERE key = ?", {key});
    }
}

void CountedLimit::Clear(BackendCall& call) const {
    call.store.Run("DELETE FROM sign_in_counts WHERE key = ?", {key});
}
