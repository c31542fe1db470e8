// SPDX-License-Identifier: GPL-3.0-or-later
// Work that waits on the clock without blocking the window's thread: an animation, a flash. Written as
// a coroutine that awaits `Sleep` between its frames, it reads from top to bottom as the blocking code it
// replaces, while the event loop goes on meanwhile. A task starts at once and runs to its first wait; the
// object returned owns it: destroying it ends the task where it stands.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/clock.h"

class QObject;

namespace orbellis {

class [[nodiscard]] Task {
public:
    struct promise_type {
        // The task that awaits this one, resumed when it ends.
        std::coroutine_handle<> continuation;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) noexcept {
                const std::coroutine_handle<> next = done.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };

    // A task already done.
    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Destroy(); }

    bool Done() const { return !handle_ || handle_.done(); }

    // Awaited by another task: that one goes on once this one is done.
    bool await_ready() const noexcept { return Done(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept { handle_.promise().continuation = awaiting; }
    void await_resume() const noexcept {}

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    void Destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    std::coroutine_handle<promise_type> handle_;
};

// Awaited by a task: goes on once `ms` milliseconds have passed on `clock`, never once `context` is gone.
// 0 goes on at once.
class Sleep {
public:
    Sleep(Clock& clock, int ms, QObject* context) : clock_(clock), ms_(ms), context_(context) {}
    // Lives in the waiting task's frame: a task let go while it waits goes with it, and its timer then
    // resumes nothing.
    ~Sleep() { *waiting_ = false; }
    Sleep(const Sleep&) = delete;
    Sleep& operator=(const Sleep&) = delete;

    bool await_ready() const noexcept { return ms_ <= 0; }
    bool await_suspend(std::coroutine_handle<> task) {
        return clock_.Suspend(ms_, context_, [task, waiting = waiting_] {
            if (*waiting) {
                task.resume();
            }
        });
    }
    void await_resume() const noexcept {}

private:
    Clock& clock_;
    int ms_;
    QObject* context_;
    std::shared_ptr<bool> waiting_ = std::make_shared<bool>(true);
};

// Runs `then` once `task` is done, when it is awaited, or at once when `task` is already done.
inline Task Then(Task task, std::function<void()> then) {
    co_await task;
    then();
}

}  // namespace orbellis
