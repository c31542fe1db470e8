// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/online/online_fixture.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace orbellis::testing {

namespace {

// Turns characters and key codes into key events and sends them through the application to the
// widget that has the keyboard. When no widget in the window has the focus, the window itself gets
// them.
QWidget* Field(QWidget* window) {
    QWidget* field = window->focusWidget();
    return field != nullptr ? field : window;
}

void Send(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

}  // namespace

void Type(QWidget* window, const QString& text) {
    for (const QChar c : text) {
        // The key codes of letters, digits and signs are their upper-case characters.
        const int key = c.toUpper().unicode() < 0x7f ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        // "A" is sent as the key A with Shift and "a" as the same key without. A sign such as "?"
        // goes without Shift.
        const Qt::KeyboardModifiers shift = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        // The target is looked up again for each character, since a key may move the focus.
        Send(Field(window), key, shift, QString(c));
    }
}

void PressFieldKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers) {
    Send(Field(window), key, modifiers, QString());
}

QString Readable(QString text) {
    return text.remove(QChar(0x200b));
}

}  // namespace orbellis::testing
