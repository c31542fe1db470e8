// SPDX-License-Identifier: GPL-3.0-or-later
// Who plays one colour of a game: a person at this screen, or the computer at a level. A record keeps the
// seats with the moves, and the options window offers them in order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbellis {

struct Seat {
    enum class Kind { Person, Computer };

    Kind kind = Kind::Person;
    // The computer's level, 1 to ai::kHighestLevel; 0 for a person.
    int level = 0;

    static constexpr Seat Person() { return {}; }
    static constexpr Seat Computer(int level) { return {Kind::Computer, level}; }

    bool IsComputer() const { return kind == Kind::Computer; }
    // A press on this screen plays this colour's moves.
    bool PlaysByPresses() const { return kind == Kind::Person; }

    // The choices in the order the options window steps through them: a person, then the computer at each
    // level from the lowest, then a person again.
    Seat Next() const;
    Seat Previous() const;

    friend bool operator==(const Seat&, const Seat&) = default;
};

// "person" or "computer 3", as records and the settings write a seat.
std::string SeatText(const Seat& seat);
// The seat a text names, or nothing for anything else (a level out of range included).
std::optional<Seat> ReadSeat(std::string_view text);

}  // namespace orbellis
