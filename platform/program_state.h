// SPDX-License-Identifier: GPL-3.0-or-later
// The three values that the windows share, and nothing else. The rules never read them: a game carries
// its own player count.
#pragma once

#include <cstdint>

namespace orbellis {

// Set once by the language window; every picture and message follows it.
extern bool FrenchMode;
// The player count the game options window shows, and with which the board window starts its next game
// (2..4); 0 until that window sets it.
extern std::uint8_t PlayerCount;
// Milliseconds waited after each animation frame; the main menu sets it.
extern std::int32_t AnimationDelay;

}  // namespace orbellis
