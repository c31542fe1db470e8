// SPDX-License-Identifier: GPL-3.0-or-later
// orbellis-match: computer levels play each other, or an outside reference player, to show that each level
// beats the one below it against anyone.
//
// One seat plays level A, every other seat level B; the seat of level A turns through the colours, and
// each group of games (one per seat) opens with the same few random moves, so that both sides meet the
// same positions. A game stopped at the move limit is a draw. Level A scores 1 for a win, 1/players for a
// draw (the fair share), 0 for a loss.
#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "ai/computer_player.h"
#include "rules/game.h"
#include "tools/match/mix.h"
#include "tools/match/reference_player.h"

namespace {

// Level B's value for the reference player (`--levels A,ref`).
constexpr int kReference = 0;

// The settings of a run, starting from the values that hold when an option is left out. Usage
// repeats these defaults as text, so a change here needs the same change there.
struct Options {
    int players = 2;
    int levelA = 2;
    int levelB = 1;
    int games = 10;
    std::uint64_t seed = 1;
    int maxMoves = 600;
    int openingMoves = 2;
    // Threads for level A's and level B's searches; zero: the level's own (every core for level 5).
    int threadsA = 0;
    int threadsB = 0;
    // Level 5 on side A and on side B thinks this long a move, as `go movetime` does, in place of its own
    // time (zero: its own).
    int moveTimeA = 0;
    int moveTimeB = 0;
    // The two switches act on different streams: header on the table on standard output, quiet on
    // the line per game on standard error.
    bool header = true;
    bool quiet = false;
};

void Usage(std::ostream& out) {
    out << "usage: orbellis-match [--players P] [--levels A,B] [--games N] [--seed S] [--max-moves M]\n"
           "                      [--opening K] [--threads TA,TB] [--time MS[,MSB]]\n"
           "                      [--no-header] [--quiet]\n"
           "One seat plays level A and every other seat level B, for N games (rounded up to a whole\n"
           "number of rounds, one game per seat of A); each round opens with K random moves drawn from the\n"
           "seed. Games reaching M moves count as draws. Prints one table row: A's score with its 95%\n"
           "interval, the games' lengths (and how many reached 300 moves) and each level's median and "
           "slowest\n"
           "time for one move.\n"
           "--threads sets how many threads each side's searches use (1 to 8), in place of the level's own\n"
           "(level 5 searches on every core, up to four; the others on one). --time gives level 5\n"
           "MS milliseconds a move (10 to 60000) in place of its own 1.5 s, as the engine's go movetime "
           "does;\n"
           "with MSB, side A thinks MS and side B MSB.\n"
           "B may be ref: the reference player, none of the levels, which looks one move ahead by distance\n"
           "to the goal and to a free goal point and picks at random among the moves near the best.\n"
           "Defaults: --players 2 --levels 2,1 --games 10 --seed 1 --max-moves 600 --opening 2.\n";
}

// Reads the whole text as one number or gives nothing. std::from_chars skips no blanks and takes
// no plus sign, and the check of the end rejects leftovers, so " 12", "+12", "12x" and an empty
// text all fail, as does a value too large for T.
template <typename T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// Overwrites the defaults option by option, so a repeated option keeps its last value. An unknown
// option, a missing value or a value out of range gives nothing for the whole command line, which
// main answers with the usage text and status 2.
std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument and moves i onto it, so that the loop's own ++i then steps to
        // the following option. Calling it twice for one option would swallow that following
        // option.
        const auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        // The switches without a value must be handled before value() is called, or they would
        // take the next option as their value.
        if (arg == "--no-header") {
            options.header = false;
            continue;
        }
        if (arg == "--quiet") {
            options.quiet = true;
            continue;
        }
        const auto text = value();
        if (!text) {
            return std::nullopt;
        }
        if (arg == "--players") {
            const auto n = Number<int>(*text);
            if (!n || *n < 2 || *n > 4) {
                return std::nullopt;
            }
            options.players = *n;
        } else if (arg == "--levels") {
            const std::size_t comma = text->find(',');
            if (comma == std::string_view::npos) {
                return std::nullopt;
            }
            const auto a = Number<int>(text->substr(0, comma));
            // Only B may be the word ref; for A it fails as a number. The range check below lets
            // kReference through apart from the levels.
            const auto b = text->substr(comma + 1) == "ref" ? std::optional<int>(kReference)
                                                            : Number<int>(text->substr(comma + 1));
            if (!a || !b || *a < orbellis::ai::kLowestLevel || *a > orbellis::ai::kHighestLevel ||
                (*b != kReference && (*b < orbellis::ai::kLowestLevel || *b > orbellis::ai::kHighestLevel))) {
                return std::nullopt;
            }
            options.levelA = *a;
            options.levelB = *b;
        } else if (arg == "--threads") {
            const std::size_t comma = text->find(',');
            if (comma == std::string_view::npos) {
                return std::nullopt;
            }
            const auto a = Number<int>(text->substr(0, comma));
            const auto b = Number<int>(text->substr(comma + 1));
            if (!a || !b || *a < 1 || *a > 8 || *b < 1 || *b > 8) {
                return std::nullopt;
            }
            options.threadsA = *a;
            options.threadsB = *b;
        } else if (arg == "--time") {
            const std::size_t comma = text->find(',');
            // Without a comma, find gives npos and substr(0, npos) is the whole text, so one
            // number serves both sides: "200" sets 200 and 200, "200,500" sets 200 and 500.
            const auto a = Number<int>(text->substr(0, comma));
            const auto b = comma == std::string_view::npos ? a : Number<int>(text->substr(comma + 1));
            if (!a || !b || *a < 10 || *a > 60000 || *b < 10 || *b > 60000) {
                return std::nullopt;
            }
            options.moveTimeA = *a;
            options.moveTimeB = *b;
        } else if (arg == "--games") {
            const auto n = Number<int>(*text);
            if (!n || *n < 1) {
                return std::nullopt;
            }
            options.games = *n;
        } else if (arg == "--seed") {
            // Parsed as unsigned 64 bits, so zero is accepted and a minus sign is not.
            const auto n = Number<std::uint64_t>(*text);
            if (!n) {
                return std::nullopt;
            }
            options.seed = *n;
        } else if (arg == "--max-moves") {
            const auto n = Number<int>(*text);
            if (!n || *n < 1) {
                return std::nullopt;
            }
            options.maxMoves = *n;
        } else if (arg == "--opening") {
            const auto n = Number<int>(*text);
            // Zero is allowed, unlike for the games and the move limit: each game then begins at
            // the starting position with no random moves.
            if (!n || *n < 0) {
                return std::nullopt;
            }
            options.openingMoves = *n;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

// The thinking times of one kind of player, in milliseconds. Median sorts the samples in place,
// which is why it is not const; Slowest scans them all and so does not depend on their order. Both
// give 0 when there are no samples.
struct Times {
    std::vector<double> ms;
    void Add(double t) { ms.push_back(t); }
    double Median() {
        if (ms.empty()) {
            return 0;
        }
        std::sort(ms.begin(), ms.end());
        // For an even count this is the upper of the two middle values: with 10, 20, 30 and 40 the
        // index is 4 / 2 = 2, which gives 30.
        return ms[ms.size() / 2];
    }
    double Slowest() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

// The level's move, on `threads` threads (zero: the level's own), level 5 within `moveTime` ms when given.
std::optional<std::string> Think(const orbellis::Game& game, int level, int threads, int moveTime,
                                 std::uint64_t seed) {
    // Search takes a flag besides the settings; this one is const and stays false for the whole
    // call.
    const std::atomic<bool> never{false};
    orbellis::ai::SearchSettings settings =
        level == orbellis::ai::kHighestLevel && moveTime > 0
            ? orbellis::ai::WithinSettings(std::chrono::milliseconds{moveTime}, game.Players(), seed)
            : orbellis::ai::LevelSettings(level, game.Players(), seed);
    // Set last, so that it replaces the thread count from whichever of the two settings was chosen
    // above.
    if (threads > 0) {
        settings.threads = threads;
    }
    return orbellis::ai::Search(game, settings, never).path;
}

struct GameRecord {
    int winner = 0;  // 0: a draw
    int moves = 0;
};

// Keeps the given number of digits after the point, trailing zeros included: 50 with one decimal
// becomes "50.0", with none "50".
std::string Fixed(double value, int decimals) {
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(decimals);
    out << value;
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace orbellis;
    const auto parsed = Parse(argc, argv);
    if (!parsed) {
        Usage(std::cerr);
        return 2;
    }
    const Options options = *parsed;
    const int players = options.players;
    // Rounds up by integer division, so that every seat of level A is played equally often: 10
    // games for 4 players give (10 + 3) / 4 = 3 rounds, which is 12 games.
    const int rounds = (options.games + players - 1) / players;

    // By level, threads and time; a level playing itself alike is counted once.
    std::map<std::tuple<int, int, int>, Times> times;
    // The sum of the scores and the sum of their squares are all that the mean and the interval
    // need, so the single scores are not kept.
    double score = 0;
    double scoreSquares = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
    std::vector<int> lengths;
    int played = 0;

    for (int round = 0; round < rounds; ++round) {
        // The round number is added to a multiple of the seed, so the rounds of one run mix
        // different values. The arithmetic is unsigned, so a large seed wraps round without
        // undefined behaviour.
        const std::uint64_t roundSeed =
            match::Mix(options.seed * 1000003 + static_cast<std::uint64_t>(round));
        // Seats count from 1 to match the colours that CurrentPlayer and Winner give, where 0
        // means that there is no such player.
        for (int seat = 1; seat <= players; ++seat) {
            Game game;
            game.Start(players);
            // The same opening for every seat of the round.
            std::uint64_t random = roundSeed;
            // The state of the game is tested before each random move, so an opening may end
            // early. The remainder below needs at least one legal move.
            for (int k = 0; k < options.openingMoves && game.CurrentPlayer() != 0 && game.Winner() == 0;
                 ++k) {
                const MovePathList moves = game.LegalMoves();
                // Each step mixes the previous value, and the remainder turns the result into an
                // index: 17 with 5 legal moves picks index 2.
                random = match::Mix(random);
                game.Play(moves[random % moves.size()]);
            }
            // The limit applies to the length of the whole history, not just to the moves chosen
            // in this loop, and is tested before a player thinks. With a limit of 600, the last
            // choice is made at length 599.
            while (game.Winner() == 0 && game.CurrentPlayer() != 0 &&
                   static_cast<int>(game.History().size()) < options.maxMoves) {
                const int colour = game.CurrentPlayer();
                const int level = colour == seat ? options.levelA : options.levelB;
                const int threads = colour == seat ? options.threadsA : options.threadsB;
                const int moveTime = colour == seat ? options.moveTimeA : options.moveTimeB;
                // The seat sits in the top byte and the history length in the low bits, so the two
                // do not overlap. The games of a round therefore mix different values even at the
                // same move number, although they share roundSeed.
                const std::uint64_t moveSeed =
                    match::Mix(roundSeed ^ (static_cast<std::uint64_t>(seat) << 56) ^ game.History().size());
                // Only the choice of the move is timed; it is played after the second reading. The
                // steady clock does not jump when the system time is changed.
                const auto begin = std::chrono::steady_clock::now();
                const std::optional<std::string> path = level == kReference
                                                            ? match::ReferenceMove(game, moveSeed)
                                                            : Think(game, level, threads, moveTime, moveSeed);
                const auto end = std::chrono::steady_clock::now();
                times[{level, threads, moveTime}].Add(
                    std::chrono::duration<double, std::milli>(end - begin).count());
                // The path is tested first, so an empty optional is never dereferenced. Play is
                // also what advances the game here, so this call must stay even if the message
                // changes. A failure ends the whole match with status 1 and no table row.
                if (!path || !game.Play(*path).played) {
                    std::cerr << "orbellis-match: "
                              << (level == kReference ? std::string("the reference")
                                                      : "level " + std::to_string(level))
                              << " gave " << (path ? "the illegal path " + *path : std::string("no move"))
                              << " in position " << WritePosition(game.GetPosition()) << '\n';
                    return 1;
                }
            }
            GameRecord record;
            record.winner = game.Winner();
            record.moves = static_cast<int>(game.History().size());
            lengths.push_back(record.moves);
            double gameScore = 0;
            if (record.winner == seat) {
                gameScore = 1;
                ++wins;
            } else if (record.winner == 0) {
                // With this value, sides of equal strength expect the same mean whether games are
                // drawn or decided: among 4 players, a win in one game of four averages 0.25, just
                // as draws do.
                gameScore = 1.0 / players;
                ++draws;
            } else {
                ++losses;
            }
            score += gameScore;
            scoreSquares += gameScore * gameScore;
            ++played;
            if (!options.quiet) {
                std::cerr << "game " << played << ": level " << options.levelA << " as colour " << seat
                          << (record.winner == 0      ? " drew"
                              : record.winner == seat ? " won"
                                                      : " lost")
                          << " in " << record.moves << " moves; score so far " << Fixed(score, 1) << "/"
                          << played << '\n';
            }
        }
    }

    // Parse asks for at least one game and two players, so at least two games have been played
    // here. The divisions by n and the first and last lengths below rely on that.
    const double n = played;
    const double mean = score / n;
    // The sample variance from the two sums. With 6 wins and 4 losses both sums are 6 and the mean
    // is 0.6, so it is (6 - 10 * 0.36) / 9, about 0.267.
    const double variance = n > 1 ? (scoreSquares - n * mean * mean) / (n - 1) : 0;
    // Half the width of a 95% interval under the normal approximation; a variance of 0.267 over 10
    // games gives about 0.32. Rounding can leave a tiny negative variance when all scores are
    // equal, and max keeps the square root from giving NaN.
    const double half = 1.96 * std::sqrt(std::max(0.0, variance) / n);
    // The median, the shortest and the longest game in the row are read by index, so the lengths
    // must be sorted first.
    std::sort(lengths.begin(), lengths.end());
    const double lengthMean = std::accumulate(lengths.begin(), lengths.end(), 0.0) / n;
    // Strong games that do not end are a fault of their own: how many ran long.
    const auto longGames =
        std::count_if(lengths.begin(), lengths.end(), [](int moves) { return moves >= 300; });
    auto timeCell = [&](int level, int threads, int moveTime) {
        // The key must be built just as in the game loop. A side that never had to choose a move
        // has no entry yet; the lookup then adds an empty one, and the cell shows zeros.
        Times& t = times[{level, threads, moveTime}];
        if (level == kReference) {
            return Fixed(t.Median(), 1) + " / " + Fixed(t.Slowest(), 0);
        }
        // The cap shown follows the same condition as Think: the given move time at the highest
        // level, otherwise the level's own. The reference player has returned above, since it is
        // no level to ask a cap for.
        const long long cap = level == ai::kHighestLevel && moveTime > 0
                                  ? moveTime
                                  : static_cast<long long>(ai::LevelCap(level).count());
        return Fixed(t.Median(), 1) + " / " + Fixed(t.Slowest(), 0) + " (cap " + std::to_string(cap) + ")";
    };
    // The headings, the separator line and the row printed at the end must keep the same eleven
    // columns in the same order.
    if (options.header) {
        std::cout << "| players | A | B | games | A won-drew-lost | A's score | 95% interval | fair share "
                     "| moves a game: median (range) | A ms a move: median / slowest (cap) | B ms a move: "
                     "median / slowest (cap) |\n"
                  << "|---|---|---|---|---|---|---|---|---|---|---|\n";
    }
    const auto threadNote = [](int threads) {
        return threads == 0 ? std::string()
                            : " (" + std::to_string(threads) + (threads == 1 ? " thread)" : " threads)");
    };
    // Each side's own time is said only when the two differ.
    const auto timeNote = [&](int level, int moveTime) {
        return level != ai::kHighestLevel || options.moveTimeA == options.moveTimeB
                   ? std::string()
                   : " (" + std::to_string(moveTime) + " ms)";
    };
    // The notes are appended in this order, so a side may read "5 (4 threads) (2000 ms)".
    const std::string levelA = std::to_string(options.levelA) + threadNote(options.threadsA) +
                               timeNote(options.levelA, options.moveTimeA);
    const std::string levelB =
        (options.levelB == kReference ? std::string("ref") : std::to_string(options.levelB)) +
        threadNote(options.threadsB) + timeNote(options.levelB, options.moveTimeB);
    // Scores are fractions until here and are multiplied by 100 for printing. When both sides have
    // the same level, threads and time, their samples went into one entry of times, so A's cell
    // already covers both and B's says "same".
    std::cout << "| " << players << " | " << levelA << " | " << levelB << " | " << played << " | " << wins
              << "-" << draws << "-" << losses << " | " << Fixed(100 * mean, 1) << "% | "
              << Fixed(100 * (mean - half), 1) << "–" << Fixed(100 * (mean + half), 1) << "% | "
              << Fixed(100.0 / players, 1) << "% | " << lengths[lengths.size() / 2] << " (" << lengths.front()
              << "–" << lengths.back() << ", mean " << Fixed(lengthMean, 0) << "; " << longGames
              << " of 300 or more) | " << timeCell(options.levelA, options.threadsA, options.moveTimeA)
              << " | "
              << (options.levelB == options.levelA && options.threadsB == options.threadsA &&
                          options.moveTimeB == options.moveTimeA
                      ? std::string("same")
                      : timeCell(options.levelB, options.threadsB, options.moveTimeB))
              << " |\n";
    return 0;
}
