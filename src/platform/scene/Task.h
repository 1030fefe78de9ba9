#pragma once

#include <QObject>
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

struct RunningTask;

/// A sequence that runs over many frames: a coroutine that may `co_await` Seconds, NextFrame, Until, a
/// TaskHandle or another Task. It does nothing until it is given to Component::StartTask or Tasks::Run, or is
/// awaited. Take its parameters by value, and never write it as a lambda that captures: both would dangle.
class [[nodiscard]] Task {
public:
    struct promise_type {
        struct ResumeCaller {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> task) noexcept {
                return task.promise().m_Caller;
            }
            void await_resume() noexcept {}
        };

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        std::coroutine_handle<> m_Caller = std::noop_coroutine();
    };

    Task(Task&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, nullptr)) {}
    ~Task() {
        if (m_Coroutine) {
            m_Coroutine.destroy();
        }
    }

    /// Awaiting a task runs it as a part of the waiting one: stopping that stops both.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        m_Coroutine.promise().m_Caller = caller;
        return m_Coroutine;
    }
    void await_resume() const {}

private:
    friend class Tasks;

    explicit Task(std::coroutine_handle<promise_type> coroutine) : m_Coroutine(coroutine) {}

    std::coroutine_handle<promise_type> m_Coroutine;
};

/// Suspends a task for at least one frame, until its condition holds.
struct [[nodiscard]] TaskWait {
    bool await_ready() const { return m_IsOverAlready; }
    void await_suspend(std::coroutine_handle<> task);
    void await_resume() const {}

    std::function<bool()> m_IsOver;
    bool m_IsOverAlready = false;
};

TaskWait NextFrame();
TaskWait Seconds(float seconds);
TaskWait UnscaledSeconds(float seconds);
/// Goes on at once if the condition holds already; otherwise asks once a frame.
TaskWait Until(std::function<bool()> condition);

/// Names a started task. Awaiting it waits until that task has ended or been stopped.
class TaskHandle {
public:
    TaskHandle() = default;

    bool IsRunning() const;
    /// Ends the task where it waits, running the destructors of its locals. Harmless if it has ended.
    void Stop() const;

    TaskWait operator co_await() const;

private:
    friend class Tasks;

    explicit TaskHandle(std::weak_ptr<RunningTask> task) : m_Task(std::move(task)) {}

    std::weak_ptr<RunningTask> m_Task;
};

/// The scheduler of all tasks.
class Tasks {
public:
    /// Runs the task up to its first wait inside this call. With an owner, it ends when that is destroyed.
    static TaskHandle Run(Task task, QObject* owner = nullptr);
    static void StopAll(const QObject* owner);
    static void StopEverything();

    /// Resumes the tasks whose wait is over. Part of the frame step.
    static void Step();
};
