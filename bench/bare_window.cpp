// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that scripts/measure.sh compares the game's launch with: one plain 640 by 480 Qt window
// showing the box picture, decoded by the game's own picture control, and nothing else.
#include <QApplication>
#include <QWidget>

#include "platform/picture.h"

int main(int, char** argv) {
    int argumentCount = 1;
    QApplication app(argumentCount, argv);
    QWidget window;
    window.setFixedSize(640, 480);
    new orbellis::Picture(&window, QStringLiteral(":/pictures/boite.jpg"), QRect(0, 0, 640, 480));
    window.show();
    return QApplication::exec();
}
