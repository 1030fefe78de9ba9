#pragma once

#include "backend/BackendCall.h"

/// At most `most` attempts of a kind in `window` seconds. The counts are kept in the service's store, so that
/// a restart forgets none and every process that shares the store counts together.
struct CountedLimit {
    /// No window is longer; counts older than this are cleared as new ones are made.
    static constexpr qint64 LONGEST_WINDOW_SECONDS = 24 * 3600;

    QString key;
    int most;
    qint64 window;

    int Count(BackendCall& call) const;
    bool IsReached(BackendCall& call) const { return Count(call) >= most; }
    /// Counts one attempt, unless the limit is reached; answers whether it counted it. Requests that take
    /// the same count at once never pass the limit together, whichever process answers them.
    bool Take(BackendCall& call) const;
    void Add(BackendCall& call) const;
    void Clear(BackendCall& call) const;

private:
    bool Tally(BackendCall& call, int below) const;
};
