// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/board_model.h"

#include <string>

namespace orbellis {

// Steps round the players and directions, works out quarter turns and records where planets stand.
// The planet points are the master record and the grid is derived from them, so it is stale after
// a move until RebuildGrid runs. PlanetAt reads the points and needs no rebuild.
int NextPlayer(int player, int players) {
    return player == players ? 1 : player + 1;
}

int PreviousPlayer(int player, int players) {
    return player == 1 ? players : player - 1;
}

int NextDirection(int direction) {
    return direction == 3 ? 0 : direction + 1;
}

int PreviousDirection(int direction) {
    return direction == 0 ? 3 : direction - 1;
}

// Tries directions 3, 0, 1, 2 in turn. An offset that is not a single straight step never matches:
// after 20 tries it warns and returns 2, where 19 advances from 3 end.
int DirectionFromCentre(Point point, Point centre, const WarningSink& sink) {
    const Point offset{point.row - centre.row, point.col - centre.col};
    constexpr int kMaxTries = 20;
    int direction = 3;
    for (int tries = 1; tries <= kMaxTries; ++tries) {
        if (DirectionTable[direction] == offset) {
            return direction;
        }
        if (tries < kMaxTries) {
            direction = NextDirection(direction);
        }
    }
    Warn(sink, "pb fonction horaire" + std::to_string(kMaxTries));
    return direction;
}

// Around (4, 4) with sense 1, (3, 4) goes to (4, 5).
Point QuarterTurnPoint(Point start, Point centre, int sense) {
    return {centre.row + sense * (start.col - centre.col), centre.col - sense * (start.row - centre.row)};
}

// From (3, 4) to (4, 5) with sense 1, a is 4 / 4 = 1 and b is 0, giving (5, 5).
Point EjectionPoint(Point start, Point arrival, int sense) {
    const int dr = arrival.row - start.row;
    const int dc = arrival.col - start.col;
    // Both quotients are whole for a quarter-turn step; the division stays exact.
    const int a = ((dr + dc) * (sense + 1) + (dr - dc) * (1 - sense)) / 4;
    const int b = ((dc - dr) * (sense + 1) + (dc + dr) * (1 - sense)) / 4;
    return {arrival.row + a, arrival.col + b};
}

Board::Board(int players, WarningSink sink) : players_(players), sink_(std::move(sink)) {
    ClearGrid();
}

void Board::ClearGrid() {
    for (int row = 0; row <= kBoardSize + 1; ++row) {
        for (int col = 0; col <= kBoardSize + 1; ++col) {
            // The ring lets a search step one point off the board and read -1 while still inside
            // the array.
            const bool ring = row == 0 || col == 0 || row == kBoardSize + 1 || col == kBoardSize + 1;
            grid_[row][col] = ring ? -1 : 0;
        }
    }
}

void Board::RebuildGrid() {
    ClearGrid();
    const int planets = PlanetsPerPlayer();
    for (int colour = 1; colour <= players_ && colour <= kColourCount; ++colour) {
        for (int index = 1; index <= planets; ++index) {
            const Point p = points_[colour][index];
            if (orbellis::IsOnBoard(p)) {
                grid_[p.row][p.col] = colour;
            }
        }
    }
}

PlanetRef Board::PlanetAt(Point point) const {
    PlanetRef found;
    // Planets off the board are kept at (0, 0), so without this test that point would find one.
    if (!orbellis::IsOnBoard(point)) {
        return found;
    }
    const int planets = PlanetsPerPlayer();
    for (int colour = 1; colour <= players_ && colour <= kColourCount; ++colour) {
        for (int index = 1; index <= planets; ++index) {
            if (points_[colour][index] == point) {
                found = {colour, index};
            }
        }
    }
    return found;
}

}  // namespace orbellis
