// SPDX-License-Identifier: GPL-3.0-or-later
// Who plays one colour of a game: a person at this screen, the computer at a level, or a person on another
// machine, known by their address. A record keeps the seats with the moves, and the options window offers
// them in order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbellis {

// The levels a computer seat may have; the computer players implement each of them.
inline constexpr int kLowestSeatLevel = 1;
inline constexpr int kHighestSeatLevel = 5;

struct Seat {
    enum class Kind { Person, Computer, Remote };

    Kind kind = Kind::Person;
    // The computer's level, kLowestSeatLevel to kHighestSeatLevel; 0 for a person.
    int level = 0;
    // Who plays from another machine: "alice@example.org"; empty until the options window is told.
    std::string address;

    static Seat Person() { return {}; }
    static Seat Computer(int level) { return {Kind::Computer, level, {}}; }
    static Seat Remote(std::string address) { return {Kind::Remote, 0, std::move(address)}; }

    bool IsComputer() const { return kind == Kind::Computer; }
    bool IsRemote() const { return kind == Kind::Remote; }
    // A press on this screen plays this colour's moves.
    bool PlaysByPresses() const { return kind == Kind::Person; }

    // The choices in the order the options window steps through them: a person, the computer at each level
    // from the lowest, a person on another machine (with the address last given), then a person again.
    Seat Next() const;
    Seat Previous() const;

    friend bool operator==(const Seat&, const Seat&) = default;
};

// "person", "computer 3" or "remote alice@example.org", as records and the settings write a seat.
std::string SeatText(const Seat& seat);
// The seat a text names, or nothing for anything else (a level out of range, an address that is not one).
std::optional<Seat> ReadSeat(std::string_view text);

// An account's address as players write it, "alice@example.org": a name, one @, a domain, nothing else (no
// blank, comma, slash or markup character), at most 300 characters.
bool IsAccountAddress(std::string_view address);

// Where an account's server listens when its domain does not say, as players write it: "HOST" or
// "HOST:PORT", the host a name of letters, digits, dots, hyphens and underscores or an IPv6 address in
// brackets ("[::1]:5222"), the port 1 to 65535.
bool IsServerPlace(std::string_view place);

}  // namespace orbellis
