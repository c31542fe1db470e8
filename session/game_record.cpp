// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/game_record.h"

#include "session/whole_file.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <map>

namespace orbellis {

namespace {

// Turns a game into a text record of one item per line, and back. Writing goes from RecordOf
// through WriteRecord to RecordFileTextOf, which applies the size limits before SaveRecordFile
// touches the disk. Reading splits the text into lines and passes them through a fixed chain of
// steps; each fills in what later ones use or stops with a Refusal that names the line in English
// and French. The chain ends by replaying every move and comparing the result reached with the one
// written, so a record is handed out only with a game that bears it out.
const char* const kKeys[] = {"players", "seats", "language", "started", "start", "result", "moves"};

// The whole text must be the number: "3x", " 3", "+3", an empty text and a value too big for an
// int all give nothing. Leading zeros pass, so "03" reads as 3.
std::optional<int> WholeNumber(std::string_view text, int low, int high) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low ||
        value > high) {
        return std::nullopt;
    }
    return value;
}

// One bad seat refuses the whole list. "person, computer  2" is cut at the comma into "person" and
// " computer  2", and the second is rebuilt as "computer 2" before ReadSeat sees it.
std::optional<std::vector<Seat>> ReadSeats(std::string_view text) {
    std::vector<Seat> seats;
    std::size_t at = 0;
    // The end of the text still counts as a start, so a trailing comma or an empty text yields one
    // empty seat for ReadSeat to judge instead of being passed over. After the last piece, at is
    // one past the size and the loop ends.
    while (at <= text.size()) {
        const std::size_t comma = std::min(text.find(',', at), text.size());
        // Blanks around and between the words do not count.
        std::string words;
        for (const std::string_view word : SplitWords(text.substr(at, comma - at))) {
            if (!words.empty()) {
                words += ' ';
            }
            words += word;
        }
        const std::optional<Seat> seat = ReadSeat(words);
        if (!seat) {
            return std::nullopt;
        }
        seats.push_back(*seat);
        at = comma + 1;
    }
    return seats;
}

// Checks the shape and not the calendar: a month of 13 passes. The fixed shape is what lets start
// times be compared as text and turned into file names.
bool IsUniversalTime(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SSZ
    constexpr std::string_view kShape = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != kShape.size()) {
        return false;
    }
    for (std::size_t k = 0; k < kShape.size(); ++k) {
        const bool digit = text[k] >= '0' && text[k] <= '9';
        if (kShape[k] == 'd' ? !digit : text[k] != kShape[k]) {
            return false;
        }
    }
    return true;
}

// These words are both written to the file and compared with it by CheckResult, so changing one
// makes records already saved with the old wording unreadable.
std::string ResultText(RecordResult result, int winner) {
    switch (result) {
        case RecordResult::Won:
            return "winner " + std::to_string(winner);
        case RecordResult::Draw:
            return "draw";
        case RecordResult::Unfinished:
            break;
    }
    return "unfinished";
}

void SetResult(GameRecord& record, const Game& game) {
    record.winner = game.Winner();
    // The winner is looked at first, so a won game in which nobody can move either counts as won
    // and not as a draw. In the other two cases the winner stays 0.
    record.result = game.Winner() != 0     ? RecordResult::Won
                    : game.NobodyCanMove() ? RecordResult::Draw
                                           : RecordResult::Unfinished;
}

// Empty text must fail here: its length of 0 is a multiple of the step length and would otherwise
// pass as a move in ReplayMoves.
bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Why a record was refused, and on which line (counting from 1).
struct Refusal {
    int line = 0;
    std::string reason;
    std::string reasonFr;
};
// A step of reading a record: nothing when it went well, else why it was refused.
using StepRefusal = std::optional<Refusal>;

// The record is left unset, which is how callers tell a refusal from a reading.
RecordReading Refused(const Refusal& refusal) {
    RecordReading reading;
    reading.error = "line " + std::to_string(refusal.line) + ": " + refusal.reason;
    reading.errorFr = "ligne " + std::to_string(refusal.line) + " : " + refusal.reasonFr;
    return reading;
}

using Lines = std::vector<std::string_view>;

// The lines of a text, without their line ends (a carriage return before a line feed included).
Lines SplitLines(std::string_view text) {
    // The lines are views into the text given, which must outlive them. A final line feed adds no
    // empty line: "a\nb\n" gives two lines, while "a\n\nb" gives three, the middle one empty.
    Lines lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        at = end + 1;
    }
    return lines;
}

// The first line: this format, in a version this program reads.
StepRefusal CheckHeader(const Lines& lines) {
    const std::string header(kRecordHeader);
    const Refusal notARecord{1, "not an Orbellis game record",
                             "ce n'est pas une partie d'Orbellis enregistrée"};
    if (lines.empty() || lines[0].substr(0, header.size()) != header) {
        return notARecord;
    }
    // The start is capped at the line's length because substr throws beyond it, as it would for a
    // line that holds the header and nothing more.
    const std::string_view versionText = lines[0].substr(std::min(lines[0].size(), header.size() + 1));
    // Exactly one blank must part the header from the number, since WholeNumber takes no leading
    // blank.
    const auto version = lines[0].size() > header.size() && lines[0][header.size()] == ' '
                             ? WholeNumber(versionText, 1, 1'000'000)
                             : std::nullopt;
    if (!version) {
        return notARecord;
    }
    // Told apart from a damaged file so that the player learns the record is merely too new.
    // Versions from 1 up to this program's own go on to the next steps.
    if (*version > kRecordVersion) {
        return Refusal{1,
                       "a record of version " + std::to_string(*version) +
                           ", newer than this program reads (" + std::to_string(kRecordVersion) + ")",
                       "une partie enregistrée en version " + std::to_string(*version) +
                           ", plus récente que ce que ce programme lit (" + std::to_string(kRecordVersion) +
                           ")"};
    }
    return std::nullopt;
}

// The lines between the header and the moves: each key once, with its value and its line number.
struct RecordHead {
    // The values are views into the text being read, not copies; what the record keeps is copied
    // out of them.
    std::map<std::string, std::pair<std::string_view, int>> values;
    // Index in the lines of the first move.
    std::size_t firstMove = 1;
    // Throws for a missing key, so the head may be asked only after ReadHead has passed, which
    // makes sure that all the keys are there.
    std::string_view Value(const char* key) const { return values.at(key).first; }
    int LineOf(const char* key) const { return values.at(key).second; }
};

// The keys, each once, up to `moves`, which the moves follow; every key must be there.
StepRefusal ReadHead(const Lines& lines, RecordHead& head) {
    // Index 0 is the header. Indices count from 0 and reported lines from 1, hence the additions
    // of one here and in the later steps.
    std::size_t next = 1;
    for (; next < lines.size(); ++next) {
        const int number = static_cast<int>(next) + 1;
        const std::string_view line = lines[next];
        // The first colon followed by a blank parts key from value, so the colons inside a start
        // time do no harm. A key with nothing after its colon, not even a blank, is refused.
        const std::size_t colon = line.find(": ");
        if (colon == std::string_view::npos) {
            return Refusal{number, "expected a line 'key: value'",
                           "une ligne « clé: valeur » était attendue"};
        }
        const std::string key(line.substr(0, colon));
        if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) {
            return Refusal{number, "unknown key '" + key + "'", "clé inconnue « " + key + " »"};
        }
        // emplace leaves the first value alone and reports false when the key is already there.
        if (!head.values.emplace(key, std::pair(line.substr(colon + 2), number)).second) {
            return Refusal{number, "'" + key + "' comes twice", "« " + key + " » vient deux fois"};
        }
        // The other keys may come in any order, but this one closes the head: whatever follows is
        // taken as a move, even a line that looks like a key.
        if (key == "moves") {
            ++next;
            break;
        }
    }
    head.firstMove = next;
    // Catches both a text that ends early and a moves line placed before other keys. The line
    // reported is the one after the last line read.
    for (const char* key : kKeys) {
        if (head.values.count(key) == 0) {
            return Refusal{static_cast<int>(next) + 1,
                           "the record is cut short: no '" + std::string(key) + "' line",
                           "la partie enregistrée est coupée : pas de ligne « " + std::string(key) + " »"};
        }
    }
    return std::nullopt;
}

// Who played: the player count, a seat for each, the language and the start time.
StepRefusal ReadWhoPlayed(const RecordHead& head, GameRecord& record) {
    const auto players = WholeNumber(head.Value("players"), 2, 4);
    if (!players) {
        return Refusal{head.LineOf("players"), "players must be 2, 3 or 4", "players doit valoir 2, 3 ou 4"};
    }
    const auto seats = ReadSeats(head.Value("seats"));
    // ReadSeats accepts any number of seats, so the count is matched here. Later steps take the
    // number of players from the seats.
    if (!seats || static_cast<int>(seats->size()) != *players) {
        return Refusal{head.LineOf("seats"),
                       "seats must be one 'person' or 'computer 1' to 'computer 5' for each of the " +
                           std::to_string(*players) + " players, separated by commas",
                       "seats doit donner « person » ou « computer 1 » à « computer 5 » pour chacun des " +
                           std::to_string(*players) + " joueurs, séparés par des virgules"};
    }
    record.seats = *seats;
    const std::string_view language = head.Value("language");
    if (language != "fr" && language != "en") {
        return Refusal{head.LineOf("language"), "language must be fr or en", "language doit valoir fr ou en"};
    }
    record.language = language;
    if (!IsUniversalTime(head.Value("started"))) {
        return Refusal{head.LineOf("started"), "started must be a universal time as 2026-12-17T07:31:05Z",
                       "started doit être une heure universelle comme 2026-12-17T07:31:05Z"};
    }
    record.started = head.Value("started");
    return std::nullopt;
}

// The start position, a game of the record's player count; the result, as written; the number of moves.
StepRefusal ReadStartResultAndCount(const RecordHead& head, GameRecord& record, int& count) {
    const int players = static_cast<int>(record.seats.size());
    const PositionReading start = ReadPosition(head.Value("start"));
    if (!start.position) {
        return Refusal{head.LineOf("start"), "start: " + start.error,
                       "position de départ refusée : " + start.error};
    }
    // A position carries its own player count, which could otherwise disagree with the seats.
    if (start.position->players != players) {
        return Refusal{
            head.LineOf("start"),
            "the start position is not a game of " + std::to_string(players) + " players",
            "la position de départ n'est pas une partie de " + std::to_string(players) + " joueurs"};
    }
    record.start = *start.position;
    const std::string_view result = head.Value("result");
    // The colour must be one that plays: "winner 3" is refused in a game of two. Only the form is
    // judged here; whether it is true waits for CheckResult, after the replay.
    const auto winner =
        result.substr(0, 7) == "winner " ? WholeNumber(result.substr(7), 1, players) : std::optional<int>{};
    if (result != "unfinished" && result != "draw" && !winner) {
        return Refusal{head.LineOf("result"),
                       "result must be unfinished, draw or winner and a colour that plays",
                       "result doit valoir unfinished, draw ou winner et une couleur qui joue"};
    }
    // Zero is allowed, for a game saved before its first move. The upper limit is the one
    // RecordFileTextOf applies when writing.
    const auto moves = WholeNumber(head.Value("moves"), 0, kMostRecordMoves);
    if (!moves) {
        return Refusal{head.LineOf("moves"), "moves must be the number of moves that follow",
                       "moves doit être le nombre de coups qui suivent"};
    }
    count = *moves;
    return std::nullopt;
}

// The move lines hold exactly the moves announced; after them, only empty lines. `end` is the index past the
// last move.
StepRefusal FindMoves(const Lines& lines, const RecordHead& head, int count, std::size_t& end) {
    // With the header and seven keys, firstMove is 8. If 2 moves are announced and the text has 11
    // lines, the last one empty, end drops from 11 to 10 and 2 moves are found.
    const std::size_t next = head.firstMove;
    end = lines.size();
    // Only empty lines at the very end are dropped; one between moves is counted as a move and
    // refused by ReplayMoves. The lower bound keeps a record without moves from running back into
    // the head.
    while (end > next && lines[end - 1].empty()) {
        --end;
    }
    const std::size_t found = end - next;
    if (found < static_cast<std::size_t>(count)) {
        return Refusal{static_cast<int>(end) + 1,
                       "the record is cut short: " + std::to_string(count) + " moves announced, " +
                           std::to_string(found) + " found",
                       "la partie enregistrée est coupée : " + std::to_string(count) + " coups annoncés, " +
                           std::to_string(found) + " trouvés"};
    }
    if (found > static_cast<std::size_t>(count)) {
        return Refusal{static_cast<int>(next) + count + 1,
                       "more moves than the " + std::to_string(count) + " announced",
                       "plus de coups que les " + std::to_string(count) + " annoncés"};
    }
    return std::nullopt;
}

// Plays every move from the start position, each a legal move of the position it reaches.
StepRefusal ReplayMoves(const Lines& lines, const RecordHead& head, std::size_t end, GameRecord& record,
                        Game& game) {
    // A position that could be read may still be refused by the game, so this error too is
    // reported on the start line.
    if (const std::string error = game.SetPosition(record.start); !error.empty()) {
        return Refusal{head.LineOf("start"), "start: " + error, "position de départ refusée : " + error};
    }
    for (std::size_t k = head.firstMove; k < end; ++k) {
        const int number = static_cast<int>(k) + 1;
        const std::string_view move = lines[k];
        // A move may hold several steps written one after the other, so its length must be a
        // multiple of the step length.
        if (!IsDigits(move) || move.size() % kStepTextLength != 0) {
            return Refusal{
                number, "'" + std::string(move) + "' is not a move: whole steps of nine digits",
                "« " + std::string(move) + " » n'est pas un coup : des pas entiers de neuf chiffres"};
        }
        // Play also advances the game, so each move is judged in the position left by those before
        // it, and the order of the lines matters.
        if (!game.Play(move).played) {
            return Refusal{number, "move " + std::string(move) + " is not legal in the position reached",
                           "le coup " + std::string(move) + " n'est pas permis dans la position atteinte"};
        }
        record.moves.emplace_back(move);
    }
    return std::nullopt;
}

// The result written is the one the moves reach.
StepRefusal CheckResult(const RecordHead& head, GameRecord& record, const Game& game) {
    // The record takes its result from the replayed game; the text in the file serves only for the
    // comparison.
    SetResult(record, game);
    const std::string_view result = head.Value("result");
    // Compared letter for letter: "winner 02" gets through the earlier step as the number 2 but is
    // refused here, since the text made is "winner 2".
    if (ResultText(record.result, record.winner) == result) {
        return std::nullopt;
    }
    const bool won = record.result == RecordResult::Won;
    const bool draw = record.result == RecordResult::Draw;
    return Refusal{head.LineOf("result"),
                   "the result says " + std::string(result) + ", but the moves end " +
                       (won    ? "with colour " + std::to_string(record.winner) + " the winner"
                        : draw ? std::string("with nobody able to move")
                               : std::string("with the game going on")),
                   "le résultat dit " + std::string(result) + ", mais les coups finissent " +
                       (won    ? "sur la victoire de la couleur " + std::to_string(record.winner)
                        : draw ? std::string("sans que personne puisse jouer")
                               : std::string("sur une partie qui continue"))};
}

}  // namespace

GameRecord RecordOf(const Game& game, const Position& start, std::vector<Seat> seats, std::string language,
                    std::string started) {
    GameRecord record;
    record.seats = std::move(seats);
    record.language = std::move(language);
    record.started = std::move(started);
    // The start is passed in by the caller, as the record needs the position before the first move
    // in History, from which ReplayMoves sets out again.
    record.start = start;
    record.moves = game.History();
    SetResult(record, game);
    return record;
}

std::string WriteRecord(const GameRecord& record) {
    std::string text = std::string(kRecordHeader) + ' ' + std::to_string(kRecordVersion) + '\n';
    // The count comes from the start position, while the seats are written from their own list.
    // ReadRecord refuses the record if the two differ, so the caller must supply one seat per
    // player.
    text += "players: " + std::to_string(record.start.players) + '\n';
    text += "seats: ";
    for (std::size_t k = 0; k < record.seats.size(); ++k) {
        text += (k > 0 ? ", " : "") + SeatText(record.seats[k]);
    }
    text += '\n';
    text += "language: " + record.language + '\n';
    text += "started: " + record.started + '\n';
    text += "start: " + WritePosition(record.start) + '\n';
    text += "result: " + ResultText(record.result, record.winner) + '\n';
    // Must stay the last key, since ReadHead stops there. The count is what lets a reader notice a
    // file that lost its end.
    text += "moves: " + std::to_string(record.moves.size()) + '\n';
    for (const std::string& move : record.moves) {
        text += move + '\n';
    }
    return text;
}

RecordReading ReadRecord(std::string_view text) {
    const Lines lines = SplitLines(text);
    RecordHead head;
    GameRecord record;
    int count = 0;
    std::size_t end = 0;
    Game game;
    // Each step reads on only once the ones before it have passed.
    if (const StepRefusal refusal = CheckHeader(lines)) {
        return Refused(*refusal);
    }
    if (const StepRefusal refusal = ReadHead(lines, head)) {
        return Refused(*refusal);
    }
    if (const StepRefusal refusal = ReadWhoPlayed(head, record)) {
        return Refused(*refusal);
    }
    if (const StepRefusal refusal = ReadStartResultAndCount(head, record, count)) {
        return Refused(*refusal);
    }
    if (const StepRefusal refusal = FindMoves(lines, head, count, end)) {
        return Refused(*refusal);
    }
    if (const StepRefusal refusal = ReplayMoves(lines, head, end, record, game)) {
        return Refused(*refusal);
    }
    if (const StepRefusal refusal = CheckResult(head, record, game)) {
        return Refused(*refusal);
    }
    RecordReading reading;
    // Set only after every step has passed, together with the game as it stands after the last
    // move, so the caller can go on playing without a second replay.
    reading.record = std::move(record);
    reading.game = std::move(game);
    return reading;
}

std::string UniversalTime(long long secondsSinceEpoch) {
    const std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm parts{};
    // gmtime_r fills the local parts, where gmtime would use storage shared by the whole program.
    // UniversalTime(0) gives "1970-01-01T00:00:00Z", the shape that IsUniversalTime accepts.
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::string UniversalTimeNow() {
    return UniversalTime(static_cast<long long>(std::time(nullptr)));
}

RecordFileText RecordFileTextOf(const GameRecord& record) {
    // Tested before the text is built, so an overlong game is turned down without writing it all
    // out first.
    if (record.moves.size() > static_cast<std::size_t>(kMostRecordMoves)) {
        return {{}, "a record holds at most " + std::to_string(kMostRecordMoves) + " moves"};
    }
    std::string text = WriteRecord(record);
    // The same limit that LoadRecordFile passes when reading, so a record is not saved at a size
    // the loader would turn away.
    if (text.size() > kMostRecordBytes) {
        return {{}, "a record holds at most " + std::to_string(kMostRecordBytes) + " bytes"};
    }
    return {std::move(text), {}};
}

std::string SaveRecordFile(const std::string& path, const GameRecord& record) {
    const RecordFileText file = RecordFileTextOf(record);
    // Returned before anything is written, so a record over the limits leaves the file already at
    // the path as it was.
    if (!file.error.empty()) {
        return "cannot write " + path + ": " + file.error;
    }
    return WriteFileWhole(path, file.text);
}

RecordReading LoadRecordFile(const std::string& path) {
    FileReading file = ReadFileWhole(path, kMostRecordBytes);
    // A file that cannot be read gives the same kind of answer as a bad record, with no record and
    // a reason in both languages, so callers need only one test.
    if (!file.text) {
        RecordReading refused;
        refused.error = file.error;
        // The system's own reason is in English only.
        refused.errorFr = "le fichier ne peut pas être lu (" + file.error + ")";
        return refused;
    }
    return ReadRecord(*file.text);
}

}  // namespace orbellis
