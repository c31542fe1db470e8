// SPDX-License-Identifier: GPL-3.0-or-later
// The choices the windows share: one object, owned by the program and reached through the window system.
// The rules never read them; a game carries its own player count and seats. Some are kept between runs
// (see SettingsFile).
#pragma once

#include <array>
#include <string>

#include "rules/board_model.h"
#include "session/seat.h"

namespace orbellis {

struct Settings {
    // Set by the language window (and remembered); every picture and message follows it.
    bool french = false;
    // The player count the game options window shows and starts its next game with (2..4); 0 until that
    // window sets it.
    int playerCount = 0;
    // Milliseconds waited after each animation frame; the main menu sets it.
    int animationDelayMs = 0;
    // Who plays each colour in the games the options window starts, White first (remembered).
    std::array<Seat, kColourCount> seats{};
    // F11 has put the game in a framed window of one page's size rather than full screen (remembered).
    bool framed = false;
    // The player's own account for games across machines, "alice@example.org", and where its server listens
    // when the domain does not say ("HOST[:PORT]", usually empty); both remembered. Its password never
    // comes here: the desktop's secret store keeps it.
    std::string accountAddress;
    std::string accountServer;

    const Seat& SeatOf(int colour) const { return seats[static_cast<std::size_t>(colour - 1)]; }
    Seat& SeatOf(int colour) { return seats[static_cast<std::size_t>(colour - 1)]; }
};

}  // namespace orbellis
