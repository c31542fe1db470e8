// SPDX-License-Identifier: GPL-3.0-or-later
// The start of a game: every playing colour on its starting border.
#pragma once

#include <functional>

#include "rules/board_model.h"

namespace orbellis {

// Starting point of planet a (1..7) of a colour: White top row, Black left column,
// Blue bottom row, Red right column.
Point StartingPoint(int colour, int a);

// Called after each planet is put on the board, so that a window can show it and wait.
using PlanetPlaced = std::function<void(int colour, int index)>;

// White then Black, then Blue and Red when they play; each planet on its starting point.
void PlaceStartingPlanets(Board& board, const PlanetPlaced& placed = {});

// The board is left: every planet of the game is taken off.
void ClearPlanets(Board& board);

}  // namespace orbellis
