#pragma once

#include <QtGlobal>
#include <functional>
#include <vector>

/// While one exists the store's flushes wait, and when the last one ends everything reaches the disk
/// together. A step that earns a reward runs inside one, so that the game cannot die with the reward given
/// and the step still to be done.
class StoreTransaction {
public:
    StoreTransaction() { ++s_Depth; }
    ~StoreTransaction();
    Q_DISABLE_COPY_MOVE(StoreTransaction)

    static bool IsOpen() { return s_Depth > 0; }
    /// For what cannot be taken back, such as a request to the backend. A transaction must be open.
    static void AfterCommit(std::function<void()> action) { s_Waiting.push_back(std::move(action)); }

private:
    static inline int s_Depth = 0;
    static inline std::vector<std::function<void()>> s_Waiting;
};
