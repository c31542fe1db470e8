// SPDX-License-Identifier: GPL-3.0-or-later
// The board: points, directions, the player cycle, where each planet stands and the occupancy grid.
// Everything here is in board points; how a window draws them is the window's business.
#pragma once

#include <array>
#include <optional>

#include "rules/warnings.h"

namespace orbellis {

inline constexpr int kBoardSize = 8;
inline constexpr int kColourCount = 4;
inline constexpr int kMaxPlanets = 7;

// ColourIndex values.
inline constexpr int kWhite = 1;
inline constexpr int kBlack = 2;
inline constexpr int kBlue = 3;
inline constexpr int kRed = 4;

// A board point: row 1 at the top, column 1 at the left. (0, 0) stands for "no point".
struct Point {
    int row = 0;
    int col = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

constexpr bool IsOnBoard(Point p) {
    return p.row >= 1 && p.row <= kBoardSize && p.col >= 1 && p.col <= kBoardSize;
}

// A planet found on a point: (0, 0) when there is none.
struct PlanetRef {
    int colour = 0;
    int index = 0;
    friend bool operator==(const PlanetRef&, const PlanetRef&) = default;
    explicit operator bool() const { return colour != 0; }
};

// Where every planet stands, [colour 1..4][number 1..7]; (0, 0) for a planet off the board. Row and
// column 0 of the table are unused.
using PlanetPoints = std::array<std::array<Point, kMaxPlanets + 1>, kColourCount + 1>;

// Indexed 0..3: up, right, down, left, so that increasing indices turn clockwise.
inline constexpr std::array<Point, 4> DirectionTable{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

// 7 planets each with two players, 6 with three or four; a count outside 2..4 warns and gives 7.
inline int PlanetsPerPlayer(int players, const WarningSink& sink = {}) {
    if (players == 2) {
        return 7;
    }
    if (players == 3 || players == 4) {
        return 6;
    }
    Warn(sink, "pb fonction nb pions");
    return 7;
}
// The player cycle of a game of `players` players.
int NextPlayer(int player, int players);
int PreviousPlayer(int player, int players);
int NextDirection(int direction);
int PreviousDirection(int direction);
// Direction d such that DirectionTable[d] leads from the centre to the point.
int DirectionFromCentre(Point point, Point centre, const WarningSink& sink);
// One quarter turn of `start` around `centre`: sense +1 clockwise on the screen, -1 counter-clockwise.
Point QuarterTurnPoint(Point start, Point centre, int sense);
// The point beyond `arrival` along the way the planet was travelling when it got there.
Point EjectionPoint(Point start, Point arrival, int sense);

// How far a point is from a colour's goal border: 0 on it. White goes down to the bottom row, Black right
// to the last column, Blue up to the top row, Red left to the first column.
constexpr int GoalDistance(int colour, Point p) {
    switch (colour) {
        case kWhite:
            return kBoardSize - p.row;
        case kBlack:
            return kBoardSize - p.col;
        case kBlue:
            return p.row - 1;
        default:
            return p.col - 1;
    }
}

// The colour that has all its planets on its goal border, the first in colour order, or 0. A colour with
// a planet off the board has not won.
inline int WinnerOf(const PlanetPoints& points, int players) {
    const int planets = PlanetsPerPlayer(players);
    for (int colour = 1; colour <= players && colour <= kColourCount; ++colour) {
        bool home = true;
        for (int index = 1; index <= planets && home; ++index) {
            const Point p = points[static_cast<std::size_t>(colour)][static_cast<std::size_t>(index)];
            home = IsOnBoard(p) && GoalDistance(colour, p) == 0;
        }
        if (home) {
            return colour;
        }
    }
    return 0;
}

// Who moves after `mover`: the next player when he can, else the mover again, else the others in turn
// order; 0 when nobody can. `canMove(player)` is asked in that order, and no further than the first yes.
template <typename CanMove>
int NextToMove(int mover, int players, CanMove&& canMove) {
    const int next = NextPlayer(mover, players);
    if (canMove(next)) {
        return next;
    }
    if (canMove(mover)) {
        return mover;
    }
    for (int player = NextPlayer(next, players); player != mover; player = NextPlayer(player, players)) {
        if (canMove(player)) {
            return player;
        }
    }
    return 0;
}

class Board {
public:
    // A board of no game yet has player count 0: it is empty and searches nothing.
    explicit Board(int players = 0, WarningSink sink = {});

    // The number of players of the game on this board; only the colours 1..Players() take part.
    int Players() const { return players_; }
    void SetPlayers(int players) { players_ = players; }
    int PlanetsPerPlayer() const { return orbellis::PlanetsPerPlayer(players_, sink_); }
    int NextPlayer(int player) const { return orbellis::NextPlayer(player, players_); }
    int PreviousPlayer(int player) const { return orbellis::PreviousPlayer(player, players_); }

    // Where a planet stands: (0, 0) when it is off the board.
    Point PlanetPoint(int colour, int index) const { return points_[colour][index]; }
    bool IsOnBoard(int colour, int index) const { return orbellis::IsOnBoard(points_[colour][index]); }
    const PlanetPoints& Points() const { return points_; }
    void PutPlanet(int colour, int index, Point point) { points_[colour][index] = point; }
    void TakeOff(int colour, int index) { points_[colour][index] = {}; }
    // Every planet of every colour off the board.
    void TakeAllOff() { points_ = {}; }

    // The grid the move search reads: -1 on the ring around the board, else the colour on the point (0
    // for none). Rebuilt from the planets on demand.
    void RebuildGrid();
    int Grid(Point p) const { return grid_[p.row][p.col]; }
    // The playing planet on a point; the last one found wins.
    PlanetRef PlanetAt(Point point) const;

    const WarningSink& Sink() const { return sink_; }
    void SetSink(WarningSink sink) { sink_ = std::move(sink); }

private:
    // The empty board: the ring off the board, every point free.
    void ClearGrid();

    PlanetPoints points_{};
    std::array<std::array<int, kBoardSize + 2>, kBoardSize + 2> grid_{};
    int players_ = 0;
    WarningSink sink_;
};

}  // namespace orbellis
