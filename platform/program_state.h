// SPDX-License-Identifier: GPL-3.0-or-later
// The values that the windows share, and nothing else. The rules never read them: a game carries
// its own player count.
#pragma once

#include <array>
#include <cstdint>

namespace orbellis {

// Set once by the language window; every picture and message follows it.
extern bool FrenchMode;
// The player count the game options window shows, and with which the board window starts its next game
// (2..4); 0 until that window sets it.
extern std::uint8_t PlayerCount;
// Milliseconds waited after each animation frame; the main menu sets it.
extern std::int32_t AnimationDelay;
// Who plays each colour (index 1..4) in the games the options window starts: 0 a person, 1..5 the computer at
// that level. Every colour is a person until the player chooses otherwise, for as long as the program runs.
extern std::array<int, 5> SeatLevels;

}  // namespace orbellis
