/*
 * Runs coroutines as tasks that stretch over many frames. Tasks::Run puts a RunningTask in s_Tasks
 * and resumes it up to its first wait; awaiting a TaskWait records the suspended handle and its
 * condition on s_Current, and Tasks::Step asks that condition in later frames. Ending a task
 * destroys its coroutine but leaves the record in the list, marked as ended, until the next Step
 * erases it. Handles hold weak pointers, so they never prolong a task.
 */
#include "platform/scene/Task.h"

#include <QPointer>
#include <optional>
#include <vector>

#include "platform/scene/FrameClock.h"

struct RunningTask {
    std::optional<Task> m_Task;
    std::coroutine_handle<> m_Outermost;
    std::coroutine_handle<> m_Waiting;
    std::function<bool()> m_IsWaitOver;
    qint64 m_FrameOfWait = 0;
    const QObject* m_Owner = nullptr;
    QPointer<QObject> m_LivingOwner;
    bool m_IsExecuting = false;
    bool m_HasEnded = false;

    // Needs both pointers: a task without an owner has m_Owner null and is never orphaned, while a
    // destroyed owner leaves m_Owner set and m_LivingOwner null.
    bool IsOrphaned() const { return m_Owner && !m_LivingOwner; }
};

namespace {

std::vector<std::shared_ptr<RunningTask>> s_Tasks;
RunningTask* s_Current = nullptr;

/// A task that ends itself keeps its coroutine until it next suspends.
void End(RunningTask& task) {
    task.m_HasEnded = true;
    if (!task.m_IsExecuting) {
        // Taken out of the record before it is destroyed, so that a local's destructor that stops
        // this same task finds nothing left to destroy.
        const std::optional<Task> coroutine = std::move(task.m_Task);
        task.m_Task.reset();
    }
}

void Resume(RunningTask& task) {
    // Saved and restored because a running task may start another, whose first stretch runs nested
    // in here.
    RunningTask* const outer = std::exchange(s_Current, &task);
    task.m_IsExecuting = true;
    task.m_Waiting.resume();
    task.m_IsExecuting = false;
    s_Current = outer;
    if (task.m_HasEnded || task.m_Outermost.done()) {
        End(task);
    }
}

void EndAll(const std::function<bool(const RunningTask&)>& isMeant) {
    // By index, because the destructors of a task's locals may start tasks.
    for (size_t index = 0; index < s_Tasks.size(); ++index) {  // NOLINT(modernize-loop-convert)
        if (isMeant(*s_Tasks[index])) {
            End(*s_Tasks[index]);
        }
    }
}

}  // namespace

void TaskWait::await_suspend(std::coroutine_handle<> task) {
    // The handle may belong to an inner awaited Task, so Step resumes the innermost coroutine, not
    // m_Outermost.
    s_Current->m_Waiting = task;
    s_Current->m_IsWaitOver = std::move(m_IsOver);
    s_Current->m_FrameOfWait = FrameClock::FrameCount();
}

TaskWait NextFrame() {
    return {[] { return true; }};
}

TaskWait Seconds(float seconds) {
    return {[end = FrameClock::Now() + seconds] { return FrameClock::HasReached(end); }};
}

TaskWait UnscaledSeconds(float seconds) {
    return {[end = FrameClock::UnscaledNow() + seconds] { return FrameClock::UnscaledNow() >= end; }};
}

TaskWait Until(std::function<bool()> condition) {
    const bool holds = condition();
    return {std::move(condition), holds};
}

bool TaskHandle::IsRunning() const {
    const std::shared_ptr<RunningTask> task = m_Task.lock();
    return task && !task->m_HasEnded && !task->IsOrphaned();
}

void TaskHandle::Stop() const {
    if (const std::shared_ptr<RunningTask> task = m_Task.lock()) {
        End(*task);
    }
}

TaskWait TaskHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

TaskHandle Tasks::Run(Task task, QObject* owner) {
    const auto running = std::make_shared<RunningTask>();
    // Copied before the move below, which leaves the task's own handle null.
    running->m_Outermost = running->m_Waiting = task.m_Coroutine;
    running->m_Task.emplace(std::move(task));
    running->m_Owner = owner;
    running->m_LivingOwner = owner;
    s_Tasks.push_back(running);
    Resume(*running);
    return TaskHandle(running);
}

void Tasks::StopAll(const QObject* owner) {
    EndAll([owner](const RunningTask& task) { return task.m_Owner == owner; });
}

void Tasks::StopEverything() {
    EndAll([](const RunningTask&) { return true; });
}

void Tasks::Step() {
    // Walks a copy, because resumed tasks may add to s_Tasks; those join from the next Step.
    for (const std::shared_ptr<RunningTask>& task : std::vector(s_Tasks)) {
        if (task->IsOrphaned()) {
            End(*task);
        }
        // A wait begun in frame 10 is first asked in frame 11, which is what makes NextFrame last
        // a frame though its condition is always true.
        if (!task->m_HasEnded && task->m_FrameOfWait < FrameClock::FrameCount() && task->m_IsWaitOver()) {
            Resume(*task);
        }
    }
    std::erase_if(s_Tasks, [](const std::shared_ptr<RunningTask>& task) { return task->m_HasEnded; });
}
