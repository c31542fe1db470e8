// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>

namespace orbellis {

std::int64_t SystemClock::NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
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
    // Input that a test held back during the wait is not announced again: the event loop is woken so that
    // it handles it as soon as the task under way lets it.
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        dispatcher->wakeUp();
    }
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

}  // namespace orbellis
