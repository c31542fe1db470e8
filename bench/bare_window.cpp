// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that scripts/measure.sh compares the game's launch with: one plain Qt window showing the box
// picture, decoded by the game's own picture control, and nothing else. In the game's own mode by default:
// full screen and black, the picture in its middle; --framed: a window of the picture's size.
#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <cstring>

#include "platform/picture.h"

int main(int argc, char** argv) {
    const bool framed = argc > 1 && std::strcmp(argv[1], "--framed") == 0;
    int argumentCount = 1;
    QApplication app(argumentCount, argv);
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette black = window.palette();
    black.setColor(QPalette::Window, Qt::black);
    window.setPalette(black);
    auto* picture = new orbellis::Picture(&window, QStringLiteral(":/pictures/boite.jpg"), QRect(0, 0, 640, 480));
    if (framed) {
        window.setFixedSize(640, 480);
        window.show();
    } else {
        // Where the game centres its page: the window's middle.
        const QRect screen = QApplication::primaryScreen()->geometry();
        window.setGeometry(screen);
        picture->move((screen.width() - 1) / 2 - 319, (screen.height() - 1) / 2 - 239);
        window.showFullScreen();
    }
    return QApplication::exec();
}
