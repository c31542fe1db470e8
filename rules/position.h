// SPDX-License-Identifier: GPL-3.0-or-later
// A position of the game as one line of text, and as a board drawn in eight rows.
//
// The line is the player count, the player to move (0 when nobody can move any more), then every planet on
// the board as its colour digit, its number, '@', its row and its column, in colour order and then number
// order, all separated by single blanks. The start of a two-player game:
//   2 1 11@12 12@13 13@14 14@15 15@16 16@17 17@18 21@21 22@31 23@41 24@51 25@61 26@71 27@81
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/board_model.h"

namespace orbellis {

struct PlacedPlanet {
    int colour = 0;
    int index = 0;
    Point point;
    friend bool operator==(const PlacedPlanet&, const PlacedPlanet&) = default;
};

struct Position {
    int players = 2;
    // The colour to move, or 0 when nobody can move any more.
    int toMove = 1;
    // The planets on the board, in colour order and then number order.
    std::vector<PlacedPlanet> planets;
    friend bool operator==(const Position&, const Position&) = default;
};

// A position read from text, or the reason it was refused.
struct PositionReading {
    std::optional<Position> position;
    std::string error;
};

// The words of a line: the runs of characters between blanks, tabs, carriage returns and line feeds.
std::vector<std::string_view> SplitWords(std::string_view text);

std::string WritePosition(const Position& position);
// Refuses anything that is not a position a game can hold, with the reason: a count outside 2..4, a colour
// that does not play, a planet number beyond the colour's planets, a point off the board, a planet listed
// twice, two planets on one point, or planets out of order (so that every text read writes back the same).
PositionReading ReadPosition(std::string_view text);
// Why a position cannot be held (the reasons ReadPosition gives), or nothing when it can.
std::string PositionError(const Position& position);

// The playing planets on a board drawn as eight rows of eight cells, top row first: '.' for an empty point,
// a colour digit for a planet (what the rules see, planet numbers aside).
std::vector<std::string> DrawBoard(const Board& board);

// The planets of a board as a position with `toMove` to move.
Position PositionOf(const Board& board, int toMove);
// Sets the board's player count and puts every planet of the position on its point; every other planet is
// taken off the board (and off every point, so that nothing finds it where it stood).
void PlacePosition(Board& board, const Position& position);

}  // namespace orbellis
