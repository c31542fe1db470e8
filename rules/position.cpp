// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/position.h"

#include <algorithm>
#include <tuple>

namespace orbellis {

namespace {

// Carries a position between its three forms: a line of text, a Position value and the planets on
// a board. Reading splits the text into words, checks their shape, then hands the numbers to
// PositionError, which holds the rules in one place for text and for Game::SetPosition alike.
// PlacePosition checks nothing itself, so a position from outside has to pass PositionError first.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A refusal has no position and a reason; Checked returns the opposite pair on success.
PositionReading Refuse(std::string reason) {
    return {std::nullopt, std::move(reason)};
}

// A word of the text as the reader quotes it back.
std::string Quoted(std::string_view word) {
    std::string quoted(1, '\'');
    quoted.append(word);
    quoted += '\'';
    return quoted;
}

std::string PlanetName(int colour, int index) {
    return std::to_string(colour) + std::to_string(index);
}

}  // namespace

// The words are views into the text, so the text must outlive them. A run of blanks counts as one
// separator, and a blank text gives no words.
std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t begin = text.find_first_not_of(" \t\r\n", at);
        if (begin == std::string_view::npos) {
            break;
        }
        // The last word has no blank after it, so the search gives npos and min brings it back to
        // the text's end. In "2 1 11@12" the last word runs from 4 to 9.
        const std::size_t end = std::min(text.find_first_of(" \t\r\n", begin), text.size());
        words.push_back(text.substr(begin, end - begin));
        at = end;
    }
    return words;
}

// Returns the first fault found, or an empty string when the position holds. The player count is
// tested first because the later limits depend on it.
std::string PositionError(const Position& position) {
    const int players = position.players;
    if (players < 2 || players > 4) {
        return "the player count must be 2, 3 or 4";
    }
    if (position.toMove < 0 || position.toMove > players) {
        return "the player to move must be a colour from 1 to " + std::to_string(players) +
               ", or 0 when nobody can move";
    }
    const int planets = PlanetsPerPlayer(players);
    bool taken[kBoardSize + 1][kBoardSize + 1] = {};
    const PlacedPlanet* before = nullptr;
    for (const PlacedPlanet& planet : position.planets) {
        const std::string name = "planet " + PlanetName(planet.colour, planet.index);
        if (planet.colour < 1 || planet.colour > players) {
            return name + ": colour " + std::to_string(planet.colour) + " does not play in a game of " +
                   std::to_string(players) + " players";
        }
        if (planet.index < 1 || planet.index > planets) {
            return name + ": each colour has planets 1 to " + std::to_string(planets) + " with " +
                   std::to_string(players) + " players";
        }
        // Must precede the lookup in taken, which this point indexes.
        if (!IsOnBoard(planet.point)) {
            return name + ": rows and columns go from 1 to 8";
        }
        if (before != nullptr) {
            // Comparing each planet with the one before is enough: a strictly rising list cannot
            // repeat a planet. Planets 11, 12, 11 are therefore refused for their order, not as
            // listed twice.
            const auto order = [](const PlacedPlanet* p) { return std::tie(p->colour, p->index); };
            if (order(before) == order(&planet)) {
                return name + " is listed twice";
            }
            if (order(before) > order(&planet)) {
                return name + " comes after planet " + PlanetName(before->colour, before->index) +
                       ": list the planets by colour, then by number";
            }
        }
        bool& point = taken[planet.point.row][planet.point.col];
        if (point) {
            return name + ": point " + std::to_string(planet.point.row) + std::to_string(planet.point.col) +
                   " already holds a planet";
        }
        point = true;
        before = &planet;
    }
    return {};
}

namespace {

PositionReading Checked(Position position) {
    // The check runs before the position is moved into the result.
    std::string error = PositionError(position);
    if (!error.empty()) {
        return Refuse(std::move(error));
    }
    return {std::move(position), {}};
}

}  // namespace

// Writes the form ReadPosition takes: two players, colour 1 to move and planet 11 on row 1, column
// 2 give "2 1 11@12". Nothing is checked, and the reader expects every number to be a single
// digit.
std::string WritePosition(const Position& position) {
    std::string text = std::to_string(position.players) + ' ' + std::to_string(position.toMove);
    for (const PlacedPlanet& planet : position.planets) {
        text += ' ';
        text += PlanetName(planet.colour, planet.index);
        text += '@';
        text += std::to_string(planet.point.row);
        text += std::to_string(planet.point.col);
    }
    return text;
}

PositionReading ReadPosition(std::string_view text) {
    const std::vector<std::string_view> words = SplitWords(text);
    if (words.size() < 2) {
        return Refuse("a position is the player count, the player to move, then the planets");
    }
    const auto digit = [](std::string_view word) { return word.size() == 1 && IsDigit(word[0]); };
    // Only the shape is tested here; a count of 9 passes and is refused later by PositionError.
    if (!digit(words[0])) {
        return Refuse("the player count must be 2, 3 or 4, not " + Quoted(words[0]));
    }
    if (!digit(words[1])) {
        return Refuse("the player to move must be one digit, not " + Quoted(words[1]));
    }
    Position position;
    position.players = words[0][0] - '0';
    position.toMove = words[1][0] - '0';
    for (std::size_t k = 2; k < words.size(); ++k) {
        const std::string_view word = words[k];
        // The length is tested first, so the indexing that follows stays inside the word.
        const bool wellFormed = word.size() == 5 && word[2] == '@' && IsDigit(word[0]) && IsDigit(word[1]) &&
                                IsDigit(word[3]) && IsDigit(word[4]);
        if (!wellFormed) {
            return Refuse(Quoted(word) +
                          " is not a planet: write its colour, its number, @, its row and its column, "
                          "as 11@12");
        }
        // "23@45" becomes colour 2, number 3, row 4, column 5.
        position.planets.push_back({word[0] - '0', word[1] - '0', {word[3] - '0', word[4] - '0'}});
    }
    return Checked(std::move(position));
}

std::vector<std::string> DrawBoard(const Board& board) {
    std::vector<std::string> rows(kBoardSize, std::string(kBoardSize, '.'));
    // The 0 for the player to move is never used, as only the planets are drawn. PositionOf lists
    // just those on the board, so taking 1 from row and column gives a valid place.
    for (const PlacedPlanet& planet : PositionOf(board, 0).planets) {
        rows[static_cast<std::size_t>(planet.point.row - 1)][static_cast<std::size_t>(planet.point.col - 1)] =
            static_cast<char>('0' + planet.colour);
    }
    return rows;
}

Position PositionOf(const Board& board, int toMove) {
    Position position;
    position.players = board.Players();
    position.toMove = toMove;
    const int planets = PlanetsPerPlayer(board.Players());
    // Going by colour, then by number, gives the order PositionError demands.
    for (int colour = 1; colour <= board.Players() && colour <= kColourCount; ++colour) {
        for (int index = 1; index <= planets; ++index) {
            const Point point = board.PlanetPoint(colour, index);
            // Planets off the board are left out, and PlacePosition leaves unlisted planets off,
            // so they stay off when the position is set again.
            if (IsOnBoard(point)) {
                position.planets.push_back({colour, index, point});
            }
        }
    }
    return position;
}

void PlacePosition(Board& board, const Position& position) {
    board.SetPlayers(position.players);
    // Clears the board first, so that planets the position does not list do not stay from the
    // previous game.
    board.TakeAllOff();
    for (const PlacedPlanet& placed : position.planets) {
        board.PutPlanet(placed.colour, placed.index, placed.point);
    }
}

}  // namespace orbellis
