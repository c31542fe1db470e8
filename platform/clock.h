// SPDX-License-Identifier: GPL-3.0-or-later
// Time for the animations and flashes. The game waits on a clock that tests replace with a virtual one; it
// never blocks on it: a wait is a task's (see task.h), and the event loop goes on meanwhile.
#pragma once

#include <QPointer>
#include <cstdint>
#include <functional>
#include <vector>

namespace orbellis {

class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowMs() = 0;
    // Runs `run` from the event loop once `ms` milliseconds have passed, with user input handled meanwhile;
    // never once `context` is gone.
    virtual void Later(int ms, QObject* context, std::function<void()> run);
    // A task's wait (see Sleep in task.h): true when `resume` will run once `ms` milliseconds have passed,
    // from the event loop and to the millisecond, as an animation's frames need; false when the time has
    // passed already and the task goes straight on.
    virtual bool Suspend(int ms, QObject* context, std::function<void()> resume);
};

// The real clock: the event loop's precise timers.
class SystemClock final : public Clock {
public:
    std::int64_t NowMs() override;
};

// A clock that jumps: waiting costs no real time. Tests read how long the game would have waited.
class VirtualClock final : public Clock {
public:
    std::int64_t NowMs() override { return now_; }
    // Moves the time on by `ms`, counted as a wait.
    void Wait(int ms);
    // Kept until the test lets the time pass with RunLater.
    void Later(int ms, QObject* context, std::function<void()> run) override;
    // A task's wait passes at once, counted as a Wait (onWait sees each frame of an animation), unless
    // `tasksWait` is set: then it is kept as Later keeps its calls, and the task goes on at RunLater.
    bool Suspend(int ms, QObject* context, std::function<void()> resume) override;
    bool tasksWait = false;
    // Moves the time on to the call kept by Later that comes first and runs it; false when none is kept.
    bool RunLater();

    std::int64_t Now() const { return now_; }
    int WaitCount() const { return waits_; }
    // Runs at every wait with the time waited, e.g. to look at the board between animation frames.
    std::function<void(std::int64_t waitedMs)> onWait;

private:
    struct Call {
        std::int64_t due;
        QPointer<QObject> context;
        std::function<void()> run;
    };

    std::int64_t now_ = 0;
    int waits_ = 0;
    std::vector<Call> later_;
};


}  // namespace orbellis
