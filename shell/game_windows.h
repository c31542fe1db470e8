// SPDX-License-Identifier: GPL-3.0-or-later
// The ten windows of the game, created once in the order the game has always created them and
// wired to one another; the game and the whole-session tests build the very same set.
#pragma once

#include <filesystem>
#include <optional>

#include "backdrop.h"
#include "board_window.h"
#include "demo_window.h"
#include "end_menu.h"
#include "game_archive.h"
#include "game_options.h"
#include "language_window.h"
#include "main_menu.h"
#include "picture_box.h"
#include "resolution_notice.h"
#include "tutorial_window.h"

namespace orbellis {

class GameWindows {
public:
    // Creates the first nine windows; the backdrop shows at once. The player's games are kept in
    // `dataFolder`.
    GameWindows(WindowSystem& system, const std::filesystem::path& dataFolder);
    GameWindows(const GameWindows&) = delete;
    GameWindows& operator=(const GameWindows&) = delete;

    // Creates the resolution notice, whose creation runs the whole start chain, then the main loop.
    // Returns the program's exit status once the player has quit.
    int RunSession();
    // Shows only the viewer, on a recorded game, in the game's language, over the backdrop; closing it ends
    // the program. Returns the program's exit status.
    int RunReplay(const GameRecord& record);

    GameArchive archive;
    EndMenu endMenu;
    BoardWindow board;
    DemoWindow demo;
    GameOptionsWindow gameOptions;
    TutorialWindow tutorial;
    MainMenu mainMenu;
    BackdropWindow backdrop;
    LanguageWindow languageWindow;
    PictureBox pictureBox;
    // The tenth window exists only once the session runs.
    std::optional<ResolutionNotice> resolutionNotice;

private:
    WindowSystem& system_;
};

}  // namespace orbellis
