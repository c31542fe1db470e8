// SPDX-License-Identifier: GPL-3.0-or-later
// Positions drawn as eight strings: a colour digit for a planet, '.' for an empty point.
// The planets of each colour are numbered in reading order (left to right, top to bottom).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "board_model.h"
#include "program_state.h"

namespace orbellis::fixture {

using Rows = std::array<std::string_view, kBoardSize>;

// Every planet off the board, then the drawn ones visible on their points.
inline void DrawPosition(Board& board, const Rows& rows) {
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            board.Planet(colour, index).Visible = false;
            board.Planet(colour, index).Top = 0;
            board.Planet(colour, index).Left = 0;
        }
    }
    std::array<int, kColourCount + 1> count{};
    for (int row = 1; row <= kBoardSize; ++row) {
        ASSERT_EQ(rows[row - 1].size(), static_cast<std::size_t>(kBoardSize)) << "row " << row;
        for (int col = 1; col <= kBoardSize; ++col) {
            const char c = rows[row - 1][col - 1];
            if (c == '.') {
                continue;
            }
            ASSERT_TRUE(c >= '1' && c <= '4') << "row " << row << " column " << col;
            const int colour = c - '0';
            const int index = ++count[colour];
            ASSERT_LE(index, kMaxPlanets) << "too many planets of colour " << colour;
            board.PutPlanet(colour, index, {row, col});
            board.Planet(colour, index).Visible = true;
        }
    }
}

// The position as the rules see it (BoardGrid), drawn the same way.
inline std::vector<std::string> DrawnPosition(Board& board) {
    board.RebuildBoardGrid();
    std::vector<std::string> rows;
    for (int row = 1; row <= kBoardSize; ++row) {
        std::string line;
        for (int col = 1; col <= kBoardSize; ++col) {
            const int cell = board.Grid({row, col});
            line += cell == 0 ? '.' : static_cast<char>('0' + cell);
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

inline constexpr Rows kEmptyBoard{"........", "........", "........", "........",
                                  "........", "........", "........", "........"};

}  // namespace orbellis::fixture

namespace orbellis::fixture {

// Reading order does not always give the numbering a case is written with; this renumbers two planets.
inline void SwapPlanets(Board& board, int colour, int a, int b) {
    std::swap(board.Planet(colour, a).Top, board.Planet(colour, b).Top);
    std::swap(board.Planet(colour, a).Left, board.Planet(colour, b).Left);
    std::swap(board.Planet(colour, a).Visible, board.Planet(colour, b).Visible);
}

// The start position of two players, drawn.
inline constexpr Rows kTwoPlayerStart{".1111111", "2.......", "2.......", "2.......",
                                      "2.......", "2.......", "2.......", "2......."};

}  // namespace orbellis::fixture
