// SPDX-License-Identifier: GPL-3.0-or-later
// The board: points, directions, the player cycle, the planet records and the occupancy grid.
#pragma once

#include <array>
#include <optional>

#include "warnings.h"

namespace orbellis {

inline constexpr int kBoardSize = 8;
inline constexpr int kPointSpacing = 55;
inline constexpr int kColourCount = 4;
inline constexpr int kMaxPlanets = 7;
inline constexpr int kPointCircleCount = 64;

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

// A planet found on a point: (0, 0) when there is none.
struct PlanetRef {
    int colour = 0;
    int index = 0;
    friend bool operator==(const PlanetRef&, const PlanetRef&) = default;
    explicit operator bool() const { return colour != 0; }
};

// The four things the rules read of a planet control; the windows mirror them.
struct PlanetRecord {
    int Top = 0;
    int Left = 0;
    bool Visible = false;
    int Tag = 0;
};

// Where a board-point circle sits; the rules only need its position.
struct CircleRecord {
    int Top = 0;
    int Left = 0;
};

// Indexed 0..3: up, right, down, left, so that increasing indices turn clockwise.
inline constexpr std::array<Point, 4> DirectionTable{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

// Pixel mapping of the board panel: point p sits at pixel 55p - 35.
int PixelToPoint(int pixel);
int PointToPixel(int point);

// The demonstration draws its columns a few pixels further right; everything else uses shift 0.
struct PixelMapping {
    int columnShift = 0;
    int RowToTop(int row) const { return PointToPixel(row); }
    int TopToRow(int top) const { return PixelToPoint(top); }
    int ColToLeft(int col) const { return PointToPixel(col) + columnShift; }
    int LeftToCol(int left) const { return PixelToPoint(left - columnShift); }
};

int PlanetColourOf(int tag);
int PlanetIndexOf(int tag);
int PlanetTag(int colour, int index);

// 7 planets each with two players, 6 with three or four; a count outside 2..4 warns and gives 7.
int PlanetsPerPlayer(int players, const WarningSink& sink = {});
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

class Board {
public:
    // A board of no game yet has player count 0: it is empty and searches nothing.
    explicit Board(int players = 0, WarningSink sink = {}, PixelMapping mapping = {});

    // The number of players of the game on this board; only the colours 1..Players() take part.
    int Players() const { return players_; }
    void SetPlayers(int players) { players_ = players; }
    int PlanetsPerPlayer() const { return orbellis::PlanetsPerPlayer(players_, sink_); }
    int NextPlayer(int player) const { return orbellis::NextPlayer(player, players_); }
    int PreviousPlayer(int player) const { return orbellis::PreviousPlayer(player, players_); }

    // PlanetTable[colour 1..4][index 1..7]; row and column 0 are unused.
    PlanetRecord& Planet(int colour, int index) { return PlanetTable[colour][index]; }
    const PlanetRecord& Planet(int colour, int index) const { return PlanetTable[colour][index]; }
    Point PlanetPoint(int colour, int index) const;
    void PutPlanet(int colour, int index, Point point);

    void RebuildBoardGrid();
    // The empty board: the ring off the board, every point free. A new board starts so, before any
    // player count is known.
    void ClearBoardGrid();
    int Grid(Point p) const { return BoardGrid[p.row][p.col]; }
    // The visible playing planet on a point; the last one found wins.
    PlanetRef PlanetAt(Point point) const;
    // Index 1..64 of the point circle standing on a point, or nothing (with a warning).
    std::optional<int> PointCircleAt(Point point) const;

    const PixelMapping& Mapping() const { return mapping_; }
    const WarningSink& Sink() const { return sink_; }
    void SetSink(WarningSink sink) { sink_ = std::move(sink); }

    std::array<std::array<PlanetRecord, kMaxPlanets + 1>, kColourCount + 1> PlanetTable{};
    std::array<std::array<int, kBoardSize + 2>, kBoardSize + 2> BoardGrid{};
    std::array<CircleRecord, kPointCircleCount + 1> PointCircles{};

private:
    int players_ = 0;
    WarningSink sink_;
    PixelMapping mapping_;
};

}  // namespace orbellis
