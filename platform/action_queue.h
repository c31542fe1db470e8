// SPDX-License-Identifier: GPL-3.0-or-later
// What a page does at a player's press or key, or at a word from a computer or the network: one action
// at a time, each against the state the one before it left, and none while the one before still waits on
// the clock (its task: a move's animation, a flash). Whatever comes meanwhile waits its turn.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>

#include "platform/clock.h"
#include "platform/task.h"

class QObject;

namespace orbellis {

class ActionQueue {
public:
    // Its tasks wait on `clock`; nothing runs once `context` is gone.
    ActionQueue(Clock& clock, QObject* context) : clock_(clock), context_(context) {}

    // Runs the action now if nothing is under way, else once everything before it is done. An action
    // pushed by the action being run (a key that presses where the ring stands) runs next, before what
    // came after.
    void Push(std::function<Task()> action);
    // A task started outside the queue (a page's set-up): the actions wait for it.
    void Run(Task task);
    // Something is under way on the clock.
    bool Busy() const { return !running_.Done(); }
    // Forgets the actions waiting and ends the task under way where it stands.
    void Clear();
    // While it holds, actions are dropped instead of run (those that come after a page's quit ball).
    void DropWhile(std::function<bool()> dropped) { dropped_ = std::move(dropped); }

private:
    void RunPending();

    Clock& clock_;
    QObject* context_;
    std::deque<std::function<Task()>> pending_;
    Task running_;
    bool handling_ = false;
    // How many actions the one being run has pushed so far.
    std::size_t pushedByThisOne_ = 0;
    std::function<bool()> dropped_;
};

}  // namespace orbellis
