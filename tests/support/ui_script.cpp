// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ui_script.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace orbellis::testing {

UiScript& UiScript::Then(std::function<void()> step) {
    steps_.push_back(std::move(step));
    return *this;
}

UiScript& UiScript::ThenWaitFor(std::function<bool()> condition) {
    steps_.push_back([this, condition] { WaitOnce(condition); });
    return *this;
}

void UiScript::WaitOnce(const std::function<bool()>& condition) {
    if (!condition()) {
        // Again before the steps after it; a short rest lets the threads that work for the windows go on.
        QTest::qSleep(1);
        steps_.push_front([this, condition] { WaitOnce(condition); });
    }
}

void UiScript::ScheduleNext() {
    if (steps_.empty()) {
        return;
    }
    QTimer::singleShot(0, [this] {
        if (steps_.empty()) {
            return;
        }
        auto step = std::move(steps_.front());
        steps_.pop_front();
        // The next step is queued first, so that it runs inside a window this one opens.
        ScheduleNext();
        step();
    });
}

void UiScript::Run(const std::function<void()>& entry, int watchdogMs) {
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [this] {
        timedOut_ = true;
        steps_.clear();
        system_.RequestQuit();
    });
    watchdog.start(watchdogMs);
    ScheduleNext();
    entry();
    // Steps that open no window still run after the entry has returned.
    while (!steps_.empty() && !timedOut_) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

namespace {

QWidget* Target(QWidget* window, QPoint position, QPoint* local) {
    QWidget* child = window->childAt(position);
    QWidget* target = child != nullptr ? child : window;
    *local = target->mapFrom(window, position);
    return target;
}

}  // namespace

void PressAt(QWidget* window, QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    QPoint local;
    QWidget* target = Target(window, position, &local);
    QTest::mousePress(target, button, modifiers, local);
    // The release may land on another window if the press opened one; send it where the press went.
    if (target != nullptr) {
        QTest::mouseRelease(target, button, modifiers, local);
    }
}

void ClickAt(QWidget* window, QPoint position) {
    PressAt(window, position, Qt::LeftButton);
}

void MoveTo(QWidget* window, QPoint position) {
    QPoint local;
    QWidget* target = Target(window, position, &local);
    // Straight to the widget, as the window system delivers a move: the test's toolkit would move the
    // pointer and run the event loop, and with it the steps queued after this one.
    QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(target->mapToGlobal(local)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
}

void PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    // Through the application, so that its filters see the key as they see the keyboard's. A key that
    // opens a window returns once that window has closed, as a press does.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
    QCoreApplication::sendEvent(window, &release);
}

}  // namespace orbellis::testing
