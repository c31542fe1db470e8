// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the screen density tests as on a 4K laptop: two device pixels for every window pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Read once, when the application starts: it must be set before.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    if (app.devicePixelRatio() != 2.0) {
        std::fprintf(stderr, "the screen runs at %g device pixels per window pixel, not 2\n",
                     app.devicePixelRatio());
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
