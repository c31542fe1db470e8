// SPDX-License-Identifier: GPL-3.0-or-later
// The windows of a whole run, for the tests that press on them as a player goes from one to the next.
#pragma once

#include "shell/game_windows.h"
#include "tests/support/board_test_access.h"
#include "tests/support/test_access.h"

namespace orbellis {

inline TestAccess::Windows TestAccess::WindowsOf(GameWindows& windows) {
    GameWindows::Beyond& beyond = windows.Windows();
    return {windows.archive_,    beyond.endMenu,           beyond.board,
            beyond.demo,         beyond.gameOptions,       beyond.tutorial,
            beyond.mainMenu,     windows.backdrop_,        beyond.languageWindow,
            windows.pictureBox_, windows.resolutionNotice_};
}

}  // namespace orbellis
