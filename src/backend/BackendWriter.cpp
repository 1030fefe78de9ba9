/*
 * Takes queued operations from two lists guarded by one mutex, runs them group by group on one
 * thread, and delivers their results through the context's event loop. Submit fills the lists and
 * wakes Run, which picks a group and passes it to Write with the mutex released. Write puts the
 * operations between OpenGroup and CommitGroup and holds back each result that depends on the
 * commit. Two pools of one thread each take the work that follows a group.
 */
#include "backend/BackendWriter.h"

#include <QMetaObject>

BackendWriter::BackendWriter(BackendService& service, QObject& context)
    : m_Service(service), m_Context(context), m_Thread([this] { Run(); }) {
    m_Checkpointer.setMaxThreadCount(1);
    m_ContentsWriter.setMaxThreadCount(1);
}

BackendWriter::~BackendWriter() {
    {
        const std::scoped_lock lock(m_Mutex);
        m_IsStopping = true;
    }
    m_Arrived.notify_one();
    // The thread is joined before the pools are waited for, because the group it is finishing may
    // still start work on either of them.
    m_Thread.join();
    m_Checkpointer.waitForDone();
    m_ContentsWriter.waitForDone();
}

void BackendWriter::StoreContents(std::function<void()> work) {
    m_ContentsWriter.start(std::move(work));
}

void BackendWriter::Submit(Work work, Done done, bool isLarge) {
    {
        const std::scoped_lock lock(m_Mutex);
        (isLarge ? m_Large : m_Small).push_back({std::move(work), std::move(done)});
    }
    m_Arrived.notify_one();
}

size_t BackendWriter::Waiting() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Small.size() + m_Large.size();
}

void BackendWriter::Run() {
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Arrived.wait(lock, [this] { return m_IsStopping || !m_Small.empty() || !m_Large.empty(); });
        if (m_IsStopping) {
            return;
        }
        std::vector<Queued> group = NextGroup();
        // Released while the group is written, so that Submit and Waiting need not wait for the
        // disk; the condition variable needs it held again on the next turn.
        lock.unlock();
        Write(std::move(group));
        lock.lock();
    }
}

std::vector<BackendWriter::Queued> BackendWriter::NextGroup() {
    std::vector<Queued> group;
    // Large and small groups take turns while both wait.
    m_WasLarge = !m_Large.empty() && (m_Small.empty() || !m_WasLarge);
    // With both lists filled and m_WasLarge false, the line above gives true and one large
    // operation goes; the next call gives false and the small ones go. When only large ones wait,
    // it stays true and they follow one another.
    if (m_WasLarge) {
        group.push_back(std::move(m_Large.front()));
        m_Large.pop_front();
        return group;
    }
    group.reserve(m_Small.size());
    std::ranges::move(m_Small, std::back_inserter(group));
    m_Small.clear();
    return group;
}

void BackendWriter::Write(std::vector<Queued> group) {
    struct Result {
        Done done;
        BackendService::Begun result;
    };
    std::vector<Result> grouped;
    m_Service.OpenGroup();
    for (Queued& queued : group) {
        // The counter is compared before and after the work to tell whether this operation joined
        // the open group, and so whether its answer has to wait for the commit.
        const int before = m_Service.GroupedTransactions();
        BackendService::Begun result = queued.work();
        // What it was given goes with it here; what it answers goes to the context.
        queued.work = nullptr;
        if (m_Service.GroupedTransactions() == before) {
            // It touched nothing stored, or was committed on its own (on a server).
            Hand(std::move(queued.done), std::move(result));
        } else {
            grouped.push_back({std::move(queued.done), std::move(result)});
        }
    }
    const std::optional<BackendReply> failure = m_Service.CommitGroup();
    // Asked for only after the commit, and queued on the contents pool, so that a removal takes
    // its turn behind the writes started there earlier.
    if (std::vector<qint64> released = m_Service.TakeReleasedContents(); !released.empty()) {
        StoreContents(
            [this, released = std::move(released)] { m_Service.RemoveUnreferencedContents(released); });
    }
    for (Result& each : grouped) {
        auto* reply = std::get_if<BackendReply>(&each.result);
        // A failed commit replaces only replies that report success; a refusal stays as it is, and
        // so does a result that holds no reply.
        if (failure && reply != nullptr && reply->status == BackendReply::STATUS_OK) {
            *reply = *failure;
        }
        Hand(std::move(each.done), std::move(each.result));
    }
    if (!grouped.empty()) {
        Checkpoint();
    }
}

void BackendWriter::Hand(Done done, BackendService::Begun result) {
    QMetaObject::invokeMethod(&m_Context, [done = std::move(done), result = std::move(result)]() mutable {
        done(std::move(result));
    });
}

void BackendWriter::Checkpoint() {
    // The exchange returns the earlier value, so a call during a running checkpoint does nothing;
    // what its group wrote is left to a later one.
    if (m_IsCheckpointing.exchange(true)) {
        return;
    }
    m_Checkpointer.start([this] {
        m_Service.Checkpoint();
        m_IsCheckpointing = false;
    });
}
