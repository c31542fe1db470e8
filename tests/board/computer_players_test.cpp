// SPDX-License-Identifier: GPL-3.0-or-later
// Colours the computer plays: it thinks on another thread while the board goes on answering, its moves are
// played as a person's are, and Cancel, Quit and the end of a game stop it at once.
#include <gtest/gtest.h>

#include <QTest>
#include <atomic>
#include <thread>

#include "ai/computer_player.h"
#include "board/board_messages.h"
#include "board/planet_colours.h"
#include "scripted/demo_script.h"
#include "tests/board/board_test_fixture.h"

namespace orbellis::testing {
namespace {

class ComputerPlayers : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        board->SetComputerPace(0);
    }

    // Who plays White, Black, Blue and Red: 0 a person, else the computer's level.
    void Seats(std::array<int, kColourCount> levels) {
        for (int colour = 1; colour <= kColourCount; ++colour) {
            const int level = levels[static_cast<std::size_t>(colour - 1)];
            settings.SeatOf(colour) = level == 0 ? Seat::Person() : Seat::Computer(level);
        }
    }

    // Opens the board and runs the steps, each once the one before is over; a wait lets the computer, which
    // thinks in real time, go on. The board is left through its quit zone at the end if still open.
    void Run(UiScript& script) {
        script.Then([this] {
            if (board->IsModalOpen()) {
                PressZone(BoardWindow::kQuitZone);
            }
        });
        script.Run([this] { board->ShowModal(); }, 60000);
        ASSERT_FALSE(script.TimedOut());
    }

    QString Said(const Bilingual& message) { return message.In(settings.french); }
};

// The demonstration's moves, in order, whoever is to move: a computer that plays a known game.
std::optional<std::string> DemonstrationMove(const Game& game, int, const std::atomic<bool>&) {
    const int k = static_cast<int>(game.History().size()) + 1;
    return k <= kDemoMoveCount ? std::optional<std::string>(DemoScriptEntry(k)) : std::nullopt;
}

// A computer that thinks until it is told to stop.
struct EndlessThinker {
    std::atomic<int> started{0};
    std::atomic<int> stopped{0};
    std::optional<std::string> operator()(const Game&, int, const std::atomic<bool>& stop) {
        ++started;
        while (!stop.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ++stopped;
        return std::nullopt;
    }
};

TEST_F(ComputerPlayers, APersonAgainstTheComputerWhichPlaysLikeAPerson) {
    Seats({0, 2, 0, 0});
    std::atomic<int> levelAsked = 0;
    board->SetMoveChooser([&](const Game& game, int level, const std::atomic<bool>& stop) {
        levelAsked = level;
        return DemonstrationMove(game, level, stop);
    });
    UiScript script(system);
    script
        .Then([&] {
            EXPECT_FALSE(board->ComputerToMove());
            Move(kWhite, 2, {2, 2});
            // Black's turn: the computer says it is thinking, and its move comes as an animated move.
            EXPECT_EQ(Message(), Said(board_messages::ComputerThinking(kBlack)));
        })
        .ThenWaitFor([&] { return game().History().size() == 2; })
        .Then([&] {
            EXPECT_EQ(levelAsked, 2);
            EXPECT_EQ(game().History()[1], DemoScriptEntry(2));
            ExpectCirclesOnRecords();
            ExpectMessage(kWhiteTurn);
            EXPECT_FALSE(board->ComputerThinks());
        });
    Run(script);
}

TEST_F(ComputerPlayers, PressesOnThePlanetsWaitForAPersonButCancelAndQuitWork) {
    Seats({0, 1, 0, 0});
    EndlessThinker thinker;
    board->SetMoveChooser(std::ref(thinker));
    UiScript script(system);
    script.Then([&] {
              Move(kWhite, 2, {2, 2});
          })
        .ThenWaitFor([&] { return thinker.started == 1; })
        .Then([&] {
            EXPECT_TRUE(board->ComputerThinks());
            // The board is the computer's: a press on its planet selects nothing.
            PressPlanet(kBlack, 1);
            EXPECT_EQ(controller().SelectionState(), TurnController::kNothingSelected);
            EXPECT_EQ(Message(), Said(board_messages::ComputerThinking(kBlack)));
            // The aids still answer.
            PressZone(BoardWindow::kDestinationsZone);
            EXPECT_EQ(Message(), Said(board_messages::SelectFirstForDestinations()));
            // Cancel stops the thinking and takes White's move back: White is to move again.
            PressZone(BoardWindow::kCancelZone);
            EXPECT_EQ(thinker.stopped, 1);
            EXPECT_FALSE(board->ComputerThinks());
            EXPECT_TRUE(game().History().empty());
            EXPECT_EQ(game().CurrentPlayer(), kWhite);
            ExpectMessage(PlayAgain(QStringLiteral("blanc"), QStringLiteral("White")));
            ExpectCirclesOnRecords();
            // Thinking again once White has moved again; Quit then stops it at once.
            Move(kWhite, 2, {2, 2});
        })
        .ThenWaitFor([&] { return thinker.started == 2; })
        .Then([&] { PressZone(BoardWindow::kQuitZone); });
    Run(script);
    EXPECT_FALSE(board->ComputerThinks());
    EXPECT_EQ(thinker.stopped, 2);
}

TEST_F(ComputerPlayers, CancelTakesBackTheComputersMoveAndThePersonsBefore) {
    Seats({0, 3, 0, 0});
    board->SetMoveChooser(DemonstrationMove);
    Position start;
    UiScript script(system);
    script
        .Then([&] {
            start = game().GetPosition();
            Move(kWhite, 2, {2, 2});
        })
        .ThenWaitFor([&] { return game().History().size() == 2; })
        .Then([&] {
            PressZone(BoardWindow::kCancelZone);
            EXPECT_TRUE(game().History().empty());
            EXPECT_EQ(game().GetPosition(), start);
            ExpectCirclesOnRecords();
        });
    Run(script);
}

TEST_F(ComputerPlayers, TwoComputersPlayAGameToItsEndAndStop) {
    Seats({4, 5, 0, 0});
    std::atomic<int> asked = 0;
    board->SetMoveChooser([&](const Game& game, int level, const std::atomic<bool>& stop) {
        ++asked;
        return DemonstrationMove(game, level, stop);
    });
    UiScript script(system);
    script.ThenWaitFor([&] { return game().Winner() != 0; }).Then([&] {
        EXPECT_EQ(game().Winner(), kWhite);
        EXPECT_EQ(game().History().size(), static_cast<std::size_t>(kDemoMoveCount));
        // Said as the computer's victory, not as a person's.
        ExpectMessage(
            {QStringLiteral("Blanc (ordinateur 4) a gagné."), QStringLiteral("White (computer 4) has won.")});
        // The game is over: nobody thinks any more.
        EXPECT_FALSE(board->ComputerThinks());
        EXPECT_EQ(asked, kDemoMoveCount);
        ExpectCirclesOnRecords();
    });
    Run(script);
}

TEST_F(ComputerPlayers, AHintShowsTheMoveWithoutPlayingIt) {
    std::atomic<int> levelAsked = 0;
    board->SetMoveChooser([&](const Game& game, int level, const std::atomic<bool>& stop) {
        levelAsked = level;
        return DemonstrationMove(game, level, stop);
    });
    std::vector<QColor> planetFills;
    UiScript script(system);
    script
        .Then([&] {
            clock.onWait = [&](std::int64_t) {
                planetFills.push_back(TestAccess::PlanetCircle(*board, kWhite, 2)->FillColour());
            };
            // The H key asks for it.
            QTest::keyClick(board.get(), Qt::Key_H);
        })
        .ThenWaitFor([&] { return planetFills.size() >= 3; })
        .Then([&] {
            clock.onWait = nullptr;
            EXPECT_EQ(levelAsked, ai::kHintLevel);
            // White 2, the demonstration's first mover, flashed twice; nothing was played.
            EXPECT_EQ(std::count(planetFills.begin(), planetFills.end(), kDestinationPurple), 2);
            EXPECT_TRUE(game().History().empty());
            EXPECT_EQ(TestAccess::PlanetCircle(*board, kWhite, 2)->FillColour(), QColor(Qt::white));
            ExpectMessage(kWhiteTurn);
        });
    Run(script);
}

}  // namespace
}  // namespace orbellis::testing
