// SPDX-License-Identifier: GPL-3.0-or-later
// A game kept as a record: written and read back it replays the same game; anything else is refused with its
// line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "scripted/demo_script.h"
#include "session/game_record.h"
#include "session/whole_file.h"
#include "tests/rules/board_fixture.h"

namespace orbellis {
namespace {

// The demonstration's first moves, by White and Black.
Game TwoPlayerGame(int moves) {
    // Entries of the demonstration script are numbered from 1, so the loop runs from 1 to moves
    // inclusive. Passing kDemoMoveCount plays the script to its end.
    Game game;
    game.Start(2);
    for (int k = 1; k <= moves; ++k) {
        // EXPECT and not ASSERT: a failed ASSERT returns without a value, which a function
        // returning a Game cannot do. A refused move is reported with its number and the loop goes
        // on.
        EXPECT_TRUE(game.Play(DemoScriptEntry(k)).played) << k;
    }
    return game;
}

// A record needs the position its moves begin from, and a game that has been played no longer
// stands there. A second game, started and left alone, supplies it.
Position StartOf(int players) {
    Game game;
    game.Start(players);
    return game.GetPosition();
}

// Each case goes game, record, text, record and replayed game, and both ends are compared. The
// cases differ in how the game stands at the end, in the number of players and in whether it began
// from a set position.
TEST(GameRecord, WrittenAndReadBackItReplaysTheSameGame) {
    struct Case {
        const char* name;
        Game game;
        Position start;
        std::vector<Seat> seats;
        const char* result;
    };
    Game threePlayers;
    threePlayers.Start(3);
    // Taking the last legal move gives nine moves without writing them out. back() needs a
    // non-empty list, so the game must not end within these nine.
    for (int k = 0; k < 9; ++k) {
        ASSERT_TRUE(threePlayers.Play(threePlayers.LegalMoves().back()).played);
    }
    Game drawn;
    // SetPosition answers with an empty string when it accepts the position. If the text itself
    // cannot be read, value() throws and the test fails here.
    ASSERT_EQ(
        drawn.SetPosition(ReadPosition("2 1 11@33 12@54 13@53 14@22 15@15 21@55 22@35").position.value()),
        "");
    // Copied before Play, which moves the game on. Taken afterwards it would be the final
    // position, and the record would replay its move from the wrong place.
    const Position drawnStart = drawn.GetPosition();
    // This is one move and not eight: 72 digits make eight steps of nine digits each.
    ASSERT_TRUE(
        drawn.Play("125455100124535200123635200122535200123433100124353200125253200126353212").played);
    Case cases[] = {
        {"Unfinished",
         TwoPlayerGame(12),
         StartOf(2),
         {Seat::Person(), Seat::Computer(3)},
         "result: unfinished"},
        {"Won",
         TwoPlayerGame(kDemoMoveCount),
         StartOf(2),
         {Seat::Person(), Seat::Person()},
         "result: winner 1"},
        {"ThreePlayers",
         threePlayers,
         StartOf(3),
         {Seat::Computer(5), Seat::Person(), Seat::Computer(1)},
         "result: unfinished"},
        {"DrawnFromAPosition", drawn, drawnStart, {Seat::Person(), Seat::Computer(2)}, "result: draw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text =
            WriteRecord(RecordOf(c.game, c.start, c.seats, "fr", UniversalTime(1'797'000'000)));
        // rfind with position 0 looks at the very beginning and nowhere else, so it tests a
        // prefix. The header and the players line must come first, in this order.
        EXPECT_EQ(text.rfind("Orbellis game record 1\nplayers: ", 0), 0u);
        // 1,797,000,000 seconds after the start of 1970 is 14:40 on 11 December 2026 in universal
        // time. The check stops at the T and leaves the hour open.
        EXPECT_NE(text.find("\nstarted: 2026-12-11T"), std::string::npos) << text;
        // The line breaks on both sides make this match a whole line, not the beginning of a
        // longer one.
        EXPECT_NE(text.find(std::string("\n") + c.result + "\n"), std::string::npos) << text;

        const RecordReading reading = ReadRecord(text);
        // Stops before the optional record is dereferenced below, and prints the reader's reason.
        ASSERT_TRUE(reading.record) << reading.error;
        EXPECT_EQ(reading.record->seats, c.seats);
        EXPECT_EQ(reading.record->language, "fr");
        EXPECT_EQ(reading.record->start, c.start);
        // The record holds the moves as read, while reading.game is the game obtained by playing
        // them from the start. Both are compared, so a fault in reading can be told from one in
        // replaying.
        EXPECT_EQ(reading.record->moves, c.game.History());
        EXPECT_EQ(reading.game->GetPosition(), c.game.GetPosition());
        EXPECT_EQ(reading.game->History(), c.game.History());
        EXPECT_EQ(reading.game->Winner(), c.game.Winner());
        // Writing the record again must give the same text, which also covers the starting time
        // and the result line, not compared on their own above.
        EXPECT_EQ(WriteRecord(*reading.record), text);
    }
}

// The lines of a good record, to spoil one at a time.
std::string Record(const std::string& header, const std::string& keys, const std::string& moves) {
    // The header gets its line break here, but keys and moves must bring their own.
    return header + "\n" + keys + moves;
}

const std::string kHeader = "Orbellis game record 1";
const std::string kKeys =
    "players: 2\nseats: person, computer 3\nlanguage: en\nstarted: 2026-12-17T07:31:05Z\n"
    "start: 2 1 11@12 12@13 13@14 14@15 15@16 16@17 17@18 21@21 22@31 23@41 24@51 25@61 26@71 27@81\n"
    "result: unfinished\nmoves: 2\n";
// The first move is one step of nine digits, the second two steps, 18 digits. The announced count
// of 2 counts moves, not steps.
const std::string kMoves = "121312100\n212122200213222200\n";

TEST(GameRecord, ABadRecordIsRefusedWithItsLineAndReason) {
    // The unspoilt record must be accepted first, otherwise a refusal below could come from
    // something other than the change made.
    ASSERT_TRUE(ReadRecord(Record(kHeader, kKeys, kMoves)).record);
    // Works on a copy and changes the first occurrence alone. The piece to replace must be
    // present: find would otherwise give npos, and replace throws on that.
    auto with = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string good = Record(kHeader, kKeys, kMoves);
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"Empty", "", "line 1: not an Orbellis game record"},
        {"OtherFile", "GIF89a\n", "line 1: not an Orbellis game record"},
        {"NoVersion", Record("Orbellis game record", kKeys, kMoves), "line 1: not an Orbellis game record"},
        {"NewerVersion", Record("Orbellis game record 2", kKeys, kMoves),
         "line 1: a record of version 2, newer than this program reads (1)"},
        {"NotAKey", with(good, "language: en", "language en"), "line 4: expected a line 'key: value'"},
        {"UnknownKey", with(good, "language: en", "colour: en"), "line 4: unknown key 'colour'"},
        {"KeyTwice", with(good, "language: en", "players: 2"), "line 4: 'players' comes twice"},
        {"BadPlayers", with(good, "players: 2", "players: 5"), "line 2: players must be 2, 3 or 4"},
        {"SeatMissing", with(good, "person, computer 3", "person"),
         "line 3: seats must be one 'person' or 'computer 1' to 'computer 5' for each of the 2 players, "
         "separated by "
         "commas"},
        {"BadLevel", with(good, "computer 3", "computer 6"),
         "line 3: seats must be one 'person' or 'computer 1' to 'computer 5' for each of the 2 players, "
         "separated by "
         "commas"},
        {"BadLanguage", with(good, "language: en", "language: de"), "line 4: language must be fr or en"},
        {"BadTime", with(good, "07:31:05Z", "07:31:05"),
         "line 5: started must be a universal time as 2026-12-17T07:31:05Z"},
        {"BadStart", with(good, "11@12", "11@19"),
         "line 6: start: planet 11: rows and columns go from 1 to 8"},
        {"StartOfAnotherCount", with(good, "players: 2", "players: 3"),
         "line 3: seats must be one 'person' or 'computer 1' to 'computer 5' for each of the 3 players, "
         "separated by "
         "commas"},
        {"BadResult", with(good, "result: unfinished", "result: won"),
         "line 7: result must be unfinished, draw or winner and a colour that plays"},
        {"WrongResult", with(good, "result: unfinished", "result: winner 2"),
         "line 7: the result says winner 2, but the moves end with the game going on"},
        {"BadMove", with(good, "212122200213222200", "21212220021322220x"),
         "line 10: '21212220021322220x' is not a move: whole steps of nine digits"},
        {"IllegalMove", with(good, "212122200213222200", "121314200"),
         "line 10: move 121314200 is not legal in the position reached"},
        {"CutInAMove", good.substr(0, good.size() - 5),
         "line 10: '21212220021322' is not a move: whole steps of nine digits"},
        {"CutBeforeAMove", good.substr(0, good.size() - 19),
         "line 10: the record is cut short: 2 moves announced, 1 found"},
        {"CutInTheKeys", good.substr(0, good.find("result:")),
         "line 7: the record is cut short: no 'result' line"},
        {"MoreMovesThanAnnounced", good + "121413100\n", "line 11: more moves than the 2 announced"},
    };
    for (const Case& c : cases) {
        const RecordReading reading = ReadRecord(c.text);
        // A refusal gives neither record nor game, even when the fault shows up late, as with an
        // illegal second move.
        EXPECT_FALSE(reading.record) << c.name;
        EXPECT_FALSE(reading.game) << c.name;
        EXPECT_EQ(reading.error, c.error) << c.name;
        // The French reason names the same line, and says something.
        const std::string number = reading.error.substr(5, reading.error.find(':') - 5);
        const std::string lineFr = "ligne " + number + " : ";
        EXPECT_EQ(reading.errorFr.rfind(lineFr, 0), 0u) << c.name << ": " << reading.errorFr;
        EXPECT_GT(reading.errorFr.size(), lineFr.size() + 10) << c.name;
    }
    // The loop above checks the French line number and a minimum length. These three pin the full
    // wording, with a key, a move and two counts put into it.
    const struct {
        std::string text;
        const char* errorFr;
    } french[] = {
        {with(good, "language: en", "colour: en"), "ligne 4 : clé inconnue « colour »"},
        {with(good, "212122200213222200", "121314200"),
         "ligne 10 : le coup 121314200 n'est pas permis dans la position atteinte"},
        {good.substr(0, good.size() - 19),
         "ligne 10 : la partie enregistrée est coupée : 2 coups annoncés, 1 trouvés"},
    };
    for (const auto& c : french) {
        EXPECT_EQ(ReadRecord(c.text).errorFr, c.errorFr);
    }
}

// Gives each test a folder of its own. The process number and the test's name are in the folder's
// name, so tests running at the same time do not share files.
class RecordFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("orbellis-record-test-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same process number may have left. A folder that
        // does not exist is no error here.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // Write permission comes back first, because a test may have taken it away and a folder's
        // entries cannot be removed without it.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

TEST_F(RecordFiles, AWholeFileReplacesTheOldOneAndNothingIsLeftBeside) {
    const std::string path = (folder / "game.orbellis").string();
    ASSERT_EQ(WriteFileWhole(path, "first"), "");
    ASSERT_EQ(WriteFileWhole(path, "second and longer"), "");
    EXPECT_EQ(ReadFileWhole(path).text.value_or(""), "second and longer");
    // Counts the folder's entries. Exactly one means no temporary file stays behind after two
    // writes.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(RecordFiles, FailuresAreReportedAndChangeNothing) {
    const std::string path = (folder / "game.orbellis").string();
    ASSERT_EQ(WriteFileWhole(path, "kept"), "");
    // A folder that cannot be written: the old file stays whole.
    std::filesystem::permissions(folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // The superuser may write whatever the permission bits say, so the refusal is expected of
    // other users alone. The old file itself is still writable; the failure shows that writing
    // needs a new entry in the folder, not an overwrite in place.
    if (::geteuid() != 0) {
        EXPECT_NE(WriteFileWhole(path, "lost"), "");
    }
    EXPECT_EQ(ReadFileWhole(path).text.value_or(""), "kept");
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    // A missing parent folder is reported and not created.
    EXPECT_EQ(WriteFileWhole((folder / "missing" / "game").string(), "x").rfind("cannot write ", 0), 0u);
    EXPECT_EQ(ReadFileWhole((folder / "missing").string()).error.rfind("cannot read ", 0), 0u);
    EXPECT_EQ(ReadFileWhole(folder.string()).error, "cannot read " + folder.string() + ": not a file");
    // The limit is 3 bytes and the file holds the four of "kept".
    EXPECT_EQ(ReadFileWhole(path, 3).error, "cannot read " + path + ": too large");
    // /dev/full is a device and not a folder, so no file can be made below it, even by the
    // superuser.
    EXPECT_NE(WriteFileWhole("/dev/full/record", "x"), "");
}

}  // namespace
}  // namespace orbellis
