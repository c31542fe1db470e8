// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the online windows share: a window system on the virtual clock, and typing as the
// keyboard types, into whichever field has the keyboard.
#pragma once

#include <QString>
#include <QWidget>

#include "platform/clock.h"
#include "platform/settings.h"
#include "platform/window_system.h"

namespace orbellis::testing {

struct OnlineWindows {
    VirtualClock clock;
    Settings settings;
    WindowSystem system{clock, settings};
};

// Each character as a key pressed and let go on the window's field with the keyboard (its focus widget),
// through the application so that its filters see it.
void Type(QWidget* window, const QString& text);
// A key on the window's field with the keyboard.
void PressFieldKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The text as a player reads it: without the invisible marks where a line may break.
QString Readable(QString text);

}  // namespace orbellis::testing
