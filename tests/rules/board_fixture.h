// SPDX-License-Identifier: GPL-3.0-or-later
// Positions drawn as eight strings: a colour digit for a planet, '.' for an empty point. The planets of
// each colour are numbered in reading order (left to right, top to bottom). A drawing is read by the
// rules' own reader of drawn boards, into the same position the position text describes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board_model.h"
#include "game.h"
#include "position.h"

namespace orbellis::fixture {

using Rows = DrawnRows;

// The drawn position, or a failed test naming what is wrong with the drawing.
inline Position Drawn(const Rows& rows, int players = 2, int toMove = 1) {
    const PositionReading reading = PositionFromDrawing(players, toMove, rows);
    EXPECT_TRUE(reading.position.has_value()) << reading.error;
    return reading.position.value_or(Position{players, toMove, {}});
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
    return DrawBoard(board);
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

inline constexpr Rows kEmptyBoard{"........", "........", "........", "........",
                                  "........", "........", "........", "........"};

// Reading order does not always give the numbering a case is written with; this renumbers two planets.
inline void SwapPlanets(Board& board, int colour, int a, int b) {
    const Point pointA = board.PlanetPoint(colour, a);
    board.PutPlanet(colour, a, board.PlanetPoint(colour, b));
    board.PutPlanet(colour, b, pointA);
}

// The start position of two players, drawn.
inline constexpr Rows kTwoPlayerStart{".1111111", "2.......", "2.......", "2.......",
                                      "2.......", "2.......", "2.......", "2......."};

}  // namespace orbellis::fixture
