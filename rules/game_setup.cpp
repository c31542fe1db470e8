// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/game_setup.h"

namespace orbellis {

// Sets the starting borders through StartingPoint, one colour after another, and takes a game's
// planets off again when the board is left.
Point StartingPoint(int colour, int a) {
    switch (colour) {
        case kWhite:
            // The + 1 keeps the first corner free: White's planet 1 starts at row 1, column 2 and
            // Black's at row 2, column 1.
            return {1, a + 1};
        case kBlack:
            return {a + 1, 1};
        case kBlue:
            return {kBoardSize, a + 1};
        case kRed:
            return {a + 1, kBoardSize};
        default:
            return {};
    }
}

void PlaceStartingPlanets(Board& board, const PlanetPlaced& placed) {
    const int planets = board.PlanetsPerPlayer();
    const int colours = board.Players() >= 4 ? 4 : (board.Players() == 3 ? 3 : 2);
    for (int colour = 1; colour <= colours; ++colour) {
        for (int a = 1; a <= planets; ++a) {
            board.PutPlanet(colour, a, StartingPoint(colour, a));
            // Calling an empty std::function throws, so a missing callback is skipped.
            if (placed) {
                placed(colour, a);
            }
        }
    }
}

void ClearPlanets(Board& board) {
    const int planets = board.PlanetsPerPlayer();
    for (int colour = 1; colour <= board.Players() && colour <= kColourCount; ++colour) {
        for (int index = 1; index <= planets; ++index) {
            board.TakeOff(colour, index);
        }
    }
}

}  // namespace orbellis
