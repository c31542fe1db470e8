// SPDX-License-Identifier: GPL-3.0-or-later
// The position a computer player searches: where every planet stands, who is to move and a key for the
// position, changed in place by playing a candidate path and putting it back. Candidates come from the
// rules' own move search, so a path found here is exactly a path the game accepts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "rules/game.h"

namespace orbellis::ai {

// Two positions with the same planets of each colour on the same points and the same player to move
// share a key; which planet of a colour stands where does not change the game.
using PositionKey = std::uint64_t;

// What a candidate path changes: the mover goes from `from` to `arrival`, and the planet it hit (when it
// hit one) from `arrival` to `landing`. A planet that came home and hit itself is both.
struct PathEffect {
    PlanetRef mover;
    Point from;
    Point arrival;
    PlanetRef ejected;
    Point landing;
};

class SearchPosition {
public:
    explicit SearchPosition(const Position& position);
    SearchPosition(const SearchPosition&) = delete;
    SearchPosition& operator=(const SearchPosition&) = delete;

    int Players() const { return players_; }
    int PlanetsPerPlayer() const { return planets_; }
    // The colour to move, 0 when nobody can move.
    int ToMove() const { return toMove_; }
    void SetToMove(int colour) { toMove_ = colour; }

    // The key of the position, with the player to move as it stands or as given.
    PositionKey Key() const { return KeyWith(toMove_); }
    PositionKey KeyWith(int toMove) const;

    // The colour on a point (0 for an empty point, -1 off the board).
    int At(Point p) const { return cells_[static_cast<std::size_t>(p.row)][static_cast<std::size_t>(p.col)]; }
    // Where a planet stands: (0, 0) when it is not on the board.
    Point PlanetPoint(int colour, int index) const { return board_.PlanetPoint(colour, index); }
    // The points held by a colour, and by anyone: bit 8 × (row - 1) + (column - 1).
    std::uint64_t Held(int colour) const { return held_[static_cast<std::size_t>(colour)]; }
    std::uint64_t Occupied() const { return held_[0]; }

    // Every candidate path of the colour's planets, in planet order then list order, as the game lists
    // the moves of the player to move.
    void CandidatesOf(int colour, MovePathList& out);
    bool CanMove(int colour);

    // What a candidate path of this position changes.
    static PathEffect EffectOf(std::string_view path);
    void Apply(const PathEffect& effect);
    void Undo(const PathEffect& effect);

    // The colours whose evaluation may have changed since the last call: those whose planets moved, and
    // those with a planet beside a point that was left or taken.
    unsigned TakeChanged() {
        const unsigned changed = changed_;
        changed_ = 0;
        return changed;
    }

    // The colour that has won, by the game's own rule.
    int Winner() const { return WinnerOf(board_.Points(), players_); }
    // Who moves after `mover`, by the game's own turn rule; the moves of the player found are left in
    // `moves`.
    int NextToMove(int mover, MovePathList& moves);

private:
    void Lift(int colour, int index);
    void Put(int colour, int index, Point p);
    void MarkChanged(int colour, Point p);
    // Rebuilds the move search's grid if a planet moved since it was last built.
    void RefreshGrid();

    int players_;
    int planets_;
    int toMove_;
    Board board_;
    MoveSearch search_{board_};
    bool gridStale_ = true;
    unsigned changed_ = ~0u;
    PositionKey placementKey_ = 0;
    std::array<std::array<int, kBoardSize + 2>, kBoardSize + 2> cells_{};
    // held_[0] is every planet.
    std::array<std::uint64_t, kColourCount + 1> held_{};
};

inline std::uint64_t PointBit(Point p) {
    return std::uint64_t{1} << ((p.row - 1) * kBoardSize + (p.col - 1));
}

// The key of a position of the game, as SearchPosition::Key gives it for the same position.
PositionKey KeyOf(const Position& position);

}  // namespace orbellis::ai
