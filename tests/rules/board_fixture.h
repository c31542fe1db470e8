// SPDX-License-Identifier: GPL-3.0-or-later
// Positions drawn as eight strings of eight cells: "W1" for White planet 1, "B2" Black planet 2, "U3" Blue
// planet 3, "R4" Red planet 4, ".." an empty point. Every test that draws a board draws it so, and the
// board as the rules see it is drawn back the same way, planet numbers included.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "rules/board_model.h"
#include "rules/game.h"
#include "rules/position.h"

namespace orbellis::fixture {

using Rows = std::array<std::string_view, kBoardSize>;

inline constexpr std::string_view kColourLetters = "WBUR";

// The drawn position, or a failed test naming what is wrong with the drawing.
inline Position Drawn(const Rows& rows, int players = 2, int toMove = 1) {
    Position position{players, toMove, {}};
    for (int row = 1; row <= kBoardSize; ++row) {
        std::istringstream cells{std::string(rows[static_cast<std::size_t>(row - 1)])};
        std::string cell;
        for (int col = 1; col <= kBoardSize; ++col) {
            if (!(cells >> cell)) {
                ADD_FAILURE() << "row " << row << " has fewer than 8 cells";
                return position;
            }
            if (cell == "..") {
                continue;
            }
            const std::size_t letter = kColourLetters.find(cell[0]);
            if (cell.size() != 2 || letter == std::string_view::npos || cell[1] < '1' || cell[1] > '7') {
                ADD_FAILURE() << "row " << row << ": '" << cell << "' is not a planet";
                return position;
            }
            position.planets.push_back({static_cast<int>(letter) + 1, cell[1] - '0', {row, col}});
        }
    }
    std::sort(position.planets.begin(), position.planets.end(), [](const auto& a, const auto& b) {
        return std::pair(a.colour, a.index) < std::pair(b.colour, b.index);
    });
    const std::string error = PositionError(position);
    EXPECT_TRUE(error.empty()) << error;
    return position;
}

// A board of `players` players holding the drawn planets and no other.
inline void DrawPosition(Board& board, const Rows& rows, int players = 2) {
    PlacePosition(board, Drawn(rows, players));
}

// A game in the drawn position with `toMove` to move and nothing played.
inline void DrawPosition(Game& game, const Rows& rows, int players = 2, int toMove = 1) {
    const std::string error = game.SetPosition(Drawn(rows, players, toMove));
    EXPECT_TRUE(error.empty()) << error;
}

// The position as the rules see it, drawn the same way.
inline std::vector<std::string> DrawnPosition(const Board& board) {
    std::vector<std::vector<std::string>> cells(kBoardSize, std::vector<std::string>(kBoardSize, ".."));
    for (const PlacedPlanet& planet : PositionOf(board, 0).planets) {
        std::string& cell = cells[static_cast<std::size_t>(planet.point.row - 1)]
                                 [static_cast<std::size_t>(planet.point.col - 1)];
        cell[0] = kColourLetters[static_cast<std::size_t>(planet.colour - 1)];
        cell[1] = static_cast<char>('0' + planet.index);
    }
    std::vector<std::string> rows;
    for (const auto& row : cells) {
        std::string line;
        for (const std::string& cell : row) {
            if (!line.empty()) {
                line += ' ';
            }
            line += cell;
        }
        rows.push_back(line);
    }
    return rows;
}

inline std::vector<std::string> Lines(const Rows& rows) {
    return {rows.begin(), rows.end()};
}

// Collects the warning texts that the rules report.
struct WarningLog {
    std::vector<std::string> texts;
    WarningSink Sink() {
        return [this](const std::string& text) { texts.push_back(text); };
    }
};

inline constexpr Rows kEmptyBoard{".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
                                  ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
                                  ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
                                  ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."};

// The start position of two players, drawn.
inline constexpr Rows kTwoPlayerStart{".. W1 W2 W3 W4 W5 W6 W7", "B1 .. .. .. .. .. .. ..",
                                      "B2 .. .. .. .. .. .. ..", "B3 .. .. .. .. .. .. ..",
                                      "B4 .. .. .. .. .. .. ..", "B5 .. .. .. .. .. .. ..",
                                      "B6 .. .. .. .. .. .. ..", "B7 .. .. .. .. .. .. .."};

// White to move, with 12 moves: a quarter turn of the planet on (7, 6) around (8, 6) ends on (8, 5) and wins.
inline constexpr Rows kWhiteWinsInOne{
    ".. .. .. .. .. .. .. ..",  //
    ".. .. .. .. .. .. .. B1",  //
    ".. .. .. .. .. .. .. B2",  //
    ".. .. .. .. .. .. .. B3",  //
    ".. .. .. .. .. .. .. ..",  //
    "B4 .. .. .. .. .. .. B5",  //
    ".. B6 .. .. .. W1 .. B7",  //
    "W2 .. W3 W4 .. W5 W6 W7",  //
};

}  // namespace orbellis::fixture
