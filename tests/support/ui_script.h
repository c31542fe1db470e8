// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the game's modal windows from a test: each step runs from the event loop that is current
// when it comes up, so a step that opens a modal window lets the following steps act inside it.
#pragma once

#include <QPoint>
#include <QTimer>
#include <deque>
#include <functional>

#include "platform/window_system.h"

class QWidget;

namespace orbellis::testing {

class UiScript {
public:
    explicit UiScript(WindowSystem& system) : system_(system) {}

    UiScript& Then(std::function<void()> step);
    // A step that lets the windows go on (and other threads post what they have found) until `condition`
    // holds, for what happens in real time.
    UiScript& ThenWaitFor(std::function<bool()> condition);
    // Starts the steps from the current loop; `entry` usually opens the first window and returns
    // when the steps have unwound everything.
    void Run(const std::function<void()>& entry, int watchdogMs = 20000);

    bool Finished() const { return steps_.empty(); }
    bool TimedOut() const { return timedOut_; }

private:
    void ScheduleNext();
    void WaitOnce(const std::function<bool()>& condition);

    WindowSystem& system_;
    std::deque<std::function<void()>> steps_;
    bool timedOut_ = false;
};

// Mouse presses at window coordinates, delivered to the widget under the point.
void PressAt(QWidget* window, QPoint position, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void ClickAt(QWidget* window, QPoint position);
void MoveTo(QWidget* window, QPoint position);
// A key pressed and let go on a window, as the keyboard sends it; `autoRepeat` for a key held down.
void PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              bool autoRepeat = false);

}  // namespace orbellis::testing
