// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/game.h"

#include <algorithm>
#include <cassert>
#include <optional>
#include <utility>

namespace orbellis {

namespace {

// Keeps one game's board, turn, winner and history in step. A path given to Play is matched
// against the searched candidates; then only its first and last steps are read to put down the
// mover and any planet it hit. Searching is the costly part, so freshFor_ tells whose candidate
// lists still match the board, and whatever moves a planet must reset it. Passing the turn
// searches the next player's planets, and the legal-move queries reuse those lists. history_ and
// toMoveAfter_ grow and shrink together, because the two ways of taking a move back pop both.
bool NamesAPlanet(int colour, int index) {
    return colour >= 1 && colour <= kColourCount && index >= 1 && index <= kMaxPlanets;
}

// The first and last steps of a path, when the path is whole steps naming planets of the table.
std::optional<std::pair<MoveStep, MoveStep>> PathEnds(std::string_view path, const WarningSink& sink) {
    if (path.empty() || path.size() % kStepTextLength != 0) {
        Warn(sink, "pb longueur chaine-> arrivee");
        return std::nullopt;
    }
    // The first step holds the starting point, the last one the arrival and any hit planet; the
    // steps between do not change where planets end. A path of 27 characters is read at 0 to 8 and
    // 18 to 26.
    const auto first = FirstStep(path, sink);
    const auto last = LastStep(path, sink);
    // A digit can be as high as 9, so colours and numbers are checked before they reach the board.
    // The hit planet is checked only when there is one, since a plain move carries 0 and 0 there.
    if (!first || !last || !NamesAPlanet(first->MoverColour, first->MoverIndex) ||
        !NamesAPlanet(last->MoverColour, last->MoverIndex) ||
        (last->Ejects() && !NamesAPlanet(last->EjectedColour, last->EjectedIndex))) {
        return std::nullopt;
    }
    return std::pair(*first, *last);
}

// True for an empty text as well, which is why IsLegal tests for emptiness itself.
bool IsDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool ApplyMovePath(Board& board, std::string_view path) {
    const auto ends = PathEnds(path, board.Sink());
    if (!ends) {
        return false;
    }
    const auto& [first, last] = *ends;
    // The mover takes the hit point first: a mover that came home and hit itself goes on to the landing
    // point.
    board.PutPlanet(first.MoverColour, first.MoverIndex, StepArrival(last));
    if (last.Ejects()) {
        board.PutPlanet(last.EjectedColour, last.EjectedIndex, StepLanding(last));
    }
    return true;
}

bool RestoreFromPath(Board& board, std::string_view path) {
    const auto ends = PathEnds(path, board.Sink());
    if (!ends) {
        return false;
    }
    const auto& [first, last] = *ends;
    // The hit planet takes the mover's place before the mover leaves it.
    if (last.Ejects()) {
        // The mover's point is read from the board, not from the path, so this holds only for the
        // latest move, while the mover still stands where the hit planet was. A mover that hit
        // itself is put on its own point here, then sent to its start below.
        board.PutPlanet(last.EjectedColour, last.EjectedIndex,
                        board.PlanetPoint(last.MoverColour, last.MoverIndex));
    }
    board.PutPlanet(first.MoverColour, first.MoverIndex, first.Start());
    return true;
}

Game::Game(WarningSink sink) : board_(0, std::move(sink)) {}

// The candidate lists are a cache of searches: a copy starts without them.
Game::Game(const Game& other)
    : board_(other.board_),
      current_(other.current_),
      winner_(other.winner_),
      freshFor_(0),
      history_(other.history_),
      toMoveAfter_(other.toMoveAfter_) {}

Game::Game(const Game& other, WarningSink sink) : Game(other) {
    board_.SetSink(std::move(sink));
}

Game& Game::operator=(const Game& other) {
    if (this != &other) {
        board_ = other.board_;
        // A search keeps a pointer to its board, so copying the other game's search would tie this
        // one to the wrong board.
        search_ = MoveSearch(board_);
        current_ = other.current_;
        winner_ = other.winner_;
        freshFor_ = 0;
        history_ = other.history_;
        toMoveAfter_ = other.toMoveAfter_;
    }
    return *this;
}

void Game::Start(int players, const PlanetPlaced& placed) {
    Position empty;
    empty.players = players;
    PlacePosition(board_, empty);
    freshFor_ = 0;
    current_ = 1;
    winner_ = 0;
    history_.clear();
    toMoveAfter_.clear();
    // Comes last because the callback runs during placement and may look at the game: it then
    // finds the turn, winner and history already reset.
    PlaceStartingPlanets(board_, placed);
}

std::string Game::SetPosition(const Position& position) {
    std::string error = PositionError(position);
    if (!error.empty()) {
        return error;
    }
    PlacePosition(board_, position);
    freshFor_ = 0;
    history_.clear();
    toMoveAfter_.clear();
    // Must come before the choice of player: in a position already won, the colour given keeps the
    // turn and nothing is searched.
    UpdateWinner();
    // A position given, like a move played, never leaves the turn with a colour that cannot move: it passes
    // on in turn order to the first that can, and to nobody when none can.
    current_ = position.toMove;
    if (winner_ == 0) {
        current_ = 0;
        // "Nobody to move" (0) is only believed when nobody can.
        const int first = position.toMove >= 1 ? position.toMove : 1;
        // Tries as many players as the game has, then gives up with current_ still 0. Stopping at
        // the first who can move leaves that colour's lists fresh for the queries that follow.
        for (int k = 0, player = first; k < board_.Players(); ++k, player = board_.NextPlayer(player)) {
            if (!CannotMove(player)) {
                current_ = player;
                break;
            }
        }
    }
    return {};
}

const MovePathList& Game::ComputeMoves(int colour, int index) {
    search_.ComputeMoves(colour, index);
    return search_.Moves(colour, index);
}

bool Game::CannotMove(int colour) {
    freshFor_ = colour;
    std::size_t total = 0;
    const int planets = board_.PlanetsPerPlayer();
    for (int index = 1; index <= planets; ++index) {
        // A planet off the board has no move, wherever its record was left.
        if (board_.IsOnBoard(colour, index)) {
            // No early exit once a move is found: freshFor_ promises that the lists of all the
            // colour's planets are current, not just the first ones.
            total += ComputeMoves(colour, index).size();
        } else {
            search_.ClearMoves(colour, index);
        }
    }
    return total == 0;
}

MovePathList Game::LegalMoves() {
    MovePathList moves;
    if (current_ < 1 || current_ > board_.Players() || winner_ != 0) {
        return moves;
    }
    // Passing the turn has just searched every planet of the player to move.
    const bool fresh = freshFor_ == current_;
    const int planets = board_.PlanetsPerPlayer();
    for (int index = 1; index <= planets; ++index) {
        if (board_.IsOnBoard(current_, index)) {
            // Without fresh lists, as after Start or TakeBack, each planet is searched here.
            // freshFor_ is not set, so the next query searches again.
            const MovePathList& paths = fresh ? Moves(current_, index) : ComputeMoves(current_, index);
            moves.insert(moves.end(), paths.begin(), paths.end());
        }
    }
    return moves;
}

std::size_t Game::LegalMoveCount() {
    if (current_ < 1 || current_ > board_.Players() || winner_ != 0) {
        return 0;
    }
    const bool fresh = freshFor_ == current_;
    const int planets = board_.PlanetsPerPlayer();
    std::size_t count = 0;
    for (int index = 1; index <= planets; ++index) {
        if (board_.IsOnBoard(current_, index)) {
            count += (fresh ? Moves(current_, index) : ComputeMoves(current_, index)).size();
        }
    }
    return count;
}

bool Game::IsLegal(std::string_view path) {
    // A won game is over, however it came to be: no move is played after the winning one.
    if (winner_ != 0 || path.empty() || path.size() % kStepTextLength != 0 || !IsDigits(path)) {
        return false;
    }
    // The tests above leave only whole steps of digits, so FirstStep has a value to dereference.
    const MoveStep first = *FirstStep(path, {});
    // The test for 0 is needed because a path whose colour digit is 0 would otherwise match
    // current_ when nobody can move.
    if (current_ == 0 || first.MoverColour != current_ || first.MoverIndex < 1 ||
        first.MoverIndex > board_.PlanetsPerPlayer() || !board_.IsOnBoard(current_, first.MoverIndex)) {
        return false;
    }
    const MovePathList& paths =
        freshFor_ == current_ ? Moves(current_, first.MoverIndex) : ComputeMoves(current_, first.MoverIndex);
    // The whole text must match: another route to the same point is refused if the search did not
    // list it.
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

bool Game::CheckVictory() {
    UpdateWinner();
    return winner_ != 0;
}

void Game::UpdateWinner() {
    // Worked out afresh from the planets each time, so taking back a winning move clears the
    // winner.
    winner_ = WinnerOf(board_.Points(), board_.Players());
}

Game::MoveOutcome Game::Play(std::string_view path) {
    if (!IsLegal(path)) {
        return {};
    }
    const int mover = current_;
    ApplyMovePath(board_, path);
    // The lists still describe the board before the move, so they are dropped before anyone asks
    // for them.
    freshFor_ = 0;
    assert(IsConsistent());
    history_.emplace_back(path);
    MoveOutcome outcome = PassTurn(mover);
    // Recorded after PassTurn, which has just set current_; Undo needs this value to tell how the
    // turn went on.
    toMoveAfter_.push_back(current_);
    UpdateWinner();
    return outcome;
}

Game::MoveOutcome Game::PassTurn(int mover) {
    MoveOutcome outcome;
    outcome.played = true;
    // The callback both answers whether a player can move and notes those who cannot. For a player
    // who can, CannotMove leaves the lists filled and freshFor_ set.
    current_ = NextToMove(mover, board_.Players(), [&](int player) {
        if (!CannotMove(player)) {
            return true;
        }
        outcome.passedOver.push_back(player);
        return false;
    });
    return outcome;
}

int Game::LastMover() const {
    // back() needs a history that is not empty; both callers test that first.
    const auto first = FirstStep(history_.back(), {});
    return first ? first->MoverColour : 0;
}

bool Game::Undo() {
    if (history_.empty()) {
        return false;
    }
    const int mover = LastMover();
    const int toMoveAfter = toMoveAfter_.back();
    RestoreFromPath(board_, history_.back());
    freshFor_ = 0;
    history_.pop_back();
    toMoveAfter_.pop_back();
    assert(IsConsistent());
    if (toMoveAfter == mover || toMoveAfter == board_.NextPlayer(mover)) {
        // If the turn had stayed with the mover, this is the player before the mover, so the turn
        // need not return to the colour whose move is undone. TakeBack differs there.
        const int previous = board_.PreviousPlayer(toMoveAfter);
        // When the previous player cannot move, freshFor_ names him and not current_, so the next
        // query searches again.
        current_ = CannotMove(previous) ? toMoveAfter : previous;
    } else {
        current_ = mover;
    }
    UpdateWinner();
    return true;
}

bool Game::TakeBack() {
    if (history_.empty()) {
        return false;
    }
    // Play accepts only paths of the player to move, so the mover is the one who had the turn.
    // Read before the history is popped.
    current_ = LastMover();
    RestoreFromPath(board_, history_.back());
    freshFor_ = 0;
    history_.pop_back();
    toMoveAfter_.pop_back();
    assert(IsConsistent());
    UpdateWinner();
    return true;
}

bool Game::IsConsistent() const {
    bool seen[kBoardSize + 1][kBoardSize + 1] = {};
    const int planets = PlanetsPerPlayer(board_.Players());
    for (int colour = 1; colour <= board_.Players() && colour <= kColourCount; ++colour) {
        for (int index = 1; index <= planets; ++index) {
            const Point p = board_.PlanetPoint(colour, index);
            // Point{} marks a planet off the board, and several planets may share it.
            if (p == Point{}) {
                continue;
            }
            // The range test comes first because it guards the index into seen.
            if (!IsOnBoard(p) || seen[p.row][p.col]) {
                return false;
            }
            seen[p.row][p.col] = true;
        }
    }
    return true;
}

}  // namespace orbellis
