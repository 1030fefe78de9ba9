#pragma once

#include <QObject>
#include <QThreadPool>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "backend/BackendService.h"

/// Runs the service's transactions in turn on a thread of its own, on the store's connection for them, so
/// that the thread that answers requests never waits for a write: reads and refusals are answered meanwhile.
/// The operations that are waiting when a group begins are committed together, with one journal sync, and
/// each one's result is handed back, on the thread of a context, only once its group has reached the disk.
/// A large operation (an upload of megabytes, or its finishing copy) is a group of its own, and groups of
/// small ones come between large ones, so that a small write waits for one large one at most. Where the
/// service keeps uploads' contents in a file of their own, a third thread writes them (StoreContents), and
/// removes those that the groups let go of once they are committed, so that no group writes megabytes.
class BackendWriter {
public:
    using Work = std::function<BackendService::Begun()>;
    using Done = std::function<void(BackendService::Begun)>;

    /// `context` lives on the thread that is handed the results, and outlives the writer.
    BackendWriter(BackendService& service, QObject& context);
    /// Waits for the operation under way; those that wait for their turn are dropped unanswered.
    ~BackendWriter();
    Q_DISABLE_COPY_MOVE(BackendWriter)

    /// Has `work` run in its turn, and `done` called with its result on the context's thread once that result
    /// may be told. `work` may touch only what it was given and the service.
    void Submit(Work work, Done done, bool isLarge);
    /// How many operations wait for their turn.
    size_t Waiting() const;
    /// Has `work` run on the thread that writes uploads' contents, in turn with the others given to it.
    void StoreContents(std::function<void()> work);

private:
    struct Queued {
        Work work;
        Done done;
    };

    void Run();
    /// Takes the next group, with the mutex held: every small operation that waits, or one large one.
    std::vector<Queued> NextGroup();
    void Write(std::vector<Queued> group);
    void Hand(Done done, BackendService::Begun result);
    /// Has the journal copied into the file on a thread of its own, unless that is under way.
    void Checkpoint();

    BackendService& m_Service;
    QObject& m_Context;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Arrived;
    std::deque<Queued> m_Small;
    std::deque<Queued> m_Large;
    bool m_WasLarge = false;  ///< the last group
    bool m_IsStopping = false;
    QThreadPool m_Checkpointer;
    QThreadPool m_ContentsWriter;
    std::atomic<bool> m_IsCheckpointing = false;
    std::thread m_Thread;  ///< last, so that it starts once all else is ready
};
