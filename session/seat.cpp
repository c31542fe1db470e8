// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/seat.h"

#include <charconv>

#include "ai/computer_player.h"

namespace orbellis {

Seat Seat::Next() const {
    if (!IsComputer()) {
        return Computer(ai::kLowestLevel);
    }
    return level >= ai::kHighestLevel ? Person() : Computer(level + 1);
}

Seat Seat::Previous() const {
    if (!IsComputer()) {
        return Computer(ai::kHighestLevel);
    }
    return level <= ai::kLowestLevel ? Person() : Computer(level - 1);
}

std::string SeatText(const Seat& seat) {
    return seat.IsComputer() ? "computer " + std::to_string(seat.level) : std::string("person");
}

std::optional<Seat> ReadSeat(std::string_view text) {
    if (text == "person") {
        return Seat::Person();
    }
    constexpr std::string_view kComputer = "computer ";
    if (text.substr(0, kComputer.size()) != kComputer) {
        return std::nullopt;
    }
    const std::string_view number = text.substr(kComputer.size());
    int level = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), level);
    if (number.empty() || error != std::errc{} || end != number.data() + number.size() ||
        level < ai::kLowestLevel || level > ai::kHighestLevel) {
        return std::nullopt;
    }
    return Seat::Computer(level);
}

}  // namespace orbellis
