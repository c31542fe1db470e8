// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows' keys have in common: the keys that stand for a press of the mouse, read alike on
// every window.
#pragma once

#include <QKeyEvent>

namespace orbellis {

// Enter on the main keyboard or on the keypad.
inline bool IsEnterKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A key that only changes the others (Shift, Ctrl, Alt and their kin, the locks): pressed alone it asks
// for nothing.
inline bool IsModifierKey(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_Mode_switch:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
            return true;
        default:
            return false;
    }
}

// A key pressed without Ctrl, Alt or Meta, which belong to the desktop's own shortcuts.
inline bool IsPlainKey(const QKeyEvent& event) {
    return (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

}  // namespace orbellis
