// SPDX-License-Identifier: GPL-3.0-or-later
// No game is lost: the game in play is saved however the board is left and goes on from the options window, a
// saved game that does not read is set aside, a save that fails is said once, and finished games are watched
// again in the demonstration's viewer.
#include <gtest/gtest.h>

#include <qpa/qwindowsysteminterface.h>
#include <QWindow>
#include <algorithm>
#include <fstream>
#include <memory>

#include "board/board_messages.h"
#include "scripted/demo_script.h"
#include "session/whole_file.h"
#include "tests/app/program_run.h"
#include "tests/support/ui_script.h"

namespace orbellis::testing {
namespace {

// The resume ball of the language shown, and its zone, answer.
bool ResumeShown(ProgramRun& session) {
    bool shown = false;
    for (const Picture* ball :
         session.windows.gameOptions.findChildren<Picture*>(QStringLiteral("Reprendre"))) {
        // isVisible() is true only while the ball and the window around it are shown, so this is
        // asked with the options window open. The name may match several pictures; one on show is
        // enough, and no match answers false.
        shown = shown || ball->isVisible();
    }
    return shown;
}

// Holds copies, not references: the run the game was played in is destroyed before the comparison
// is made.
struct GameAsLeft {
    Position position;
    std::vector<std::string> history;
    std::vector<Seat> seats;
};

GameAsLeft Left(BoardWindow& board) {
    return {board.GetGame().GetPosition(), board.GetGame().History(), board.Record().seats};
}

// Compares more than the position: the move history must come back too, and the seats, or a
// computer player would return as a person. The last check ties the drawing to the rules, as a
// board could hold the right game and still paint another.
void ExpectSameGame(BoardWindow& board, const GameAsLeft& left) {
    EXPECT_EQ(board.GetGame().GetPosition(), left.position);
    EXPECT_EQ(board.GetGame().History(), left.history);
    EXPECT_EQ(board.Record().seats, left.seats);
    EXPECT_TRUE(TestAccess::Stage(board).Shows(board.GetGame().GetBoard()));
}

// The first two lead back to the options window; EndOfProgram asks the whole program to quit while
// the board is open.
enum class Leaving { QuitZone, WindowManager, EndOfProgram };

// Each way of leaving takes two runs over one folder: the first plays and leaves, the second
// resumes. Only the files in the folder pass from one to the other, so whatever matches at the end
// was saved and read back.
TEST(SavedGames, ClosingTheBoardAnyWayThenResumeGivesTheSameGame) {
    for (const Leaving leaving : {Leaving::QuitZone, Leaving::WindowManager, Leaving::EndOfProgram}) {
        SCOPED_TRACE(static_cast<int>(leaving));
        // Declared before both runs, so that the folder outlives them, and made anew on each pass,
        // so that a game saved by one way of leaving can't stand in for the next.
        QTemporaryDir kept;
        const std::filesystem::path folder = kept.path().toStdString();
        // Held by pointer so that the first run can be destroyed in the middle of the pass, before
        // the second is built.
        auto session = std::make_unique<ProgramRun>(folder);
        GameAsLeft left;
        UiScript script(session->system);
        ToTheOptions(script, *session);
        script
            .Then([&] {
                // Three players, Black played by the computer at level 2.
                PressAt(&session->windows.gameOptions, kOptionsUp);
                // Each press moves the seat on by one choice; two presses take it from a person to
                // the computer at level 2, as the seats checked after the moves confirm.
                PressAt(&session->windows.gameOptions, Centre(GameOptionsWindow::SeatZone(2)));
                PressAt(&session->windows.gameOptions, Centre(GameOptionsWindow::SeatZone(2)));
                EXPECT_FALSE(ResumeShown(*session));
                PressAt(&session->windows.gameOptions, Centre(kOptionsGo));
            })
            .Then([&] {
                BoardWindow& board = session->windows.board;
                // The legal moves are asked for again before each move, since every move changes
                // them. Four moves among three players go beyond one full round.
                for (int k = 0; k < 4; ++k) {
                    ASSERT_TRUE(TestAccess::PlayPath(board, board.GetGame().LegalMoves().back()));
                }
                // Taken before the board is left, while its game is certainly the one just played.
                left = Left(board);
                EXPECT_EQ(left.seats, (std::vector<Seat>{Seat::Person(), Seat::Computer(2), Seat::Person()}));
                switch (leaving) {
                    case Leaving::QuitZone:
                        PressAt(&board, Centre(BoardWindow::kQuitZone));
                        break;
                    case Leaving::WindowManager:
                        // Synchronous delivery handles the close request before the call returns.
                        // It goes to the native window of the stage, the way a request from the
                        // window manager arrives.
                        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
                            session->system.StageWindow()->windowHandle());
                        break;
                    case Leaving::EndOfProgram:
                        session->system.RequestQuit();
                        break;
                }
            });
        // The way out starts from the options window, which only the first two ways of leaving
        // return to. After RequestQuit there is no such window to press on.
        if (leaving != Leaving::EndOfProgram) {
            OutOfTheProgram(script, *session);
        }
        script.Run([&] { session->program.RunSession(); });
        ASSERT_FALSE(script.TimedOut());
        // The first run has to be gone before the next one opens the same folder, so that the two
        // never use the saved game at once and nothing is left in memory to resume from.
        session.reset();

        // The next run offers the game, and goes on with it as it was.
        ProgramRun next(folder);
        UiScript again(next.system);
        ToTheOptions(again, next);
        again
            .Then([&] {
                EXPECT_TRUE(ResumeShown(next));
                PressAt(&next.windows.gameOptions, Centre(GameOptionsWindow::kResumeZone));
            })
            .Then([&] {
                ExpectSameGame(next.windows.board, left);
                // A new run starts with two players set, so the layout for three can only come
                // from the saved game.
                EXPECT_TRUE(TestAccess::Layout(next.windows.board, 3).isVisible());
                PressAt(&next.windows.board, Centre(BoardWindow::kQuitZone));
            });
        OutOfTheProgram(again, next);
        again.Run([&] { next.program.RunSession(); });
        ASSERT_FALSE(again.TimedOut());
    }
}

// Three games are started in one run: the first is saved, the second is left without a move, the
// third replaces the first. The file is read after each stage to see which game it holds.
TEST(SavedGames, ANewGameKeepsTheSavedOneUntilItsFirstMove) {
    ProgramRun session;
    GameArchive& archive = session.windows.archive;
    UiScript script(session.system);
    ToTheOptions(script, session);
    // Declared outside the steps because one step fills it and a later one compares with it.
    std::string saved;
    script.Then([&] { PressAt(&session.windows.gameOptions, Centre(kOptionsGo)); })
        .Then([&] {
            BoardWindow& board = session.windows.board;
            ASSERT_TRUE(TestAccess::PlayPath(board, DemoScriptEntry(1)));
            // Read while the board is still open, which shows that the move itself saves the game
            // and not the leaving. A file that can't be read gives an empty text, and the search
            // below then fails.
            saved = ReadFileWhole(archive.CurrentFile().string()).text.value_or("");
            EXPECT_NE(saved.find("moves: 1\n"), std::string::npos);
            PressAt(&board, Centre(BoardWindow::kQuitZone));
        })
        .Then([&] {
            EXPECT_TRUE(ResumeShown(session));
            PressAt(&session.windows.gameOptions, Centre(kOptionsGo));
        })
        .Then([&] {
            // A new game left before its first move leaves the saved game alone.
            PressAt(&session.windows.board, Centre(BoardWindow::kQuitZone));
        })
        .Then([&] {
            // The whole text is compared, so rewriting the file with anything different would
            // fail, even if the move count stayed at 1.
            EXPECT_EQ(ReadFileWhole(archive.CurrentFile().string()).text.value_or(""), saved);
            EXPECT_TRUE(ResumeShown(session));
            PressAt(&session.windows.gameOptions, Centre(kOptionsGo));
        })
        .Then([&] {
            BoardWindow& board = session.windows.board;
            ASSERT_TRUE(TestAccess::PlayPath(board, DemoScriptEntry(1)));
            // After its first move the new game would also read "moves: 1", just like the old one.
            // The second move makes the count 2 and tells them apart.
            ASSERT_TRUE(TestAccess::PlayPath(board, DemoScriptEntry(2)));
            EXPECT_NE(ReadFileWhole(archive.CurrentFile().string()).text.value_or("").find("moves: 2\n"),
                      std::string::npos);
            // Cancel is saved too.
            PressAt(&board, Centre(BoardWindow::kCancelZone));
            EXPECT_NE(ReadFileWhole(archive.CurrentFile().string()).text.value_or("").find("moves: 1\n"),
                      std::string::npos);
            PressAt(&board, Centre(BoardWindow::kQuitZone));
        });
    OutOfTheProgram(script, session);
    script.Run([&] { session.program.RunSession(); });
    ASSERT_FALSE(script.TimedOut());
}

TEST(SavedGames, ASavedGameThatDoesNotReadIsSetAsideAndNotOffered) {
    // A record that stops after its seats, a text that is no record, and a first line with another
    // number than the 1 of the first case: each must be refused as a whole.
    for (const char* content : {"Orbellis game record 1\nplayers: 2\nseats: person, person\n",
                                "not a record at all", "Orbellis game record 7\n"}) {
        // The file is written after the windows are built but before the session runs, so it must
        // be read no earlier than that. The stream is a temporary, closed at the end of its
        // statement, so the content is complete by then.
        ProgramRun session;
        { std::ofstream(session.dataPath / "current.orbellis") << content; }
        UiScript script(session.system);
        ToTheOptions(script, session);
        script.Then([&] {
            EXPECT_FALSE(ResumeShown(session));
            EXPECT_FALSE(std::filesystem::exists(session.dataPath / "current.orbellis"));
            int aside = 0;
            for (const auto& entry : std::filesystem::directory_iterator(session.dataPath)) {
                // The lock file may lie in the folder too and isn't a saved game. Every other file
                // must hold the refused content unchanged, so setting aside loses nothing.
                if (entry.path().filename() == "current.lock") {
                    continue;
                }
                // rfind with position 0 matches only at the start of the name; the comparison adds
                // 1 or 0 to the count.
                aside += entry.path().filename().string().rfind("current-unreadable-", 0) == 0;
                EXPECT_EQ(ReadFileWhole(entry.path().string()).text.value_or(""), content);
            }
            EXPECT_EQ(aside, 1);
        });
        OutOfTheProgram(script, session);
        script.Run([&] { session.program.RunSession(); });
        ASSERT_FALSE(script.TimedOut());
    }
}

TEST(SavedGames, ASaveThatFailsIsSaidOnceAndTheGamePlaysOn) {
    QTemporaryDir parent;
    const std::filesystem::path blocked = std::filesystem::path(parent.path().toStdString()) / "not-a-folder";
    // A plain file stands where a parent folder is needed, so the data folder can't be created
    // below it. Unlike missing permissions, this also stops a user with full rights.
    std::ofstream(blocked) << "a file where the folder should be";
    ProgramRun session(blocked / "orbellis");
    UiScript script(session.system);
    ToTheOptions(script, session);
    script.Then([&] { PressAt(&session.windows.gameOptions, Centre(kOptionsGo)); }).Then([&] {
        BoardWindow& board = session.windows.board;
        const QString failure = board_messages::CannotSave().english;
        ASSERT_TRUE(TestAccess::PlayPath(board, DemoScriptEntry(1)));
        // The failure follows the turn prompt on a line of its own, so the player still learns
        // whose turn it is.
        EXPECT_EQ(TestAccess::Messages(board).Text(),
                  board_messages::TurnPrompt(kBlack).english + QStringLiteral("\r\n") + failure);
        ASSERT_TRUE(TestAccess::PlayPath(board, DemoScriptEntry(2)));
        // The folder is still blocked, so this move can't be saved either, yet the message is the
        // prompt alone. The history below shows that both moves count in the game.
        EXPECT_EQ(TestAccess::Messages(board).Text(), board_messages::TurnPrompt(kWhite).english);
        EXPECT_EQ(board.GetGame().History().size(), 2u);
        PressAt(&board, Centre(BoardWindow::kQuitZone));
    });
    OutOfTheProgram(script, session);
    script.Run([&] { session.program.RunSession(); });
    ASSERT_FALSE(script.TimedOut());
}

TEST(SavedGames, OnlyTheNewestFinishedGamesAreKept) {
    QTemporaryDir folder;
    GameArchive archive(folder.path().toStdString());
    Game won;
    won.Start(2);
    for (int k = 1; k <= kDemoMoveCount; ++k) {
        ASSERT_TRUE(won.Play(DemoScriptEntry(k)).played);
    }
    // The won game has moved on from its start, so the starting position that the record needs
    // comes from a fresh game.
    Position start;
    {
        Game game;
        game.Start(2);
        start = game.GetPosition();
    }
    // Two more than are kept, and one more is added below: with a limit of N, N + 3 games are
    // handed over and the three oldest must go.
    const std::size_t written = GameArchive::kFinishedGamesKept + 2;
    for (std::size_t k = 0; k < written; ++k) {
        // The starts lie 60 apart, so each game gets a time of its own, later than the one before.
        const std::string started = UniversalTime(1'797'000'000 + 60 * static_cast<long long>(k));
        ASSERT_EQ(archive.KeepFinished(RecordOf(won, start, {{}, {}}, "en", started)), "");
    }
    // Two games started in the same second are both kept.
    const std::string newest = UniversalTime(1'797'000'000 + 60 * static_cast<long long>(written - 1));
    // An empty answer means the game was kept. This start equals that of the last game in the
    // loop, so a file named by the time alone would overwrite it.
    ASSERT_EQ(archive.KeepFinished(RecordOf(won, start, {{}, {}}, "en", newest)), "");
    const auto games = archive.FinishedGames();
    ASSERT_EQ(games.size(), GameArchive::kFinishedGamesKept);
    std::string stem = newest;
    // File names carry the time with hyphens for colons, as Windows allows no colon in a name.
    std::replace(stem.begin(), stem.end(), ':', '-');
    // Only the beginning is compared, since the two games with the same start must differ in the
    // rest of their names.
    EXPECT_EQ(games[0].filename().string().substr(0, stem.size()), stem);
    EXPECT_EQ(games[1].filename().string().substr(0, stem.size()), stem);
    // Sorted with "greater than", so the names must fall from first to last. Times written in one
    // fixed form sort as text in the order of time, which makes this newest first.
    EXPECT_TRUE(std::is_sorted(games.begin(), games.end(), [](const auto& a, const auto& b) {
        return a.filename().string() > b.filename().string();
    }));
}

// What the viewer shows: every planet on show and its point.
std::vector<PlacedPlanet> Shown(const DemoWindow& demo) {
    std::vector<PlacedPlanet> shown;
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            const Point point = SeenPoint(demo.Planet(colour, index), kDemoColumnShift);
            // Hidden planets give the default point and are left out. One drawn between points
            // gives (-1, -1) and stays in the list, so a misplaced planet fails the comparison.
            // Colours and then indexes rise, the order in which the expected positions list their
            // planets.
            if (point != Point{}) {
                shown.push_back({colour, index, point});
            }
        }
    }
    return shown;
}

TEST(SavedGames, TheViewerReplaysFinishedGamesNewestFirstThenTheDemonstration) {
    // Blue wins a three-player game on its third move; the demonstration's game is an older one.
    const Position start =
        ReadPosition("3 1 11@38 21@78 22@88 31@11 32@12 33@13 34@14 35@15 36@37").position.value();
    // One path for each move. The third is twice as long as the others but is still one move, so
    // the viewer must pass it with a single press.
    const std::vector<std::string> moves{"113837200", "217888200", "363727100362627100"};
    Game blueWins;
    ASSERT_EQ(blueWins.SetPosition(start), "");
    // positions[k] is the game after k moves: four entries for three moves, with the start at 0.
    std::vector<Position> positions{blueWins.GetPosition()};
    for (const std::string& move : moves) {
        ASSERT_TRUE(blueWins.Play(move).played);
        positions.push_back(blueWins.GetPosition());
    }
    ASSERT_EQ(blueWins.Winner(), kBlue);
    Game whiteWins;
    whiteWins.Start(2);
    const Position demoStart = whiteWins.GetPosition();
    for (int k = 1; k <= kDemoMoveCount; ++k) {
        ASSERT_TRUE(whiteWins.Play(DemoScriptEntry(k)).played);
    }

    for (const bool french : {false, true}) {
        ProgramRun session;
        DemoWindow& demo = session.windows.demo;
        // The expected texts hold accented letters, hence the reading as UTF-8.
        auto say = [&](const char* fr, const char* en) { return QString::fromUtf8(french ? fr : en); };
        UiScript script(session.system);
        script.Then([&] {
                  PressAt(&session.windows.pictureBox, {320, 240});
              })
            .Then([&] {
                PressAt(&session.windows.languageWindow, Centre(french ? kFrenchFlag : kEnglishFlag));
            })
            .Then([&] { PressAt(&session.windows.mainMenu, Centre(kMenuDemonstration)); })
            .Then([&] {
                // None yet: the demonstration stays where it is.
                PressAt(&demo, Centre(kDemoNext));
                PressAt(&demo, Centre(DemoWindow::kSavedGamesZone));
                EXPECT_EQ(demo.Messages().Text(),
                          say("Aucune partie terminée pour l'instant.", "No finished game yet."));
                EXPECT_EQ(demo.DemoMoveNumber(), 1);
                EXPECT_EQ(demo.SavedGameShown(), -1);

                GameArchive& archive = session.windows.archive;
                // Both games are added while the viewer is open, so its next press has to look in
                // the archive again. The older one is kept first, so showing the newest first
                // isn't the order of keeping.
                ASSERT_EQ(
                    archive.KeepFinished(RecordOf(whiteWins, demoStart, {Seat::Person(), Seat::Computer(1)},
                                                  "fr", "2026-12-16T20:00:00Z")),
                    "");
                ASSERT_EQ(archive.KeepFinished(RecordOf(blueWins, start,
                                                        {Seat::Person(), Seat::Person(), Seat::Computer(3)},
                                                        "en", "2026-12-17T09:15:00Z")),
                          "");
                PressAt(&demo, Centre(DemoWindow::kSavedGamesZone));
                ASSERT_EQ(demo.SavedGameShown(), 0);
                EXPECT_EQ(Shown(demo), positions[0].planets);
                for (std::size_t k = 1; k <= moves.size(); ++k) {
                    PressAt(&demo, Centre(kDemoNext));
                    EXPECT_EQ(Shown(demo), positions[k].planets) << "move " << k;
                }
                // One press beyond the last move: only the message changes, and the planets stay
                // where the third move left them.
                PressAt(&demo, Centre(kDemoNext));
                EXPECT_EQ(demo.Messages().Text(), say("Fin de la partie : les Bleus ont gagné !!!",
                                                      "End of the game: Blues won !!!"));
                EXPECT_EQ(Shown(demo), positions.back().planets);
                // Counts down to 1 and compares with k - 1, which keeps the unsigned counter from
                // wrapping below zero: k = 3 expects positions[2], and k = 1 expects the start.
                for (std::size_t k = moves.size(); k >= 1; --k) {
                    PressAt(&demo, Centre(kDemoPrevious));
                    EXPECT_EQ(Shown(demo), positions[k - 1].planets) << "back to move " << k - 1;
                }
                PressAt(&demo, Centre(kDemoPrevious));
                EXPECT_EQ(demo.Messages().Text(), say("Début de la partie", "Beginning of the game"));

                // The older game, then the demonstration again.
                PressAt(&demo, Centre(DemoWindow::kSavedGamesZone));
                ASSERT_EQ(demo.SavedGameShown(), 1);
                EXPECT_EQ(Shown(demo), demoStart.planets);
                const Bilingual header =
                    KeptGameHeader(RecordOf(whiteWins, demoStart, {Seat::Person(), Seat::Computer(1)}, "fr",
                                            "2026-12-16T20:00:00Z"),
                                   0);
                EXPECT_EQ(demo.Messages().Text(), header.In(french));
                // The message was compared with a header built by the same function; this fixed
                // text checks the function itself. The no-break spaces keep each colour on one
                // line with its player.
                EXPECT_TRUE(
                    header.english.startsWith(QStringLiteral("White:\u00A0you, Black:\u00A0computer")));
                // A press beyond the oldest game returns to the demonstration, at its beginning
                // (0) and not at move 1, where it was left.
                PressAt(&demo, Centre(DemoWindow::kSavedGamesZone));
                EXPECT_EQ(demo.SavedGameShown(), -1);
                EXPECT_EQ(demo.DemoMoveNumber(), 0);
                EXPECT_EQ(Shown(demo), demoStart.planets);
                EXPECT_EQ(demo.Messages().Text(), say("Les Blancs descendent,\r\nles Noirs vont à droite.",
                                                      "Whites go down,\r\nBlacks go right."));
                PressAt(&demo, Centre(kScriptedQuit));
            })
            .Then([&] { PressAt(&session.windows.mainMenu, Centre(kMenuEnd)); })
            .Then([&] { PressAt(&session.windows.endMenu, Centre(kEndQuit)); });
        script.Run([&] { session.program.RunSession(); });
        ASSERT_FALSE(script.TimedOut());
    }
}

}  // namespace
}  // namespace orbellis::testing
