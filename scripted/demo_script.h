// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration game: 55 moves between White and Black, each a MovePath, ending with every
// White planet on row 8.
#pragma once

#include <string_view>

namespace orbellis {

inline constexpr int kDemoMoveCount = 55;

// DemoScript entry k (1..55); every other entry is empty, which is how the end of the game is seen.
std::string_view DemoScriptEntry(int k);

}  // namespace orbellis
