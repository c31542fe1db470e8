// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_model.h"

#include <string>

namespace orbellis {

int PixelToPoint(int pixel) {
    return (pixel + 90) / kPointSpacing - 1;
}

int PointToPixel(int point) {
    return point * kPointSpacing - 35;
}

int PlanetColourOf(int tag) {
    return tag / 7;
}

int PlanetIndexOf(int tag) {
    return tag % 7 + 1;
}

int PlanetTag(int colour, int index) {
    return 7 * colour + (index - 1);
}

int PlanetsPerPlayer(int players, const WarningSink& sink) {
    switch (players) {
        case 2:
            return 7;
        case 3:
        case 4:
            return 6;
        default:
            Warn(sink, "pb fonction nb pions");
            return 7;
    }
}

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

Point QuarterTurnPoint(Point start, Point centre, int sense) {
    return {centre.row + sense * (start.col - centre.col), centre.col - sense * (start.row - centre.row)};
}

Point EjectionPoint(Point start, Point arrival, int sense) {
    const int dr = arrival.row - start.row;
    const int dc = arrival.col - start.col;
    // Both quotients are whole for a quarter-turn step; the division stays exact.
    const int a = ((dr + dc) * (sense + 1) + (dr - dc) * (1 - sense)) / 4;
    const int b = ((dc - dr) * (sense + 1) + (dc + dr) * (1 - sense)) / 4;
    return {arrival.row + a, arrival.col + b};
}

Board::Board(int players, WarningSink sink, PixelMapping mapping)
    : players_(players), sink_(std::move(sink)), mapping_(mapping) {
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            PlanetTable[colour][index].Tag = PlanetTag(colour, index);
        }
    }
    ClearBoardGrid();
}

Point Board::PlanetPoint(int colour, int index) const {
    const PlanetRecord& planet = Planet(colour, index);
    return {mapping_.TopToRow(planet.Top), mapping_.LeftToCol(planet.Left)};
}

void Board::PutPlanet(int colour, int index, Point point) {
    PlanetRecord& planet = Planet(colour, index);
    planet.Top = mapping_.RowToTop(point.row);
    planet.Left = mapping_.ColToLeft(point.col);
}

void Board::ClearBoardGrid() {
    for (int row = 0; row <= kBoardSize + 1; ++row) {
        for (int col = 0; col <= kBoardSize + 1; ++col) {
            const bool ring = row == 0 || col == 0 || row == kBoardSize + 1 || col == kBoardSize + 1;
            BoardGrid[row][col] = ring ? -1 : 0;
        }
    }
}

void Board::RebuildBoardGrid() {
    ClearBoardGrid();
    const int planets = PlanetsPerPlayer();
    for (int colour = 1; colour <= players_ && colour <= kColourCount; ++colour) {
        for (int index = 1; index <= planets; ++index) {
            if (!Planet(colour, index).Visible) {
                continue;
            }
            const Point p = PlanetPoint(colour, index);
            // A planet drawn off the board would fall outside the grid; it occupies no point.
            if (p.row >= 1 && p.row <= kBoardSize && p.col >= 1 && p.col <= kBoardSize) {
                BoardGrid[p.row][p.col] = colour;
            }
        }
    }
}

PlanetRef Board::PlanetAt(Point point) const {
    PlanetRef found;
    const int planets = PlanetsPerPlayer();
    for (int colour = 1; colour <= players_ && colour <= kColourCount; ++colour) {
        for (int index = 1; index <= planets; ++index) {
            if (Planet(colour, index).Visible && PlanetPoint(colour, index) == point) {
                found = {colour, index};
            }
        }
    }
    return found;
}

std::optional<int> Board::PointCircleAt(Point point) const {
    std::optional<int> found;
    for (int k = 1; k <= kPointCircleCount; ++k) {
        const CircleRecord& circle = PointCircles[k];
        if (Point{mapping_.TopToRow(circle.Top), mapping_.LeftToCol(circle.Left)} == point) {
            found = k;
        }
    }
    if (!found) {
        Warn(sink_, "pb trouve case");
    }
    return found;
}

}  // namespace orbellis
