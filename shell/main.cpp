// SPDX-License-Identifier: GPL-3.0-or-later
// Orbellis: creates its ten windows once and runs the whole game inside the creation of the last
// one; the end menu's ball ends it.
#include <QApplication>
#include <QIcon>

#include "fonts.h"
#include "game_windows.h"

int main(int, char** argv) {
    using namespace orbellis;
    // The game takes no arguments: the toolkit sees the program's name only.
    int argumentCount = 1;
    QApplication app(argumentCount, argv);
    QApplication::setApplicationName(QStringLiteral("Orbellis"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.orbellis.Orbellis"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/orbellis.png")));
    LoadBundledFonts();
    SystemClock clock;
    WindowSystem system(clock);
    GameWindows windows(system);
    return windows.RunSession();
}
