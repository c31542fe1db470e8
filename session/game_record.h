// SPDX-License-Identifier: GPL-3.0-or-later
// A game kept as a small text file: who played each colour, the position it started from and every move,
// enough to replay it exactly. docs/record.md describes the format.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/game.h"
#include "rules/position.h"
#include "session/seat.h"

namespace orbellis {

inline constexpr std::string_view kRecordHeader = "Orbellis game record";
inline constexpr int kRecordVersion = 1;
// The longest record the game writes and reads: what one writes, the other always reads back.
inline constexpr int kMostRecordMoves = 1'000'000;
inline constexpr std::size_t kMostRecordBytes = 16 * 1024 * 1024;

// How a record's game stands after its last move.
enum class RecordResult { Unfinished, Won, Draw };

struct GameRecord {
    // One seat for each colour that plays, White first.
    std::vector<Seat> seats;
    // "fr" or "en": the language the game was played in.
    std::string language = "en";
    // When the game started, in universal time: "2026-12-17T07:31:05Z".
    std::string started;
    // The position the moves start from.
    Position start;
    std::vector<std::string> moves;
    // How the game stands after the last move, and who has won.
    RecordResult result = RecordResult::Unfinished;
    int winner = 0;
};

// The record of a game: its start position and its history, with the seats, language and start time given.
GameRecord RecordOf(const Game& game, const Position& start, std::vector<Seat> seats, std::string language,
                    std::string started);
std::string WriteRecord(const GameRecord& record);

// A record read and replayed, or why it was refused (the reason names the line).
struct RecordReading {
    std::optional<GameRecord> record;
    // The game the record replays to: its start position, then every move, as played.
    std::optional<Game> game;
    std::string error;
    // The same reason in French, for a person who reads it in a window.
    std::string errorFr;
};
// Reads a whole record and replays it on a game of its own: a header that is not this format, a newer
// version, a missing, repeated or unknown key, a value that does not read, a move that is not a legal move of
// the position it reaches, a result that is not the replayed game's, or a file cut short are each refused.
RecordReading ReadRecord(std::string_view text);

// A record's text as its file holds it, or the reason it cannot be kept: more moves or bytes than a record
// may hold. What the game writes, it can always read back.
struct RecordFileText {
    std::string text;
    std::string error;
};
RecordFileText RecordFileTextOf(const GameRecord& record);
// Writes a record as a whole file (see WriteFileWhole); refused, with the reason and nothing written, when it
// is too long to be kept.
std::string SaveRecordFile(const std::string& path, const GameRecord& record);
// Reads a whole record file and replays it; the reason says what was wrong with the file or on which line.
RecordReading LoadRecordFile(const std::string& path);

// "2026-12-17T07:31:05Z" for a time in seconds since 1970, universal time.
std::string UniversalTime(long long secondsSinceEpoch);
// The time now, written so.
std::string UniversalTimeNow();

}  // namespace orbellis
