// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of a whole run, for the tests that press on them as a player goes from one to the next.
#pragma once

#include "shell/game_windows.h"
#include "tests/support/board_test_access.h"
#include "tests/support/test_access.h"

namespace orbellis {

inline TestAccess::Windows TestAccess::WindowsOf(GameWindows& windows) {
    return {windows.archive_,        windows.endMenu_,    windows.board_,           windows.demo_,
            windows.gameOptions_,    windows.tutorial_,   windows.mainMenu_,        windows.backdrop_,
            windows.languageWindow_, windows.pictureBox_, windows.resolutionNotice_};
}

}  // namespace orbellis
