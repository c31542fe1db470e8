// SPDX-License-Identifier: GPL-3.0-or-later
// What tests reach inside the rules and the windows that no caller of the game needs: each class that
// allows it names TestAccess a friend, and only tests (and the benchmark that presses on the board window)
// use it. The rules' part is written here; the windows' parts beside the headers they need, so that a test
// of the rules stays free of the windows: board_test_access.h and game_windows_test_access.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/game.h"

class QLabel;
class QWidget;

namespace orbellis {

class BackdropWindow;
class BoardWindow;
class CircleShape;
class DemoWindow;
class EndMenu;
class GameArchive;
class GameOptionsWindow;
class GameWindows;
class LanguageWindow;
class MainMenu;
class MessagePanel;
class Picture;
class PictureBox;
class PlanetStage;
class ResolutionNotice;
class TurnController;
class TutorialWindow;

struct TestAccess {
    // The candidate list of a planet as the game keeps it, to be spoiled.
    static MovePathList& Moves(Game& game, int colour, int index) {
        return game.search_.moveLists_[colour][index];
    }

    // The board window's parts (board_test_access.h).
    // The planets as the circles show them: the game's position, or a move on its way there.
    static inline PlanetStage& Stage(BoardWindow& board);
    static inline TurnController& Controller(BoardWindow& board);
    // Plays a candidate path on the board as a seat's move comes: in its turn, animated; false for any other.
    static inline bool PlayPath(BoardWindow& board, std::string_view path);
    static inline MessagePanel& Messages(BoardWindow& board);
    static inline CircleShape* PlanetCircle(const BoardWindow& board, int colour, int index);
    // case1 .. case64.
    static inline CircleShape* PointCircle(const BoardWindow& board, int k);
    static inline Picture& FrenchBackground(BoardWindow& board);
    static inline Picture& EnglishBackground(BoardWindow& board);
    // c2, c3 or c4.
    static inline Picture& Layout(BoardWindow& board, int playerCount);
    static inline QLabel& CentresCaption(BoardWindow& board);
    static inline QLabel& DestinationsCaption(BoardWindow& board);
    static inline QLabel& CancelCaption(BoardWindow& board);
    static inline QWidget& BoardPanel(BoardWindow& board);
    // The ring the arrow keys move, and the point it stands on: none before the first arrow key of a game.
    static inline CircleShape* Ring(const BoardWindow& board);
    static inline std::optional<Point> RingPoint(const BoardWindow& board);

    // The windows of a whole run, to press on (game_windows_test_access.h).
    struct Windows {
        GameArchive& archive;
        EndMenu& endMenu;
        BoardWindow& board;
        DemoWindow& demo;
        GameOptionsWindow& gameOptions;
        TutorialWindow& tutorial;
        MainMenu& mainMenu;
        BackdropWindow& backdrop;
        LanguageWindow& languageWindow;
        PictureBox& pictureBox;
        // Only once the session runs.
        std::optional<ResolutionNotice>& resolutionNotice;
    };
    static inline Windows WindowsOf(GameWindows& windows);
};

}  // namespace orbellis
