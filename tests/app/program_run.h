// SPDX-License-Identifier: GPL-3.0-or-later
// A whole run of the game for a test: the ten windows wired as the game wires them, on a virtual
// clock, with the warnings collected instead of shown, and the places a player presses.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "board/board_pixels.h"
#include "platform/circle_shape.h"
#include "platform/hot_zone.h"
#include "rules/board_model.h"
#include "shell/game_windows.h"
#include "tests/support/game_windows_test_access.h"
#include "tests/support/ui_script.h"

namespace orbellis::testing {

struct ProgramRun {
    // The games of a session are kept in a folder of its own (by default a new one), never the user's.
    explicit ProgramRun(std::filesystem::path folder = {})
        : dataPath(folder.empty() ? std::filesystem::path(dataFolder.path().toStdString())
                                  : std::move(folder)) {
        system.SetWarningHandler([this](const std::string& text) { warnings.push_back(text); });
    }

    QTemporaryDir dataFolder;
    std::filesystem::path dataPath;
    VirtualClock clock;
    // Every run starts as the program does.
    Settings settings;
    WindowSystem system{clock, settings};
    std::vector<std::string> warnings;
    GameWindows program{system, dataPath};
    // Its windows, to press on.
    TestAccess::Windows windows = TestAccess::WindowsOf(program);
};

// A run that ended as a player ends it: quit asked, no window left open or shown, nothing to warn about.
inline void ExpectEndedCleanly(const WindowSystem& system, const std::vector<std::string>& warnings) {
    EXPECT_TRUE(system.QuitRequested());
    EXPECT_TRUE(system.Chain().empty());
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(widget->isVisible()) << widget->windowTitle().toStdString();
    }
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

// The zones of the shell's windows, where their balls are painted.
inline constexpr HotZone kFrenchFlag{160, 365, 23};
inline constexpr HotZone kEnglishFlag{475, 365, 23};
inline constexpr HotZone kMenuTutorial{170, 240, 45};
inline constexpr HotZone kMenuDemonstration{330, 240, 45};
inline constexpr HotZone kMenuOptions{460, 240, 45};
inline constexpr HotZone kMenuEnd{600, 440, 30};
inline constexpr HotZone kOptionsGo{320, 390, 40};
inline constexpr HotZone kOptionsBack{600, 440, 30};
inline constexpr HotZone kEndQuit{47, 435, 27};
inline constexpr HotZone kDemoPrevious{525, 337, 15};
inline constexpr HotZone kDemoNext{569, 337, 15};
inline constexpr HotZone kTutorialPrevious{509, 275, 15};
inline constexpr HotZone kTutorialNext{554, 275, 15};
inline constexpr HotZone kScriptedQuit{600, 440, 30};
// The two halves of the options' arrow pair.
inline constexpr QPoint kOptionsUp{152, 152};
inline constexpr QPoint kOptionsDown{152, 169};

inline QPoint Centre(const HotZone& zone) {
    return {zone.cx, zone.cy};
}

// From the picture box to the game options, in English.
inline void ToTheOptions(UiScript& script, ProgramRun& run) {
    script.Then([&] {
              PressAt(&run.windows.pictureBox, {320, 240});
          })
        .Then([&] { PressAt(&run.windows.languageWindow, Centre(kEnglishFlag)); })
        .Then([&] { PressAt(&run.windows.mainMenu, Centre(kMenuOptions)); });
}

// From the game options back out of the program.
inline void OutOfTheProgram(UiScript& script, ProgramRun& run) {
    script.Then([&] { PressAt(&run.windows.gameOptions, Centre(kOptionsBack)); })
        .Then([&] { PressAt(&run.windows.mainMenu, Centre(kMenuEnd)); })
        .Then([&] { PressAt(&run.windows.endMenu, Centre(kEndQuit)); });
}

// The centre of a control in its window's coordinates.
inline QPoint CentreIn(QWidget* window, QWidget* control) {
    return control->mapTo(window, control->rect().center());
}

// The board point a planet of the demonstration or the tutorial is seen on, its columns drawn
// `columnShift` pixels right of the game's board: (0, 0) when hidden, (-1, -1) between points.
inline Point SeenPoint(const CircleShape* circle, int columnShift) {
    if (circle == nullptr || !circle->isVisible()) {
        return {};
    }
    const int row = PixelToPoint(circle->Top());
    const int col = PixelToPoint(circle->Left() - columnShift);
    if (PointToPixel(row) != circle->Top() || PointToPixel(col) + columnShift != circle->Left() || row < 1 ||
        row > kBoardSize || col < 1 || col > kBoardSize) {
        return {-1, -1};
    }
    return {row, col};
}

// The demonstration draws its columns three pixels right of the game's board.
inline constexpr int kDemoColumnShift = 3;

}  // namespace orbellis::testing
