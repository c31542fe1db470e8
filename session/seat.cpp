// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/seat.h"

#include <charconv>

#include "ai/computer_player.h"

namespace orbellis {

Seat Seat::Next() const {
    switch (kind) {
    case Kind::Person:
        return Computer(ai::kLowestLevel);
    case Kind::Computer:
        return level >= ai::kHighestLevel ? Remote(address) : Computer(level + 1);
    case Kind::Remote:
        break;
    }
    return Person();
}

Seat Seat::Previous() const {
    switch (kind) {
    case Kind::Person:
        return Remote(address);
    case Kind::Computer:
        return level <= ai::kLowestLevel ? Person() : Computer(level - 1);
    case Kind::Remote:
        break;
    }
    return Computer(ai::kHighestLevel);
}

std::string SeatText(const Seat& seat) {
    switch (seat.kind) {
    case Seat::Kind::Computer:
        return "computer " + std::to_string(seat.level);
    case Seat::Kind::Remote:
        return seat.address.empty() ? std::string("remote") : "remote " + seat.address;
    case Seat::Kind::Person:
        break;
    }
    return "person";
}

std::optional<Seat> ReadSeat(std::string_view text) {
    if (text == "person") {
        return Seat::Person();
    }
    if (text == "remote") {
        return Seat::Remote({});
    }
    constexpr std::string_view kRemote = "remote ";
    if (text.substr(0, kRemote.size()) == kRemote) {
        const std::string_view address = text.substr(kRemote.size());
        return IsAccountAddress(address) ? std::optional<Seat>(Seat::Remote(std::string(address))) : std::nullopt;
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

bool IsAccountAddress(std::string_view address) {
    if (address.empty() || address.size() > 300) {
        return false;
    }
    for (const unsigned char c : address) {
        if (c <= ' ' || c == 0x7f || c == ',' || c == '/' || c == '<' || c == '>' || c == '"' || c == '\'' ||
            c == '&' || c == '\\') {
            return false;
        }
    }
    const auto at = address.find('@');
    return at != std::string_view::npos && at > 0 && at + 1 < address.size() &&
           address.find('@', at + 1) == std::string_view::npos && address.back() != '.' && address[at + 1] != '.';
}

}  // namespace orbellis
