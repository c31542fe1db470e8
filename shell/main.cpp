// SPDX-License-Identifier: GPL-3.0-or-later
// Orbellis: creates its ten windows once and runs the whole game inside the creation of the last
// one; the end menu's ball ends it.
#include <QApplication>

#include "fonts.h"
#include "game_icon.h"
#include "game_windows.h"
#include "jpeg_image.h"

int main(int, char** argv) {
    using namespace orbellis;
    // The box picture is decoded on the second core while the toolkit connects to the display.
    PrefetchPicture(QString::fromLatin1(TFBoite::kPicture));
    UseBundledFacesOnly();
    // Every window is painted by the raster engine: probing OpenGL would only cost start-up time.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION")) {
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
    // The game takes no arguments: the toolkit sees the program's name only.
    int argumentCount = 1;
    QApplication app(argumentCount, argv);
    QApplication::setApplicationName(QStringLiteral("Orbellis"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.orbellis.Orbellis"));
    QApplication::setWindowIcon(GameIcon());
    QApplication::setFont(PlainFont());
    SystemClock clock;
    WindowSystem system(clock);
    GameWindows windows(system);
    return windows.RunSession();
}
