// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the game (and the black beneath them), each created once and wired to one another, in the
// game's one window; the game and the whole-session tests build the very same set.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "board/board_window.h"
#include "scripted/demo_window.h"
#include "scripted/tutorial_window.h"
#include "session/game_archive.h"
#include "shell/backdrop.h"
#include "shell/end_menu.h"
#include "shell/game_options.h"
#include "shell/language_window.h"
#include "shell/main_menu.h"
#include "shell/picture_box.h"
#include "shell/resolution_notice.h"

namespace orbellis {
class OnlineGames;
}

namespace orbellis {

class GameWindows {
public:
    // Creates the backdrop, which shows at once, and the picture box; the seven windows beyond the box are
    // made once its picture is on the screen, or when first asked for. The player's games are kept in
    // `dataFolder`.
    GameWindows(WindowSystem& system, const std::filesystem::path& dataFolder);
    ~GameWindows();
    GameWindows(const GameWindows&) = delete;
    GameWindows& operator=(const GameWindows&) = delete;

    // Creates the resolution notice, whose creation runs the whole start chain, then the main loop.
    // Returns the program's exit status once the player has quit.
    int RunSession();
    // Shows only the viewer, on a recorded game, in the game's language, over the backdrop; closing it ends
    // the program. Returns the program's exit status.
    int RunReplay(const GameRecord& record);

private:
    // Tests press on the windows of a whole run through it (tests/support/game_windows_test_access.h).
    friend struct TestAccess;

    // The windows beyond the picture box: a person sees none of them before the box.
    struct Beyond;
    // Made on the first call.
    Beyond& Windows();

    GameArchive archive_;
    WindowSystem& system_;
    BackdropWindow backdrop_;
    PictureBox pictureBox_;
    std::unique_ptr<Beyond> beyond_;
    // The tenth window exists only once the session runs.
    std::optional<ResolutionNotice> resolutionNotice_;
    ComputerThinking::MoveChooser chooser_;
    // Games with friends afar, and their two windows: made the first time a player asks for one, or at start
    // for a player whose account is kept.
    std::unique_ptr<OnlineGames> online_;
    OnlineGames& Online();
};

struct GameWindows::Beyond {
    explicit Beyond(GameWindows& windows);

    EndMenu endMenu;
    BoardWindow board;
    DemoWindow demo;
    GameOptionsWindow gameOptions;
    TutorialWindow tutorial;
    MainMenu mainMenu;
    LanguageWindow languageWindow;
};

}  // namespace orbellis
