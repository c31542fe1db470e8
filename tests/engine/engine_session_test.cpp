// SPDX-License-Identifier: GPL-3.0-or-later
// orbellis-engine's protocol, fed command scripts as a user or a test harness would type them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "rules/game.h"
#include "tests/rules/board_fixture.h"
#include "tools/engine/engine_session.h"

namespace orbellis {
namespace {

// Runs whole engine sessions in memory: a script goes in as the command stream, and the answers
// come back as one string to compare or to read line by line. Each call starts a new session with
// an empty two-player board, so state passes between calls only through record files. Any text on
// the error stream fails the test, and the exit code is handed over when asked for. Since answers
// carry no command names, the tests rely on their order: one line for most commands, eight rows
// for a board, and a list closed by "end". The last test calls RunEngine directly, because it
// needs streams that fail.
std::string Answers(const std::string& script, int* status = nullptr) {
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    const int code = RunEngine(in, out, err);
    EXPECT_EQ(err.str(), "");
    if (status != nullptr) {
        *status = code;
    }
    return out.str();
}

// Row 1 comes first and column 1 is leftmost; a digit is the colour of the planet there and a dot
// is an empty point. With two players each colour has seven planets: White in row 1 from column 2,
// Black in column 1 from row 2.
constexpr char kStartBoard[] =
    ".1111111\n2.......\n2.......\n2.......\n2.......\n2.......\n2.......\n2.......\n";
constexpr char kEmptyBoard[] =
    "........\n........\n........\n........\n........\n........\n........\n........\n";

// One session and its complete expected output.
struct ScriptCase {
    // Becomes part of the GoogleTest name, so it must be unique and made of letters and digits.
    const char* name;
    const char* script;
    const char* answer;
};

// Prints the name in place of the raw pointers when a case fails.
void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

class EngineScript : public ::testing::TestWithParam<ScriptCase> {};

// The whole output is compared, so an additional, absent or reordered line fails as surely as a
// wrong one.
TEST_P(EngineScript, AnswersEveryCommand) {
    EXPECT_EQ(Answers(GetParam().script), GetParam().answer);
}

// A position text reads players, colour to move, then planets as colour and number, "@", row and
// column. In PositionSetAndReadBack, 3 2 11@13 means three players, Black to move and White 1 on
// row 1, column 3, which the printed board confirms. Turn and winner answer 0 for nobody. In
// WhiteWinsByItsLastMove, White's sixth planet goes from (7, 7) to (8, 6), which fills its row of
// six on row 8, and the winner changes from 0 to 1.
const ScriptCase kScripts[] = {
    {"EmptyBoardTwoPlayersAtFirst", "board\nwinner\ncannotmove 1\n",
     "........\n........\n........\n........\n"
     "........\n........\n........\n........\n0\nyes\n"},
    {"StartPositionAndItsMoves", "start\nboard\nmoves 1 2\nmoves 1 1\n",
     "ok\n.1111111\n2.......\n2.......\n2.......\n2.......\n2.......\n2.......\n2.......\n"
     "121314200\n121312100\n121312100122212100\nend\n111213200\nend\n"},
    {"PlacedPositionLonePair", "place 1 1 5 4\nplace 2 1 5 5\nmoves 1 1\nmoves 2 1\n",
     "ok\nok\n115455100\n115455100114555100\n115455200\nend\n215554100\n215554100216454100\n215554200\nend"
     "\n"},
    // The mover ends on the hit point and Black 2 on its landing point; then it is Black's turn.
    {"PlayEjects",
     "place 1 1 5 4\nplace 2 1 5 5\nplace 2 2 4 5\nplay 115455200116555200115655222\nboard\n"
     "play 115455200\nmoves 2 2\n",
     "ok\nok\nok\nok\n........\n........\n........\n...21...\n....2...\n........\n........\n........\n"
     "error: the path moves colour 1 but colour 2 is to move\n"
     "224445100\n224445100223545100\n224445100223545100224645121\n224445221\nend\n"},
    // White 1 cannot move: after Black's move the turn comes back to Black.
    {"BlockedPlayerGivesTheTurnBack",
     "place 1 1 1 1\nplace 2 1 5 5\nplace 2 2 5 6\nturn 2\ncannotmove 1\nplay 215556100\nplay 225646100\n",
     "ok\nok\nok\nok\nyes\nok\nok\n"},
    {"RemovedPlanetLeavesTheBoard", "start\nremove 1 2\nboard\nmoves 1 2\nmoves 1 1\n",
     "ok\nok\n.1.11111\n2.......\n2.......\n2.......\n2.......\n2.......\n2.......\n2.......\nend\nend\n"},
    {"WhiteWinsByItsLastMove",
     "players 3\nplace 1 1 8 1\nplace 1 2 8 2\nplace 1 3 8 3\nplace 1 4 8 4\nplace 1 5 8 5\nplace 1 6 7 7\n"
     "place 2 1 7 6\nwinner\nplay 167776100\nwinner\nboard\n",
     "ok\nok\nok\nok\nok\nok\nok\nok\n0\nok\n1\n"
     "........\n........\n........\n........\n........\n........\n.....2..\n111111..\n"},
    {"FourPlayersStart", "players 4\nstart\nboard\ncannotmove 4\nwinner\n",
     "ok\nok\n.111111.\n2......4\n2......4\n2......4\n2......4\n2......4\n2......4\n.333333.\nno\n0\n"},
    // The game's history, the player to move read back, and the move taken back.
    {"HistoryTurnAndUndo",
     "start\nhistory\nplay 121312100\nplay 212122200213222200\nhistory\nturn\nundo\nturn\n"
     "history\nundo\nundo\n",
     "ok\nend\nok\nok\n121312100\n212122200213222200\nend\n1\nok\n2\n121312100\nend\nok\n"
     "error: no move to take back\n"},
    {"PositionSetAndReadBack",
     "position 3 2 11@13 12@23 21@22 31@82\nposition\nturn\nboard\nhistory\nlegal\n",
     "ok\n3 2 11@13 12@23 21@22 31@82\n2\n..1.....\n.21.....\n........\n........\n........\n........\n"
     "........\n.3......\n"
     "end\n212223111\n212223200\n212223200213323200\n212223200213323200212423211\nend\n"},
    // White 2 goes home and runs into itself; then nobody can move: nothing is legal, nothing counts.
    {"NobodyCanMoveAfterAMove",
     "position 2 1 11@33 12@54 13@53 14@22 15@15 21@55 22@35\n"
     "play 125455100124535200123635200122535200123433100124353200125253200126353212\nturn\nlegal\nperft 2\n"
     "divide 1\nplay 111213200\nundo\nturn\n",
     "ok\nok\n0\nend\n0\ntotal 0\nerror: nobody can move any more\nok\n1\n"},
    {"QuitEndsTheSession", "start\nquit\nboard\n", "ok\nok\n"},
    {"BlankAndCarriageReturnLines", "start\r\n\nboard  \r\n",
     "ok\nerror: empty "
     "line\n.1111111\n2.......\n2.......\n2.......\n2.......\n2.......\n2.......\n2.......\n"},
};

INSTANTIATE_TEST_SUITE_P(Scripts, EngineScript, ::testing::ValuesIn(kScripts),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Each refused line is followed by a board command, so a change shows right after the command that
// made it. The opening move gives the session a history and a turn that a wrongly accepted command
// could disturb.
TEST(EngineErrors, RefusedCommandsChangeNothing) {
    // The list mixes unknown words, wrong argument counts, numbers out of range, malformed numbers
    // and well-formed requests that the position forbids. For instance, "place 1 1 1 4" names a
    // point held by another White planet, "play 121312100" repeats White's move on Black's turn,
    // and "position 2 1 11@12 11@13" places one planet twice. The empty string is a case too: an
    // empty line gets an error, not silence.
    const char* refused[] = {
        "",
        "jump",
        "MOVES 1 1",
        "players 1",
        "players 5",
        "players x",
        "players 2 3",
        "players",
        "start now",
        "place 3 1 4 4",
        "place 1 8 4 4",
        "place 1 0 4 4",
        "place 1 1 9 1",
        "place 1 1 0 1",
        "place 1 1 1 4",
        "place 1 1 4",
        "place 1 1 4 4 4",
        "place 1 1 4 +4",
        "place 1 1 4 4x",
        "remove 2 8",
        "remove 3 1",
        "remove 1",
        "turn 3",
        "turn 0",
        "turn 1 2",
        "moves 1",
        "moves 5 1",
        "moves 1 8",
        "play",
        "play 12131210",
        "play 12131210x",
        "play 212122100",
        "play 121312100",
        "play 212122200 212122200",
        "play 921312100",
        "play 281312100",
        "play 121312100122212",
        "cannotmove 3",
        "cannotmove",
        "winner now",
        "board 1",
        "perft -1",
        "perft 8",
        "divide 0",
        "divide 8",
        "legal now",
        "history 1",
        "help me",
        "position 2 1 11@12 11@13",
        "position 5 1",
        "position 2 1 x",
        "perft x",
        "perft",
        "quit now",
        "go",
        "go level",
        "go level 0",
        "go level 6",
        "go level 2 3",
        "go movetime 0",
        "go movetime 600001",
        "go depth 3",
        "seed",
        "seed -1",
        "seed x",
    };
    std::string script = "start\nplay 121312100\nboard\n";
    for (const char* line : refused) {
        script += std::string(line) + "\nboard\n";
    }
    // A legal move for Black only, so its acceptance at the end shows that the turn survived every
    // refusal.
    script += "play 212122200213222200\nboard\n";
    // White 2 has left row 1, column 3 for row 2, column 2.
    const std::string afterFirstMove =
        ".1.11111\n21......\n2.......\n2.......\n2.......\n2.......\n2.......\n2.......\n";
    // Black 1 has gone from row 2, column 1 in two steps around the White planet on (2, 2), ending
    // on its other side in column 3.
    const std::string afterSecondMove =
        ".1.11111\n.12.....\n2.......\n2.......\n2.......\n2.......\n2.......\n2.......\n";

    std::istringstream answers(Answers(script));
    std::string line;
    ASSERT_TRUE(std::getline(answers, line));
    EXPECT_EQ(line, "ok");
    ASSERT_TRUE(std::getline(answers, line));
    EXPECT_EQ(line, "ok");
    // Takes exactly eight rows from the shared stream and moves it forward. If the output ends
    // early it returns what it got, so the comparison fails instead of the loop hanging.
    auto readBoard = [&answers]() {
        std::string board;
        std::string row;
        for (int k = 0; k < 8 && std::getline(answers, row); ++k) {
            board += row + "\n";
        }
        return board;
    };
    EXPECT_EQ(readBoard(), afterFirstMove);
    for (const char* command : refused) {
        ASSERT_TRUE(std::getline(answers, line));
        // Searching backwards from index 0 can match only at the start, so this is a test for the
        // prefix.
        EXPECT_EQ(line.rfind("error: ", 0), 0u) << '"' << command << "\" answered " << line;
        // The prefix "error: " has 7 characters, so a longer line has some text after it.
        EXPECT_GT(line.size(), 7u) << "an error gives its reason";
        EXPECT_EQ(readBoard(), afterFirstMove) << '"' << command << '"';
    }
    // Still Black to move, with the same candidates.
    ASSERT_TRUE(std::getline(answers, line));
    EXPECT_EQ(line, "ok");
    EXPECT_EQ(readBoard(), afterSecondMove);
    // Nothing may be left over. A refused command that answered two lines would also put every
    // later read out of step.
    EXPECT_FALSE(std::getline(answers, line));
}

TEST(EngineSessionEnd, EndOfInputAndQuitExitWithZero) {
    // Starts at a value the engine must replace, so a status that was not handed over cannot pass
    // for 0.
    int status = -1;
    EXPECT_EQ(Answers("", &status), "");
    EXPECT_EQ(status, 0);
    status = -1;
    // The last line has no newline and must still be carried out.
    EXPECT_EQ(Answers("quit", &status), "ok\n");
    EXPECT_EQ(status, 0);
    // Input that ends without quit still gets its answers, and a new session has no planets until
    // start or place.
    EXPECT_EQ(Answers("board"), kEmptyBoard);
}

// A signature of the move search, as a chess engine's perft: these counts were taken from this
// implementation once the documented candidate lists had been checked. A change to the search that
// alters any list, its order aside, changes them.
TEST(EnginePerft, SignatureAtLowDepth) {
    struct Case {
        int players;
        int depth;
        // Kept as text because it is compared with the answer line as it stands.
        const char* count;
    };
    // Depth 0 counts the position itself, hence 1; depth 1 gives the 13 legal first moves of two
    // players. Three and four players start with six planets each, so their counts differ from
    // those of the two-player game.
    const Case cases[] = {
        {2, 0, "1"}, {2, 1, "13"}, {2, 2, "170"}, {2, 3, "2230"}, {3, 2, "145"}, {4, 2, "145"},
    };
    for (const Case& c : cases) {
        // The two "ok" lines expected before the count answer players and start.
        const std::string script =
            "players " + std::to_string(c.players) + "\nstart\nperft " + std::to_string(c.depth) + "\n";
        EXPECT_EQ(Answers(script), "ok\nok\n" + std::string(c.count) + "\n")
            << c.players << " players, depth " << c.depth;
    }
    // Counting leaves the position and the turn as they were.
    EXPECT_EQ(Answers("start\nperft 3\nboard\nplay 121312100\n"),
              std::string("ok\n2230\n") + kStartBoard + "ok\n");
}

// divide splits perft by first move: its lines are the legal moves, in order, and they add up.
TEST(EnginePerft, DivideSumsToPerft) {
    // One move is played first, so the split is checked with Black to move, away from the start
    // position.
    for (const char* players : {"2", "3", "4"}) {
        std::istringstream answers(Answers("players " + std::string(players) +
                                           "\nstart\nplay 121312100\nlegal\ndivide 3\nperft 3\n"));
        std::string line;
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(std::getline(answers, line));
            ASSERT_EQ(line, "ok");
        }
        std::vector<std::string> legal;
        // The loop also consumes "end", which leaves the stream at the first line of divide.
        while (std::getline(answers, line) && line != "end") {
            legal.push_back(line);
        }
        std::uint64_t sum = 0;
        for (const std::string& path : legal) {
            ASSERT_TRUE(std::getline(answers, line));
            const std::size_t blank = line.find(' ');
            ASSERT_NE(blank, std::string::npos) << line;
            // Reading one divide line per legal path checks both the order and the number of
            // lines: an extra line would be met where the total is expected.
            EXPECT_EQ(line.substr(0, blank), path);
            sum += std::stoull(line.substr(blank + 1));
        }
        ASSERT_TRUE(std::getline(answers, line));
        EXPECT_EQ(line, "total " + std::to_string(sum));
        ASSERT_TRUE(std::getline(answers, line));
        // Perft runs after divide in the same session, so this also shows that dividing left the
        // position as it was.
        EXPECT_EQ(line, std::to_string(sum)) << players << " players";
        // With no legal moves every sum above would be 0 and agree, so the test insists on a real
        // count.
        EXPECT_GT(sum, 0u);
    }
}

TEST(EngineHelp, ListsEveryCommandThenEnd) {
    // The newline put in front lets the first command be found by the same search as the others,
    // at the start of a line.
    std::string help(1, '\n');
    help += Answers("help\n");
    for (const char* command :
         {"help",       "quit",         "players N",  "start",          "position TEXT",   "place C I R K",
          "remove C I", "turn C",       "moves C I",  "legal",          "play PATH",       "undo",
          "history",    "cannotmove C", "winner",     "board",          "perft D",         "divide D",
          "load FILE",  "save FILE",    "go level L", "go movetime MS", "analyse level L", "seed N"}) {
        // The blank after the command makes the match end with its last argument, so "go level"
        // alone would not pass for "go level L".
        EXPECT_NE(help.find(std::string("\n") + command + " "), std::string::npos) << command;
    }
    EXPECT_EQ(help.substr(0, 6), "\nhelp ");
    EXPECT_EQ(help.substr(help.size() - 4), "end\n");
}

// `help` and docs/engine.md list the same commands with the same arguments, in the same order.
TEST(EngineHelp, TheProtocolDocumentListsTheSameCommands) {
    // The build supplies the path of the document as a macro.
    std::ifstream document(ORBELLIS_ENGINE_DOCUMENT);
    ASSERT_TRUE(document) << ORBELLIS_ENGINE_DOCUMENT;
    std::vector<std::string> documented;
    std::string line;
    while (std::getline(document, line)) {
        if (line.rfind("| `", 0) == 0) {
            // Skips the three characters of the row's opening and keeps the text up to the closing
            // backquote. For a row starting with turn C in backquotes, the closing one is at index
            // 9, so 9 - 3 = 6 characters are taken.
            documented.push_back(line.substr(3, line.find('`', 3) - 3));
        }
    }
    std::vector<std::string> listed;
    for (const std::string& command : EngineSession::CommandList()) {
        // A list entry is the command, at least two blanks and its description. Cutting at the
        // first double blank keeps the single blanks between arguments; an entry without one is
        // kept whole.
        listed.push_back(command.substr(0, command.find("  ")));
    }
    // Comparing the sequences, not sets, makes the order count as well.
    EXPECT_EQ(documented, listed);
}

// A game saved as a record and loaded in another session is the same game: position, history, result.
TEST(EngineRecords, SaveThenLoadGivesTheSameGameAndABadFileChangesNothing) {
    // The process number keeps test processes running at the same time out of each other's
    // folders.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orbellis-engine-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The blank in the name is deliberate: save and load must take it as part of the file name.
    const std::string file = (folder / "a game.orbellis").string();
    const std::string played = Answers("players 3\nstart\nplay 121312100\nplay 212122200213222200\nsave " +
                                       file + "\nposition\nhistory\n");
    // Players, start, two plays and save answer five times "ok" and a newline, 15 characters in
    // all. What remains is the position and the history.
    const std::string answers = played.substr(played.find("ok\nok\nok\nok\nok\n") + 15);
    // The new session is not told the number of players, so that must come from the record. After
    // White and Black have moved, the turn is 3.
    EXPECT_EQ(Answers("load " + file + "\nposition\nhistory\nturn\n"), "ok\n" + answers + "3\n");

    // Refused, the game goes on as it was.
    std::ofstream(folder / "bad.orbellis") << "Orbellis game record 1\nplayers: 9\n";
    // Three refusals in one session: a record that stops before its third line, a folder given as
    // a file, and a save into a folder that does not exist. The empty history and the two-player
    // start position that follow show that none of them touched the game.
    EXPECT_EQ(
        Answers("start\nload " + (folder / "bad.orbellis").string() + "\nload " + folder.string() +
                "\nsave " + (folder / "no" / "such").string() + "\nhistory\nposition\n"),
        "ok\nerror: line 3: the record is cut short: no 'seats' line\nerror: cannot read " + folder.string() +
            ": not a file\nerror: cannot write " + (folder / "no" / "such").string() +
            ": No such file or directory\nend\n"
            "2 1 11@12 12@13 13@14 14@15 15@16 16@17 17@18 21@21 22@31 23@41 24@51 25@61 26@71 27@81\n");
    std::filesystem::remove_all(folder);
}

// `analyse` judges the start of the history and each position after it; a record loaded is judged from its
// own start. White wins in one here: the search sees it before the move, and the winner holds everything
// after.
TEST(EngineAnalyse, OneLineForEachPositionOfTheHistory) {
    const Position position = fixture::Drawn(fixture::kWhiteWinsInOne);
    Game game;
    // An empty answer means that the position was accepted.
    ASSERT_EQ(game.SetPosition(position), "");
    std::string winning;
    for (const std::string& path : game.LegalMoves()) {
        // Each path is tried on a copy, so the game stays at the starting position while its list
        // is walked.
        Game trial(game);
        if (trial.Play(path).played && trial.Winner() == 1) {
            winning = path;
        }
    }
    // The expected answers below only make sense if the position really has a winning move.
    ASSERT_FALSE(winning.empty());
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("orbellis-analyse-" + std::to_string(::getpid()) + ".orbellis");
    // Start wipes the session before load, so the analysis can come only from the record. Its
    // lines give the number of moves played, then a percentage for each colour: White has 100 both
    // before the winning move and after it.
    EXPECT_EQ(Answers("position " + WritePosition(position) + "\nplay " + winning + "\nsave " +
                      file.string() + "\nstart\nload " + file.string() + "\nanalyse\n"),
              "ok\nok\nok\nok\nok\n0 100 0\n1 100 0\nend\n");
    std::filesystem::remove(file);

    // From the start of a three-player game: three colours sharing a hundred, before and after the move.
    std::istringstream lines(Answers("players 3\nstart\nplay 121312100\nanalyse level 2\n"));
    std::string line;
    // Counts from -3 so that the three "ok" lines come first and the loop variable then equals the
    // move number, 0 and 1, of each analysis line.
    for (int expected = -3; expected <= 1; ++expected) {
        ASSERT_TRUE(std::getline(lines, line));
        if (expected < 0) {
            EXPECT_EQ(line, "ok");
            continue;
        }
        std::istringstream numbers(line);
        // A line without a number cannot pass as move 0.
        int move = -1;
        int sum = 0;
        int count = 0;
        numbers >> move;
        // Reads percentages until the line runs out and counts them, so both a lacking and an
        // extra colour are noticed.
        for (int percent = 0; numbers >> percent; ++count) {
            sum += percent;
        }
        EXPECT_EQ(move, expected);
        EXPECT_EQ(count, 3) << line;
        // Whatever rounding is done, the printed whole numbers must still add up to 100.
        EXPECT_EQ(sum, 100) << line;
    }
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "end");

    EXPECT_EQ(
        Answers("analyse level 0\nanalyse level 6\nanalyse now\n"),
        "error: analyse level takes a level from 1 to 5\nerror: analyse level takes a level from 1 to 5\n"
        "error: analyse takes nothing or level L\n");
}

// The computer's move is a legal path of the player to move, and the engine does not play it.
TEST(EngineGo, AnswersALegalPathWithoutPlayingIt) {
    // Covers the five levels and the search limited by time, which take the same answer format.
    for (const char* go :
         {"go level 1", "go level 2", "go level 3", "go level 4", "go level 5", "go movetime 30"}) {
        std::istringstream answers(
            Answers(std::string("players 3\nstart\nseed 9\n") + go + "\nboard\nlegal\n"));
        std::string line;
        for (int k = 0; k < 3; ++k) {
            ASSERT_TRUE(std::getline(answers, line));
            ASSERT_EQ(line, "ok");
        }
        ASSERT_TRUE(std::getline(answers, line));
        ASSERT_EQ(line.rfind("bestmove ", 0), 0u) << go << " answered " << line;
        // Drops "bestmove ", which is 9 characters long.
        const std::string path = line.substr(9);
        std::string board;
        for (int k = 0; k < 8 && std::getline(answers, line); ++k) {
            board += line + "\n";
        }
        // The board is asked for after go, so a move that had been played would show here.
        EXPECT_EQ(board, ".111111.\n2.......\n2.......\n2.......\n2.......\n2.......\n2.......\n.333333.\n")
            << go;
        // The legal list is also asked for after go. Finding the path in it shows that the turn
        // has not passed on either.
        bool listed = false;
        while (std::getline(answers, line) && line != "end") {
            listed = listed || line == path;
        }
        EXPECT_TRUE(listed) << go << " answered " << path;
    }
}

// Two lone planets with nothing beside them cannot turn, so the turn is 0. Both kinds of search
// must then answer "none" instead of failing or waiting for a move.
TEST(EngineGo, AnswersNoneWhenNobodyCanMove) {
    EXPECT_EQ(Answers("place 1 1 1 1\nplace 2 1 5 5\nturn\ngo level 3\ngo movetime 10\n"),
              "ok\nok\n0\nbestmove none\nbestmove none\n");
}

// However a position comes in (its text, planets placed by hand, a record's start), the turn ends with a
// colour that can move, nobody (a draw), or the position's winner: never with a colour that cannot move.
TEST(EngineTurn, EveryWayInLeavesTheTurnWithAColourThatCanMove) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orbellis-engine-turn-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Each position is brought in three ways and must give the same three answers. In
    // NoPlanetOfTheColourToMove the text says Black to move but holds White planets only, so the
    // turn becomes 1. In AWinnerOnTheBoard the turn stays with 2, yet nothing is legal, because
    // White has already won.
    const struct Case {
        const char* name;
        const char* position;
        const char* result;   // of a record starting there
        const char* answers;  // turn, whether anything is legal, winner
    } cases[] = {
        {"NoPlanetOfTheColourToMove", "2 2 11@12 12@13 13@14 14@15 15@16 16@17 17@18", "unfinished",
         "1\nlegal\n0\n"},
        {"TheColourToMoveBlocked", "2 1 11@11 21@55 22@56", "unfinished", "2\nlegal\n0\n"},
        {"EveryoneBlocked", "2 1 11@11 21@55", "draw", "0\nnone\n0\n"},
        {"AWinnerOnTheBoard", "2 2 11@81 12@82 13@83 14@84 15@85 16@86 17@87 21@11 22@12", "winner 1",
         "2\nnone\n1\n"},
    };
    const std::string ask = "turn\nlegal\nwinner\n";
    // Reduces the legal list to one word, so the cases need not spell out every path.
    auto summary = [](const std::string& answers) {
        // The turn, then "legal" or "none" for the list of legal paths, then the winner.
        std::istringstream lines(answers);
        std::string turn;
        std::string line;
        std::getline(lines, turn);
        std::getline(lines, line);
        // An "end" right after the turn means an empty list; any other line is the first path.
        const std::string legal = line == "end" ? "none" : "legal";
        // Skips to "end" so that the next line is the winner. It does nothing if the list was
        // empty, and it stops if the output breaks off.
        while (line != "end" && std::getline(lines, line)) {
        }
        std::string winner;
        std::getline(lines, winner);
        return turn + "\n" + legal + "\n" + winner + "\n";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = c.position;
        // The first three characters are the "ok" line of the position command.
        EXPECT_EQ(summary(Answers("position " + text + "\n" + ask).substr(3)), c.answers) << "position";

        // Planet by planet, then the turn given.
        std::string byHand = "players 2\n";
        // The first four characters hold the number of players and the colour to move, each
        // followed by a blank; the planets start after them.
        std::istringstream words(text.substr(4));
        for (std::string planet; words >> planet;) {
            // Splits a planet by character position and skips the "@" at index 2: 11@12 becomes
            // "place 1 1 1 2".
            byHand += "place " + planet.substr(0, 1) + " " + planet.substr(1, 1) + " " + planet.substr(3, 1) +
                      " " + planet.substr(4, 1) + "\n";
        }
        // Given last, once all planets are down, since whether a colour can move depends on the
        // whole position.
        byHand += "turn " + text.substr(2, 1) + "\n";
        const std::string placed = Answers(byHand + ask);
        // The number of "ok" lines varies with the number of planets, so the summary starts after
        // the last one, which answers turn.
        EXPECT_EQ(summary(placed.substr(placed.rfind("ok\n") + 3)), c.answers) << "by hand";

        const std::filesystem::path record = folder / (std::string(c.name) + ".orbellis");
        // A record without moves, so its start position alone decides the turn. The stream closes
        // with the statement, before load reads the file.
        std::ofstream(record)
            << "Orbellis game record 1\nplayers: 2\nseats: person, computer 2\nlanguage: en\n"
               "started: 2026-12-17T10:00:00Z\nstart: "
            << text << "\nresult: " << c.result << "\nmoves: 0\n";
        const std::string loaded = Answers("load " + record.string() + "\n" + ask);
        // Stops here with the engine's own message if the record is refused; cutting three
        // characters off an error would give a confusing summary.
        ASSERT_EQ(loaded.substr(0, 3), "ok\n") << loaded;
        EXPECT_EQ(summary(loaded.substr(3)), c.answers) << "record";
    }
    std::filesystem::remove_all(folder);
}

// FILE is the rest of the line as written; only a regular file is ever replaced.
TEST(EngineRecords, AFileNameIsTakenAsWrittenAndOnlyARegularFileIsReplaced) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orbellis-engine-names-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The working directory belongs to the whole process, so it is remembered here and put back at
    // the end for the tests that follow.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    // Blanks in front, doubled inside and at the end: each would be lost if the line were split
    // into words or trimmed.
    for (const std::string name : {" lead.orbellis", "two  spaces .orbellis", "trail.orbellis "}) {
        SCOPED_TRACE("'" + name + "'");
        EXPECT_EQ(Answers("start\nplay 121312100\nsave " + name + "\nload " + name + "\nhistory\n"),
                  "ok\nok\nok\nok\n121312100\nend\n");
        // Looks for the exact name on disk. If save and load both trimmed the name in the same
        // way, the round trip above would still succeed.
        EXPECT_TRUE(std::filesystem::is_regular_file(folder / name));
    }
    // A tab separates as a blank does; a carriage return ends the line.
    EXPECT_EQ(Answers("start\nsave\ttab.orbellis\r\n"), "ok\nok\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "tab.orbellis"));

    // Opening a pipe for writing waits for a reader, and there is none, so the engine has to
    // refuse it by its kind before opening it.
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    std::filesystem::create_directory("folder");
    EXPECT_EQ(
        Answers("start\nsave pipe\nsave folder\n"),
        "ok\nerror: cannot write pipe: not a regular file\nerror: cannot write folder: not a regular file\n");
    // The refusals must leave both entries as they were, with no file created inside the folder.
    EXPECT_TRUE(std::filesystem::is_fifo(folder / "pipe"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "folder"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "folder"));
    // Leaves the folder before deleting it, so that the process does not stay in a directory that
    // no longer exists.
    std::filesystem::current_path(before);
    std::filesystem::remove_all(folder);
}

// Standard streams that fail: the engine says so on the error stream and ends with a failure status.
TEST(EngineStreams, AFailureToReadOrWriteIsNeverASilentSuccess) {
    // One buffer serves both directions. It has no storage, so the first character written or read
    // reaches one of these two functions.
    struct FailingBuffer : std::streambuf {
        // Returning end of file here tells the output stream that the write failed.
        int overflow(int) override { return traits_type::eof(); }
        // Throws because returning end of file would look like an ordinary end of input. The input
        // stream catches the exception and marks itself as bad, which the engine can tell apart.
        int underflow() override { throw std::ios_base::failure("unreadable"); }
    };
    FailingBuffer failing;
    std::istringstream in("start\nboard\n");
    std::ostream brokenOut(&failing);
    std::ostringstream err;
    // The commands themselves are valid, so the failure status can come only from the answers that
    // could not be written.
    EXPECT_EQ(RunEngine(in, brokenOut, err), 1);
    EXPECT_EQ(err.str().rfind("orbellis-engine: cannot write the answers", 0), 0u) << err.str();

    std::istream brokenIn(&failing);
    std::ostringstream out;
    // Empties the stream of the first message, so that the prefix check below sees the second one
    // at index 0.
    err.str("");
    EXPECT_EQ(RunEngine(brokenIn, out, err), 1);
    EXPECT_EQ(err.str().rfind("orbellis-engine: cannot read the commands", 0), 0u) << err.str();
    // Nothing was read, so nothing may be answered.
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace orbellis
