// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_state.h"

namespace orbellis {

// Defines the windows' shared values once, all starting false or zero.
bool FrenchMode = false;
std::uint8_t PlayerCount = 0;
std::int32_t AnimationDelay = 0;
std::array<int, 5> SeatLevels{};

}  // namespace orbellis
