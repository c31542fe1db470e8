// SPDX-License-Identifier: GPL-3.0-or-later
// The three values that the whole program shares, and nothing else.
#pragma once

#include <cstdint>

namespace orbellis {

// Set once by the language window; every picture and message follows it.
extern bool FrenchMode;
// Number of players of the game being set up or played (2..4); 0 until a menu sets it.
extern std::uint8_t PlayerCount;
// Milliseconds waited after each animation frame; the main menu sets it.
extern std::int32_t AnimationDelay;

}  // namespace orbellis
