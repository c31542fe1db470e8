// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/engine/engine_session.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>

#include "ai/computer_player.h"
#include "ai/game_analysis.h"
#include "net/room_link.h"
#include "session/game_record.h"
#include "tools/engine/perft.h"

namespace orbellis {

namespace {

// Depth 7 from a start position takes the better part of a minute; depth 8 would take twenty.
constexpr int kMaxPerftDepth = 7;

// A whole word that is a number within [low, high], or nothing.
std::optional<int> Number(std::string_view word, int low, int high) {
    // from_chars skips no blanks and stops at the first character that is no digit, so the end of
    // the number must be the end of the word: "3x" is turned down, and so are an empty word, "+3"
    // and a number too large for an int.
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || value < low || value > high) {
        return std::nullopt;
    }
    return value;
}

// True for an empty text as well, so a caller that needs at least one digit has to test for that
// itself.
bool IsDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// One table serves both the dispatch in Execute and the help text, so a new command needs only its
// row and its handler. A name may have several rows, one for each form of its arguments; they
// share a handler, which tells the forms apart.
const std::vector<EngineSession::Command>& EngineSession::Commands() {
    static const std::vector<Command> commands{
        {"help", "", "every command with its arguments, one a line, then end", &EngineSession::OnHelp},
        {"quit", "", "ends the session", nullptr},
        {"players", "N", "a new game of N players (2 to 4) on an empty board, White to move",
         &EngineSession::OnPlayers},
        {"start", "", "the start position of the game's player count, White to move",
         &EngineSession::OnStart},
        {"position", "", "the position as one line of text", &EngineSession::OnPosition},
        {"position", "TEXT", "sets that position and forgets the moves played", &EngineSession::OnPosition},
        {"place", "C I R K", "puts planet I of colour C on row R, column K", &EngineSession::OnPlace},
        {"remove", "C I", "takes planet I of colour C off the board", &EngineSession::OnRemove},
        {"turn", "", "the colour to move, 0 when nobody can move", &EngineSession::OnTurn},
        {"turn", "C", "gives the turn to colour C", &EngineSession::OnTurn},
        {"moves", "C I", "the candidate paths of planet I of colour C, one a line, then end",
         &EngineSession::OnMoves},
        {"legal", "", "every legal path of the player to move, one a line, then end",
         &EngineSession::OnLegal},
        {"play", "PATH", "plays a legal path of the player to move", &EngineSession::OnPlay},
        {"undo", "", "takes the last move of the history back", &EngineSession::OnUndo},
        {"history", "", "the paths played since start or position, oldest first, then end",
         &EngineSession::OnHistory},
        {"cannotmove", "C", "yes when colour C has no move, else no", &EngineSession::OnCannotMove},
        {"winner", "", "the colour that has won, 0 while nobody has", &EngineSession::OnWinner},
        {"board", "", "the board as eight rows: a colour digit for a planet, . for an empty point",
         &EngineSession::OnBoard},
        {"perft", "D", "the number of move sequences D moves deep, D from 0 to 7", &EngineSession::OnPerft},
        {"divide", "D", "each legal path with the perft count D-1 below it, then total N",
         &EngineSession::OnDivide},
        {"load", "FILE", "reads a game record and replays it: its position, history and result",
         &EngineSession::OnLoad},
        {"save", "FILE", "writes the game as a record: its start, its moves and its result",
         &EngineSession::OnSave},
        {"go", "level L",
         "bestmove PATH: the move computer level L (1 to 5) plays for the player to move, "
         "not played; bestmove none when that player cannot move",
         &EngineSession::OnGo},
        {"go", "movetime MS",
         "bestmove PATH: the move of the strongest search that ends within MS "
         "milliseconds (1 to 600000); bestmove none when the player to move cannot move",
         &EngineSession::OnGo},
        {"analyse", "",
         "each colour's chance of winning in percent, as level 3 judges it, before the first move and after "
         "each move of the history: a line N P1 P2..., then end",
         &EngineSession::OnAnalyse},
        {"analyse", "level L", "the same, as level L (1 to 5) judges it", &EngineSession::OnAnalyse},
        {"seed", "N",
         "the seed of the computer's choice between equal moves and of level 1's errors "
         "(1 at first)",
         &EngineSession::OnSeed},
        {"net", "login ADDRESS PASSWORD [HOST[:PORT]]",
         "logs in to an XMPP server (TLS, the server's certificate verified)", &EngineSession::OnNet},
        {"net", "host ROOM", "makes the room ROOM for this game, open to those invited",
         &EngineSession::OnNet},
        {"net", "invite ADDRESS", "lets ADDRESS into the room and invites them", &EngineSession::OnNet},
        {"net", "join ROOM", "enters ROOM and takes its game from its maker", &EngineSession::OnNet},
        {"net", "seat C", "this engine plays colour C in the room (a colour nobody holds)",
         &EngineSession::OnNet},
        {"net", "wait [MS]",
         "waits up to MS milliseconds (10000) for what happens in the room: move PATH, joined ADDRESS, left "
         "ADDRESS, seat C ADDRESS, refused REASON, invited ROOM ADDRESS, closed REASON or timeout",
         &EngineSession::OnNet},
        {"net", "handover C",
         "the room's maker takes colour C, whose player has left the room, for this engine",
         &EngineSession::OnNet},
        {"net", "leave", "leaves the room", &EngineSession::OnNet},
    };
    return commands;
}

// Builds the help lines in the order of the table, each with its usage, some blanks and its
// meaning.
std::vector<std::string> EngineSession::CommandList() {
    std::vector<std::string> lines;
    for (const Command& command : Commands()) {
        std::string usage(command.name);
        if (!command.arguments.empty()) {
            usage += ' ';
            usage += command.arguments;
        }
        // Meanings start at column 20 when the usage leaves room, and at least two blanks after it
        // otherwise: "players N" is filled up to 20 characters, while the 40 of the net login row
        // become 42.
        usage.resize(std::max<std::size_t>(usage.size() + 2, 20), ' ');
        lines.push_back(usage + std::string(command.meaning));
    }
    return lines;
}

// The game's warnings go to the same stream as the answers. The callback holds this session's
// address and the stream is kept by reference, so the session must stay where it is and the stream
// must outlive it. A game of two exists from the first command on.
EngineSession::EngineSession(std::ostream& out)
    : out_(out), game_([this](const std::string& text) { out_ << "warning: " << text << '\n'; }) {
    NewGame(2);
}

EngineSession::~EngineSession() = default;

// The game, its start position and its start time have to change together: save, analyse and net
// host combine start_ with the game's history.
void EngineSession::NewGame(int players) {
    Position empty;
    empty.players = players;
    game_.SetPosition(empty);
    start_ = empty;
    started_ = UniversalTimeNow();
}

// The common last step of position, place, remove and turn. It writes the one answer of the
// command, so callers must not add their own. An empty text from SetPosition means success; after
// a refusal the recorded start stays as it was.
void EngineSession::SetUp(const Position& position) {
    const std::string error = game_.SetPosition(position);
    if (error.empty()) {
        start_ = position;
        started_ = UniversalTimeNow();
        Ok();
    } else {
        Error(error);
    }
}

void EngineSession::Error(const std::string& reason) {
    out_ << "error: " << reason << '\n';
}

void EngineSession::Ok() {
    out_ << "ok\n";
}

// Runs one line and returns false only when the session should end. The words and rest_ are views
// into the line, so the handlers may use them only during this call.
bool EngineSession::Execute(std::string_view line) {
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty()) {
        Error("empty line");
        return true;
    }
    const std::string_view command = words.front();
    const Args args(words.begin() + 1, words.end());
    // The rest of the line as written, for the commands that take a file name: only the one blank after the
    // command and the line's end are not part of it.
    const std::size_t after = static_cast<std::size_t>(command.data() + command.size() - line.data());
    // For "load my game.txt" the command ends at 4 and the rest begins at 5, with the blank inside
    // the name kept. For a bare "start" the limit gives 5, the line's length, and so an empty
    // rest; without it substr would throw.
    rest_ = line.substr(std::min(after + 1, line.size()));
    // A line that ends in CR LF still has its CR here, because getline takes off only the LF. It
    // would otherwise become part of a file name.
    if (!rest_.empty() && rest_.back() == '\r') {
        rest_.remove_suffix(1);
    }
    // Answered here and not through the table, as handlers return nothing and could not end the
    // session. With an argument it is an error and the session goes on.
    if (command == "quit") {
        if (!args.empty()) {
            Error("quit takes no argument");
            return true;
        }
        Ok();
        return false;
    }
    // Has to come after rest_ is set, which it reads, and before a handler can touch the game. It
    // has already written the error when it returns true.
    if (SharedGameRefuses(command)) {
        return true;
    }
    for (const Command& entry : Commands()) {
        // The first row with that name is enough, since the rows of one name share their handler.
        // A row without a handler is there only for the help text.
        if (entry.name == command && entry.handler != nullptr) {
            (this->*entry.handler)(args);
            return true;
        }
    }
    Error("unknown command '" + std::string(command) + "'");
    return true;
}

void EngineSession::OnHelp(const Args& args) {
    if (!args.empty()) {
        Error("help takes no argument");
        return;
    }
    for (const std::string& line : CommandList()) {
        out_ << line << '\n';
    }
    out_ << "end\n";
}

void EngineSession::OnPlayers(const Args& args) {
    // A wrong number of arguments and a number out of range both end up as nullopt, so one message
    // covers them. Other handlers use the same pattern.
    const auto count = args.size() == 1 ? Number(args[0], 2, 4) : std::nullopt;
    if (!count) {
        Error("players takes a count from 2 to 4");
        return;
    }
    NewGame(*count);
    Ok();
}

void EngineSession::OnStart(const Args& args) {
    if (!args.empty()) {
        Error("start takes no argument");
        return;
    }
    // Keeps the player count and changes only the position; the start is then read back from the
    // game that has just set it up.
    game_.Start(game_.Players());
    start_ = game_.GetPosition();
    started_ = UniversalTimeNow();
    Ok();
}

void EngineSession::OnPosition(const Args& args) {
    if (args.empty()) {
        out_ << WritePosition(game_.GetPosition()) << '\n';
        return;
    }
    // The line was split into words before it came here, so the text is put together again with
    // single blanks for ReadPosition.
    std::string text;
    for (std::string_view word : args) {
        if (!text.empty()) {
            text += ' ';
        }
        text.append(word);
    }
    const PositionReading reading = ReadPosition(text);
    if (!reading.position) {
        Error(reading.error);
        return;
    }
    SetUp(*reading.position);
}

void EngineSession::OnPlace(const Args& args) {
    if (args.size() != 4) {
        Error("place takes a colour, a planet, a row and a column");
        return;
    }
    const int players = game_.Players();
    // The limits depend on the present game: colours go up to its player count, and planet numbers
    // up to what one player has in a game of that size.
    const auto colour = Number(args[0], 1, players);
    const auto index = Number(args[1], 1, PlanetsPerPlayer(players));
    const auto row = Number(args[2], 1, kBoardSize);
    const auto col = Number(args[3], 1, kBoardSize);
    if (!colour || !index) {
        Error("no such planet in a game of " + std::to_string(players) + " players");
        return;
    }
    if (!row || !col) {
        Error("rows and columns go from 1 to 8");
        return;
    }
    Position position = game_.GetPosition();
    auto& planets = position.planets;
    const auto there = std::find_if(planets.begin(), planets.end(), [&](const PlacedPlanet& planet) {
        return planet.point == Point{*row, *col};
    });
    // A planet already standing on the point is an obstacle only if it is another one. Placing a
    // planet where it already stands is accepted.
    if (there != planets.end() && !(there->colour == *colour && there->index == *index)) {
        Error("point " + std::string(args[2]) + " " + std::string(args[3]) + " is taken");
        return;
    }
    // Taking the planet out first lets place move one that is already on the board; without this
    // it would be in the list twice.
    std::erase_if(planets, [&](const PlacedPlanet& p) { return p.colour == *colour && p.index == *index; });
    const PlacedPlanet placed{*colour, *index, {*row, *col}};
    // Inserts by colour and then number, so a sorted list stays sorted: planet 2 of colour 1 goes
    // after planet 1 of that colour and before its planet 3.
    planets.insert(std::upper_bound(planets.begin(), planets.end(), placed,
                                    [](const PlacedPlanet& a, const PlacedPlanet& b) {
                                        return std::pair(a.colour, a.index) < std::pair(b.colour, b.index);
                                    }),
                   placed);
    SetUp(position);
}

void EngineSession::OnRemove(const Args& args) {
    const int players = game_.Players();
    const auto colour = args.size() == 2 ? Number(args[0], 1, players) : std::nullopt;
    const auto index = args.size() == 2 ? Number(args[1], 1, PlanetsPerPlayer(players)) : std::nullopt;
    if (!colour || !index) {
        Error("remove takes a planet of the game: a colour and a planet number");
        return;
    }
    Position position = game_.GetPosition();
    // A planet that is not on the board matches nothing here; the unchanged position is then set
    // up all the same and becomes the new start.
    std::erase_if(position.planets,
                  [&](const PlacedPlanet& p) { return p.colour == *colour && p.index == *index; });
    SetUp(position);
}

void EngineSession::OnTurn(const Args& args) {
    if (args.empty()) {
        out_ << game_.CurrentPlayer() << '\n';
        return;
    }
    const auto colour = args.size() == 1 ? Number(args[0], 1, game_.Players()) : std::nullopt;
    if (!colour) {
        Error("turn takes a colour from 1 to " + std::to_string(game_.Players()));
        return;
    }
    // Works on a copy of the position, with only the turn changed. It goes through SetUp, so this
    // too makes a new start for the record.
    Position position = game_.GetPosition();
    position.toMove = *colour;
    SetUp(position);
}

// Takes any colour of the game, not only the one to move. The closing "end" is written for an
// empty list too, so a reader knows when the answer is complete.
void EngineSession::OnMoves(const Args& args) {
    const int players = game_.Players();
    const auto colour = args.size() == 2 ? Number(args[0], 1, players) : std::nullopt;
    const auto index = args.size() == 2 ? Number(args[1], 1, PlanetsPerPlayer(players)) : std::nullopt;
    if (!colour || !index) {
        Error("moves takes a planet of the game: a colour and a planet number");
        return;
    }
    // A planet off the board has nowhere to go.
    if (game_.GetBoard().IsOnBoard(*colour, *index)) {
        for (const std::string& path : game_.ComputeMoves(*colour, *index)) {
            out_ << path << '\n';
        }
    }
    out_ << "end\n";
}

void EngineSession::OnLegal(const Args& args) {
    if (!args.empty()) {
        Error("legal takes no argument");
        return;
    }
    for (const std::string& path : game_.LegalMoves()) {
        out_ << path << '\n';
    }
    out_ << "end\n";
}

void EngineSession::OnPlay(const Args& args) {
    // The empty test is needed because an empty text would pass both others: its length leaves no
    // remainder and IsDigits accepts it. Two steps, 18 digits, pass; 10 digits do not.
    if (args.size() != 1 || args[0].empty() || args[0].size() % kStepTextLength != 0 || !IsDigits(args[0])) {
        Error("play takes one path: whole steps of nine digits");
        return;
    }
    const std::string_view path = args[0];
    // The dereference relies on the shape test above, which leaves at least one whole step of
    // digits.
    const MoveStep first = *FirstStep(path, {});
    if (game_.NobodyCanMove()) {
        Error("nobody can move any more");
        return;
    }
    if (first.MoverColour != game_.CurrentPlayer()) {
        Error("the path moves colour " + std::to_string(first.MoverColour) + " but colour " +
              std::to_string(game_.CurrentPlayer()) + " is to move");
        return;
    }
    // Digits alone allow a planet number of 0 or one too high, so the range is tested before
    // IsOnBoard is asked about it.
    if (first.MoverIndex < 1 || first.MoverIndex > game_.GetBoard().PlanetsPerPlayer() ||
        !game_.GetBoard().IsOnBoard(first.MoverColour, first.MoverIndex)) {
        Error("the path moves no planet of the board");
        return;
    }
    if (link_ && link_->InRoom()) {
        // The room checks the seat and the move, and sends it; the engine's game follows.
        if (const std::string refused = link_->Play(std::string(path)); !refused.empty()) {
            Error(refused);
            return;
        }
    }
    // In a room this comes after the link has accepted the path; a refusal there returns earlier
    // and leaves the engine's game as it was.
    if (!game_.Play(path).played) {
        Error("not a candidate path of that planet in this position");
        return;
    }
    Ok();
}

void EngineSession::OnUndo(const Args& args) {
    if (!args.empty()) {
        Error("undo takes no argument");
        return;
    }
    // Undo reports false when it took nothing back. While the engine is in a room the command does
    // not get here, as SharedGameRefuses stops it.
    if (!game_.Undo()) {
        Error("no move to take back");
        return;
    }
    Ok();
}

void EngineSession::OnHistory(const Args& args) {
    if (!args.empty()) {
        Error("history takes no argument");
        return;
    }
    for (const std::string& path : game_.History()) {
        out_ << path << '\n';
    }
    out_ << "end\n";
}

void EngineSession::OnCannotMove(const Args& args) {
    const auto colour = args.size() == 1 ? Number(args[0], 1, game_.Players()) : std::nullopt;
    if (!colour) {
        Error("cannotmove takes a colour from 1 to " + std::to_string(game_.Players()));
        return;
    }
    out_ << (game_.CannotMove(*colour) ? "yes" : "no") << '\n';
}

void EngineSession::OnWinner(const Args& args) {
    if (!args.empty()) {
        Error("winner takes no argument");
        return;
    }
    out_ << game_.Winner() << '\n';
}

void EngineSession::OnBoard(const Args& args) {
    if (!args.empty()) {
        Error("board takes no argument");
        return;
    }
    // No "end" follows, unlike the lists of paths: the board has a fixed number of rows, so a
    // reader can count them.
    for (const std::string& row : DrawBoard(game_.GetBoard())) {
        out_ << row << '\n';
    }
}

void EngineSession::OnPerft(const Args& args) {
    const auto depth = args.size() == 1 ? Number(args[0], 0, kMaxPerftDepth) : std::nullopt;
    if (!depth) {
        Error("perft takes a depth from 0 to " + std::to_string(kMaxPerftDepth));
        return;
    }
    out_ << Perft(game_, *depth) << '\n';
}

void EngineSession::OnDivide(const Args& args) {
    // The depth starts at 1, not 0, because each line counts what lies below a first move: with D
    // = 1 every legal path stands for one sequence.
    const auto depth = args.size() == 1 ? Number(args[0], 1, kMaxPerftDepth) : std::nullopt;
    if (!depth) {
        Error("divide takes a depth from 1 to " + std::to_string(kMaxPerftDepth));
        return;
    }
    std::uint64_t total = 0;
    for (const auto& [path, count] : Divide(game_, *depth)) {
        out_ << path << ' ' << count << '\n';
        // The counts add up to what perft gives for the same depth, which makes the total a check
        // on the separate lines.
        total += count;
    }
    out_ << "total " << total << '\n';
}

void EngineSession::OnGo(const Args& args) {
    // No more than ten minutes: a typing slip should not freeze the engine for a day.
    constexpr int kLongestMoveTime = 600'000;
    // The search takes a flag that can stop it. This one is never set, so the call returns only
    // when the search is done, and no other command is read until then.
    const std::atomic<bool> never{false};
    ai::SearchResult choice;
    if (args.size() == 2 && args[0] == "level") {
        const auto level = Number(args[1], ai::kLowestLevel, ai::kHighestLevel);
        if (!level) {
            Error("go level takes a level from 1 to 5");
            return;
        }
        // The session's seed goes into both kinds of search, so the seed command has an effect
        // here without the game being changed.
        choice = ai::ChooseMove(game_, *level, never, seed_);
    } else if (args.size() == 2 && args[0] == "movetime") {
        const auto time = Number(args[1], 1, kLongestMoveTime);
        if (!time) {
            Error("go movetime takes milliseconds from 1 to " + std::to_string(kLongestMoveTime));
            return;
        }
        choice = ai::ChooseMoveWithin(game_, std::chrono::milliseconds{*time}, never, seed_);
    } else {
        Error("go takes level L or movetime MS");
        return;
    }
    // Only names the move. The game stays as it is, and a play command must follow for the move to
    // count.
    out_ << "bestmove " << (choice.path ? *choice.path : std::string("none")) << '\n';
}

void EngineSession::OnAnalyse(const Args& args) {
    int level = ai::kAnalysisLevel;
    if (args.size() == 2 && args[0] == "level") {
        const auto asked = Number(args[1], ai::kLowestLevel, ai::kHighestLevel);
        if (!asked) {
            Error("analyse level takes a level from 1 to 5");
            return;
        }
        level = *asked;
    } else if (!args.empty()) {
        Error("analyse takes nothing or level L");
        return;
    }
    const std::atomic<bool> never{false};
    const int players = game_.Players();
    // Each line is written as soon as it is known: a long game shows its progress.
    ai::AnalyseGame(start_, game_.History(), level, never,
                    [this, players](int move, const ai::Standing& standing) {
                        out_ << move;
                        for (int colour = 1; colour <= players; ++colour) {
                            out_ << ' ' << standing[static_cast<std::size_t>(colour)];
                        }
                        out_ << '\n' << std::flush;
                    });
    out_ << "end\n";
}

void EngineSession::OnSeed(const Args& args) {
    // Number() reads only an int, so the 64-bit seed is parsed here. For an unsigned type
    // from_chars does not accept a minus sign, so "-1" is an error and not a huge number.
    std::uint64_t seed = 0;
    const std::string_view word = args.size() == 1 ? args[0] : std::string_view{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seed);
    if (args.size() != 1 || word.empty() || error != std::errc{} || end != word.data() + word.size()) {
        Error("seed takes a whole number from 0 to 18446744073709551615");
        return;
    }
    seed_ = seed;
    Ok();
}

namespace {

// A file name is the rest of the line: it may hold blanks.
}  // namespace

void EngineSession::OnLoad(const Args& args) {
    if (args.empty()) {
        Error("load takes a file name");
        return;
    }
    // The name comes from rest_ and not from the words, which would lose the blanks in it; args
    // only shows that there is a name at all.
    const RecordReading reading = LoadRecordFile(std::string(rest_));
    if (!reading.record) {
        Error(reading.error);
        return;
    }
    // The new game takes over the old one's sink, so its warnings still reach the session's
    // output. When the record cannot be read, the handler has returned before this and the present
    // game stays.
    game_ = Game(*reading.game, game_.Sink());
    start_ = reading.record->start;
    // Takes the time from the record and not the clock, so a game that is loaded and saved again
    // keeps the time it began.
    started_ = reading.record->started;
    Ok();
}

void EngineSession::OnSave(const Args& args) {
    if (args.empty()) {
        Error("save takes a file name");
        return;
    }
    // The engine has no names for the players, so the record gets one default Seat for each of
    // them.
    const std::vector<Seat> people(static_cast<std::size_t>(game_.Players()));
    const std::string error =
        SaveRecordFile(std::string(rest_), RecordOf(game_, start_, people, "en", started_));
    if (!error.empty()) {
        Error(error);
        return;
    }
    Ok();
}

namespace {

void Failed(std::ostream& err, const char* what) {
    // Read before anything is written, since output to the stream may itself change errno. A value
    // of 0 means that no reason is known, and the message then ends without one.
    const int error = errno;
    err << "orbellis-engine: cannot " << what;
    if (error != 0) {
        err << ": " << std::strerror(error);
    }
    err << std::endl;
}

}  // namespace

// Returns true when the command must not run, with the error already written. Play is not in the
// list because OnPlay sends the move through the room, so the games stay alike.
bool EngineSession::SharedGameRefuses(std::string_view command) {
    static constexpr std::string_view kChangesTheGame[] = {"players", "start", "position", "place",
                                                           "remove",  "turn",  "undo",     "load"};
    if (!link_ || !link_->InRoom()) {
        return false;
    }
    // Names are compared whole. In a room "turn" is let through and answers, while "turn 2" is
    // refused, as its rest is not empty.
    const bool changes = std::find(std::begin(kChangesTheGame), std::end(kChangesTheGame), command) !=
                         std::end(kChangesTheGame);
    // `position` and `turn` without an argument only ask.
    if (!changes || ((command == "position" || command == "turn") && rest_.empty())) {
        return false;
    }
    Error("the game is shared with a room: net leave first");
    return true;
}

// Login comes before the test for a connection, since it makes one. Login and wait write their own
// answers and return; the other commands leave their result in refused, and the end of the
// function turns it into ok or an error.
void EngineSession::OnNet(const Args& args) {
    if (args.empty()) {
        Error("net takes login, host, invite, join, seat, handover, wait or leave");
        return;
    }
    const std::string_view what = args[0];
    const Args rest(args.begin() + 1, args.end());
    if (what == "login") {
        NetLogin(rest);
        return;
    }
    if (!link_ || !link_->LoggedIn()) {
        Error("not logged in: net login first");
        return;
    }
    // Empty means success, as in the link's own answers, so a branch that leaves it empty ends in
    // ok.
    std::string refused;
    if (what == "host") {
        if (rest.size() != 1) {
            Error("net host takes a room address");
            return;
        }
        // A session begins with an empty board, so hosting at once would offer a room with nothing
        // to play; some planets must be set up first.
        if (game_.GetBoard().PlanetsPerPlayer() == 0 || game_.GetPosition().planets.empty()) {
            Error("no game to play: players, start or load first");
            return;
        }
        const std::vector<Seat> people(static_cast<std::size_t>(game_.Players()));
        // The room's game starts where this one does: its start position and its moves.
        refused = link_->Host(std::string(rest[0]), game_, start_, people, started_, false);
    } else if (what == "invite") {
        if (rest.size() != 1) {
            Error("net invite takes an address");
            return;
        }
        refused = link_->Invite(std::string(rest[0]));
    } else if (what == "join") {
        if (rest.size() != 1) {
            Error("net join takes a room address");
            return;
        }
        refused = link_->Join(std::string(rest[0]));
        if (refused.empty()) {
            // Only after a successful join is the engine's game replaced, by the room's game with
            // its own start position. A refused join leaves the present game as it was.
            game_ = Game(link_->EntryGame(), game_.Sink());
            start_ = link_->Start();
        }
    } else if (what == "seat") {
        // The range is 1 to 4 whatever the size of the game; whether the seat can be had is for
        // ClaimSeat to answer.
        const auto colour = rest.size() == 1 ? Number(rest[0], 1, 4) : std::nullopt;
        if (!colour) {
            Error("net seat takes a colour from 1 to 4");
            return;
        }
        refused = link_->ClaimSeat(*colour);
    } else if (what == "handover") {
        const auto colour = rest.size() == 1 ? Number(rest[0], 1, 4) : std::nullopt;
        if (!colour) {
            Error("net handover takes a colour from 1 to 4");
            return;
        }
        refused = link_->HandOver(*colour);
    } else if (what == "wait") {
        NetWait(rest);
        return;
    } else if (what == "leave") {
        if (!rest.empty()) {
            Error("net leave takes no argument");
            return;
        }
        refused = link_->Leave();
    } else {
        Error("unknown net command '" + std::string(what) + "'");
        return;
    }
    if (refused.empty()) {
        Ok();
    } else {
        Error(refused);
    }
}

// The arguments are single words, so neither the address nor the password can hold a blank. The
// server place is optional, and a bad one ends the command before a link is made.
void EngineSession::NetLogin(const Args& args) {
    if (args.size() < 2 || args.size() > 3) {
        Error("net login takes an address, a password and maybe a HOST[:PORT]");
        return;
    }
    net::Account account;
    account.address = std::string(args[0]);
    account.password = std::string(args[1]);
    if (args.size() == 3 && !net::ReadServerPlace(args[2], account)) {
        Error("not a HOST[:PORT]: " + std::string(args[2]));
        return;
    }
    // The link is made at the first login and used again by later ones. Until then the pointer is
    // null, which is why the other commands test it before they use it.
    if (!link_) {
        link_ = std::make_unique<net::RoomLink>();
    }
    if (const std::string refused = link_->Login(std::move(account)); !refused.empty()) {
        Error(refused);
        return;
    }
    Ok();
}

void EngineSession::NetWait(const Args& args) {
    // Three cases: no argument gives ten seconds, one argument must be a number from 0 to 600000,
    // and more than one gives nullopt and so the error below.
    const auto patience = args.empty()       ? std::optional<int>(10'000)
                          : args.size() == 1 ? Number(args[0], 0, 600'000)
                                             : std::nullopt;
    if (!patience) {
        Error("net wait takes milliseconds from 0 to 600000");
        return;
    }
    // Blocks the session for up to that time and takes at most one event. OnNet has already made
    // sure that the link exists and is logged in.
    const std::optional<net::RoomEvent> event = link_->NextEvent(std::chrono::milliseconds(*patience));
    if (!event) {
        out_ << "timeout\n";
        return;
    }
    using Kind = net::RoomEvent::Kind;
    switch (event->kind) {
        case Kind::Move:
            // Played here before it is said, so that the answer and the engine's game agree.
            game_.Play(event->text);
            out_ << "move " << event->text << '\n';
            return;
        case Kind::Joined:
            out_ << "joined " << event->address << '\n';
            return;
        case Kind::Left:
            out_ << "left " << event->address << '\n';
            return;
        case Kind::Seat:
            out_ << "seat " << event->colour << ' ' << event->address << '\n';
            return;
        case Kind::Refused:
            out_ << "refused " << event->text << " (from " << event->address << ")\n";
            return;
        case Kind::Invited:
            out_ << "invited " << event->text << ' ' << event->address << '\n';
            return;
        case Kind::Closed:
            // A closing without a reason still gets words of its own, so the line does not end
            // after "closed".
            out_ << "closed " << (event->text.empty() ? std::string("left the room") : event->text) << '\n';
            return;
        case Kind::Hosted:
        case Kind::Entered:
        case Kind::Failed:
        case Kind::Service:
            // These kinds have no line of their own among the answers, so a wait that meets one of
            // them ends as if nothing had come, possibly before its time is up.
            out_ << "timeout\n";
            return;
    }
}

// Reads one command a line until quit or the end of the input, and returns 0 for both. A failure
// to write or to read gives 1 and a message on the error stream.
int RunEngine(std::istream& in, std::ostream& out, std::ostream& err) {
    EngineSession session(out);
    std::string line;
    errno = 0;
    while (std::getline(in, line)) {
        const bool goOn = session.Execute(line);
        // Each answer is flushed before the next line is read, because a program at the other end
        // of a pipe may wait for it before it sends more. The flush also brings a write error to
        // light for the test that follows.
        out.flush();
        if (!out) {
            Failed(err, "write the answers");
            return 1;
        }
        if (!goOn) {
            return 0;
        }
        // A command may leave errno set although nothing went wrong for the session. Clearing it
        // before the next read keeps an old value out of the message about a failed read.
        errno = 0;
    }
    // The end of the input ends the session; a failure to read it is not an end.
    if (in.bad()) {
        Failed(err, "read the commands");
        return 1;
    }
    return 0;
}

}  // namespace orbellis
