// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the demonstration and the tutorial share: virtual time, collected warnings, a window
// opened modally and left through its quit zone, and where a planet is seen on the board.
#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QString>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/circle_shape.h"
#include "platform/clock.h"
#include "platform/form.h"
#include "platform/window_system.h"
#include "rules/board_model.h"

// Failures show texts as a player reads them.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace orbellis::testing {

class ScriptedWindowTest : public ::testing::Test {
protected:
    ScriptedWindowTest();
    ~ScriptedWindowTest() override;

    // Runs `body` while `window` is open as a modal window, then presses its quit zone.
    void WhileOpen(Form& window, const std::function<void()>& body);

    VirtualClock clock;
    Settings settings;
    WindowSystem system{clock, settings};
    std::vector<std::string> warnings;
};

// The arrows of the demonstration and of the tutorial, in window pixels.
inline const QPoint kDemoPrevious(525, 337);
inline const QPoint kDemoNext(569, 337);
inline const QPoint kTutorialPrevious(509, 275);
inline const QPoint kTutorialNext(554, 275);

// The point a planet is seen on, with its columns drawn `columnShift` pixels right of the game's
// board: (0, 0) when it is not seen, (-1, -1) when it stands between points.
Point SeenPoint(const CircleShape* circle, int columnShift);

}  // namespace orbellis::testing
