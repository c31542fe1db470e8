// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/action_queue.h"

#include <utility>

namespace orbellis {

void ActionQueue::Push(std::function<Task()> action) {
    if (handling_) {
        pending_.insert(pending_.begin() + static_cast<std::ptrdiff_t>(pushedByThisOne_), std::move(action));
        ++pushedByThisOne_;
        return;
    }
    pending_.push_back(std::move(action));
    RunPending();
}

void ActionQueue::Run(Task task) {
    if (task.Done()) {
        return;
    }
    // Once it is done the next action runs: from the event loop, since the task that ends is still
    // running as it tells.
    running_ = Then(std::move(task), [this] {
        clock_.Later(0, context_, [this] {
            // An action may have set off another task in the meantime.
            if (running_.Done()) {
                running_ = Task();
            }
            RunPending();
        });
    });
}

void ActionQueue::Clear() {
    pending_.clear();
    running_ = Task();
}

void ActionQueue::RunPending() {
    if (handling_) {
        return;
    }
    handling_ = true;
    while (running_.Done() && !pending_.empty()) {
        std::function<Task()> next = std::move(pending_.front());
        pending_.pop_front();
        pushedByThisOne_ = 0;
        if (!dropped_ || !dropped_()) {
            Run(next());
        }
    }
    handling_ = false;
}

}  // namespace orbellis
