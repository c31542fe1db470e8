// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <thread>

namespace orbellis {

std::int64_t SystemClock::NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SystemClock::Wait(int ms) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(ms);
    constexpr auto kSlice = milliseconds(4);
    // The system wakes a sleeper a little late; the last fraction of a millisecond is waited out
    // by yielding, so that 49 frames of 20 ms last 980 ms and not a frame more.
    constexpr auto kWakeUpMargin = microseconds(300);
    while (steady_clock::now() < deadline - kWakeUpMargin) {
        // Paint requests and window-system housekeeping go on; presses wait for the animation to end.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        std::this_thread::sleep_until(std::min(deadline - kWakeUpMargin, steady_clock::now() + kSlice));
    }
    while (steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
}

void Clock::Later(int ms, QObject* context, std::function<void()> run) {
    QTimer::singleShot(ms, context, std::move(run));
}

bool Clock::Suspend(int ms, QObject* context, std::function<void()> resume) {
    // A precise timer: the frames of an animation come 20 ms apart, not within the 5% a coarse one allows.
    QTimer::singleShot(ms, Qt::PreciseTimer, context, std::move(resume));
    return true;
}

bool VirtualClock::Suspend(int ms, QObject* context, std::function<void()> resume) {
    if (tasksWait) {
        Later(ms, context, std::move(resume));
        return true;
    }
    Wait(ms);
    return false;
}

void VirtualClock::Later(int ms, QObject* context, std::function<void()> run) {
    later_.push_back({now_ + std::max(ms, 0), context, std::move(run)});
}

bool VirtualClock::RunLater() {
    if (later_.empty()) {
        return false;
    }
    // The first to come due; of two due together, the first kept.
    const auto first = std::min_element(later_.begin(), later_.end(),
                                        [](const Call& a, const Call& b) { return a.due < b.due; });
    Call call = std::move(*first);
    later_.erase(first);
    now_ = std::max(now_, call.due);
    if (call.context) {
        call.run();
    }
    return true;
}

void VirtualClock::Wait(int ms) {
    now_ += ms;
    ++waits_;
    if (onWait) {
        onWait(ms);
    }
}

void Pause(Clock& clock, int ms) {
    if (ms <= 0) {
        return;
    }
    clock.Wait(ms);
    // Presses and close requests that came during the wait were held back, and the window system does
    // not announce them again: the event loop is woken so that it handles them as soon as the handler
    // under way returns, not at the next move of the mouse.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        dispatcher->wakeUp();
    }
}

}  // namespace orbellis
