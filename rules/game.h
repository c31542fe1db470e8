// SPDX-License-Identifier: GPL-3.0-or-later
// One game of the rules: the board, whose turn it is, who has won, and the moves played. A move is
// played only through Play and taken back only through Undo or TakeBack; windows show what the game
// decided. A game is a plain value: a copy can be searched on another thread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/board_model.h"
#include "rules/game_setup.h"
#include "rules/move_search.h"
#include "rules/position.h"

namespace orbellis {

// Puts the planets where a played path leaves them: the mover on its last arrival point and the planet
// it hit on the landing point (a mover that came home and hit itself ends there). False, and nothing
// moved, for a path that is not whole readable steps naming planets of the table. The scripted windows
// replay their moves with it; a game plays its moves through Game::Play.
bool ApplyMovePath(Board& board, std::string_view path);
// Puts the planets of a played path back where they stood before it: the hit planet takes the mover's
// place, then the mover goes back to its first point.
bool RestoreFromPath(Board& board, std::string_view path);

class Game {
public:
    explicit Game(WarningSink sink = {});
    Game(const Game& other);
    // A copy that reports its warnings to its own sink: a search on another thread collects them.
    Game(const Game& other, WarningSink sink);
    Game& operator=(const Game& other);

    // A new game of `players` players: White to play, nobody has won, nothing played,
    // the planets placed one by one (`placed` runs after each).
    void Start(int players, const PlanetPlaced& placed = {});
    // Sets a position and forgets the moves played. The player it names moves when he can; else the turn
    // passes on in turn order to the first player who can, and to nobody (a draw) when none can. A colour
    // with no planet on the board is still in the game: it cannot move. Refused, with the reason and nothing
    // changed, when the position cannot hold.
    std::string SetPosition(const Position& position);
    Position GetPosition() const { return PositionOf(board_, current_); }

    const Board& GetBoard() const { return board_; }
    int Players() const { return board_.Players(); }
    // The colour to move; 0 once nobody can move any more (the game is then a draw).
    int CurrentPlayer() const { return current_; }
    // The colour that has all its planets on its goal border (the first in colour order), or 0.
    int Winner() const { return winner_; }
    bool NobodyCanMove() const { return current_ == 0; }

    // The candidate paths of one planet, searched afresh; the list lives until that planet's next search.
    const MovePathList& ComputeMoves(int colour, int index);
    // The list of the last search for a planet.
    const MovePathList& Moves(int colour, int index) const { return search_.Moves(colour, index); }
    // True when no planet of the colour on the board has a candidate; leaves their lists filled.
    bool CannotMove(int colour);
    // Every candidate path of every planet of the player to move, in planet order then list order; none once
    // a colour has won.
    MovePathList LegalMoves();
    // How many legal moves the player to move has: LegalMoves().size(), without the list.
    std::size_t LegalMoveCount();
    // True when the path is a candidate of the player to move and nobody has won.
    bool IsLegal(std::string_view path);
    // The victory test on the position as it stands; true when a colour has won.
    bool CheckVictory();

    struct MoveOutcome {
        // False when the path is not a candidate of the player to move: nothing changed.
        bool played = false;
        // The players passed over because they could not move, in the order they were tried.
        std::vector<int> passedOver;
    };
    // Plays a candidate path of the player to move, keeps it in the history, passes the turn and tests for
    // a winner; once a colour has won, nothing more is played. The turn goes to the next player; when he
    // cannot move, back to the mover; when the mover cannot move either, on in turn order to the next
    // player who can; when nobody can, to nobody.
    MoveOutcome Play(std::string_view path);
    // Takes the last move back as the cancel button does: the turn goes to the player before the one to
    // move when he has a move on the restored board, else it stays; after a move that passed over its
    // mover (or left nobody able to move) it goes back to the mover. False when nothing was played.
    bool Undo();
    // Takes the last move back exactly: the position and the player to move as they were before it.
    bool TakeBack();
    // The paths played since the start or the last position set, oldest first.
    const std::vector<std::string>& History() const { return history_; }

    // True when no two planets share a point and every planet stands on a point of the board or off it.
    bool IsConsistent() const;

    const WarningSink& Sink() const { return board_.Sink(); }
    void SetSink(WarningSink sink) { board_.SetSink(std::move(sink)); }

private:
    // Tests reach the move search's lists through it (tests/support/test_access.h).
    friend struct TestAccess;

    MoveOutcome PassTurn(int mover);
    void UpdateWinner();
    int LastMover() const;

    Board board_;
    MoveSearch search_{board_};
    int current_ = 1;
    int winner_ = 0;
    // The colour whose planets' lists all hold the searches of the present position (0: none).
    int freshFor_ = 0;
    std::vector<std::string> history_;
    // The colour to move after each move of the history, for the cancel button's turn rule.
    std::vector<int> toMoveAfter_;
};

}  // namespace orbellis
