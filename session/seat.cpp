// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/seat.h"

#include <cctype>
#include <charconv>

namespace orbellis {

// Steps a seat through the choices of the options window, turns seats into text and back, and
// checks the form of account addresses and server places. SeatText and ReadSeat must stay in step,
// since what one writes the other has to read. ReadSeat relies on IsAccountAddress for remote
// seats. The checks look at characters and structure only, and no name is looked up.
Seat Seat::Next() const {
    switch (kind) {
        case Kind::Person:
            return Computer(kLowestSeatLevel);
        case Kind::Computer:
            return level >= kHighestSeatLevel ? Remote(address) : Computer(level + 1);
        case Kind::Remote:
            break;
    }
    return Person();
}

// Walks the order of Next backwards: a person goes to remote, remote to level 5, level 5 to 4, and
// level 1 to a person.
Seat Seat::Previous() const {
    switch (kind) {
        case Kind::Person:
            return Remote(address);
        case Kind::Computer:
            return level <= kLowestSeatLevel ? Person() : Computer(level - 1);
        case Kind::Remote:
            break;
    }
    return Computer(kHighestSeatLevel);
}

std::string SeatText(const Seat& seat) {
    switch (seat.kind) {
        case Seat::Kind::Computer:
            return "computer " + std::to_string(seat.level);
        case Seat::Kind::Remote:
            // An empty address is written without the trailing blank, because ReadSeat accepts
            // "remote" alone but refuses "remote " with nothing after it.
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
    // A text shorter than the prefix gives a shorter piece, which compares unequal, so no length
    // test is needed first.
    if (text.substr(0, kRemote.size()) == kRemote) {
        const std::string_view address = text.substr(kRemote.size());
        return IsAccountAddress(address) ? std::optional<Seat>(Seat::Remote(std::string(address)))
                                         : std::nullopt;
    }
    constexpr std::string_view kComputer = "computer ";
    if (text.substr(0, kComputer.size()) != kComputer) {
        return std::nullopt;
    }
    const std::string_view number = text.substr(kComputer.size());
    int level = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), level);
    // The whole rest must be the number: "computer 3x" stops at the x and is refused, "computer 6"
    // reads but is out of range. A second blank is refused too, since from_chars skips none.
    if (number.empty() || error != std::errc{} || end != number.data() + number.size() ||
        level < kLowestSeatLevel || level > kHighestSeatLevel) {
        return std::nullopt;
    }
    return Seat::Computer(level);
}

bool IsAccountAddress(std::string_view address) {
    if (address.empty() || address.size() > 300) {
        return false;
    }
    // Read as unsigned, so bytes above 0x7f do not count as below a blank and names in UTF-8 pass.
    for (const unsigned char c : address) {
        if (c <= ' ' || c == 0x7f || c == ',' || c == '/' || c == '<' || c == '>' || c == '"' || c == '\'' ||
            c == '&' || c == '\\') {
            return false;
        }
    }
    const auto at = address.find('@');
    // The order matters: at + 1 < address.size() guarantees a character after the @ before
    // address[at + 1] is read. For "a@b", at is 1 and 2 < 3 holds.
    return at != std::string_view::npos && at > 0 && at + 1 < address.size() &&
           address.find('@', at + 1) == std::string_view::npos && address.back() != '.' &&
           address[at + 1] != '.';
}

bool IsServerPlace(std::string_view place) {
    if (place.empty() || place.size() > 300) {
        return false;
    }
    std::string_view host = place;
    std::string_view port;
    if (place.front() == '[') {
        const auto close = place.find(']');
        // At least two characters must stand between the brackets: the shortest that passes is
        // "[::]", where close is 3.
        if (close == std::string_view::npos || close < 3) {
            return false;
        }
        host = place.substr(1, close - 1);
        const std::string_view rest = place.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') {
                return false;
            }
            port = rest.substr(1);
            if (port.empty()) {
                return false;
            }
        }
        for (const char c : host) {
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') {
                return false;
            }
        }
    } else {
        // The split is at the first colon, so an IPv6 address without brackets fails: "fe80::1"
        // leaves ":1" as the port, which is no number.
        const auto colon = place.find(':');
        if (colon != std::string_view::npos) {
            host = place.substr(0, colon);
            port = place.substr(colon + 1);
            if (port.empty()) {
                return false;
            }
        }
        if (host.empty() || host.front() == '.' || host.front() == '-') {
            return false;
        }
        for (const char c : host) {
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') {
                return false;
            }
        }
    }
    // Empty here means that no colon was given, as "host:" has already been refused above.
    if (port.empty()) {
        return true;
    }
    int number = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    return error == std::errc{} && end == port.data() + port.size() && number >= 1 && number <= 65535;
}

}  // namespace orbellis
