#pragma once

/// Held while something outside the frame loop, such as a network request, is under way in real time. The
/// driver does not let simulated time run ahead while any exists.
class PendingWork {
public:
    PendingWork() { ++s_Count; }
    PendingWork(const PendingWork& /*other*/) { ++s_Count; }
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork() { --s_Count; }

    static bool IsAny() { return s_Count > 0; }

private:
    static inline int s_Count = 0;
};
