// SPDX-License-Identifier: GPL-3.0-or-later
// A move's animation runs on the clock's timer while the window's thread goes on: what comes meanwhile (a
// press, a key, a line from the network, a seat that changes hands, another game) waits until the move is
// shown, and is then handled once, in the order it came.
#include <gtest/gtest.h>

#include "board/board_messages.h"
#include "tests/board/board_test_fixture.h"

namespace orbellis::testing {
namespace {

class MoveInFlight : public BoardWindowTest {
protected:
    void SetUp() override {
        BoardWindowTest::SetUp();
        // The clock keeps every wait of a task until the test lets the time pass.
        clock.tasksWait = true;
    }

    // Lets the time pass until nothing waits on the clock any more.
    void Settle() {
        while (clock.RunLater()) {
        }
    }

    // Opens the board on a new two-player game, its planets placed.
    void Open(UiScript& script) {
        script.Then([this] { board->ShowModal(); }).Then([this] {
            EXPECT_TRUE(board->Animating()) << "the planets are placed one by one on the clock";
            Settle();
            ASSERT_FALSE(board->Animating());
            ExpectMessage(kWhiteTurn);
        });
    }

    // White 2 from (1, 3) around White 1 to (2, 2): 31 frames.
    void StartWhitesMove() {
        Move(kWhite, 2, {2, 2});
        ASSERT_TRUE(board->Animating());
        EXPECT_EQ(game().History().size(), 1U) << "the game decides at once; the board shows it after";
    }
};

TEST_F(MoveInFlight, PressesKeysAndLinesThatComeDuringAMoveWaitForItAndKeepTheirOrder) {
    UiScript script(system);
    Open(script);
    script
        .Then([this] {
            StartWhitesMove();
            const QPoint halfway = TestAccess::PlanetCircle(*board, kWhite, 2)->pos();
            // A friend's line, a press on a black planet, an arrow key and another line, all mid-move.
            board->Tell(board_messages::RemoteLeft(kBlack));
            PressPlanet(kBlack, 1);
            PressKey(board.get(), Qt::Key_Down);
            board->Tell(board_messages::RemoteBack(kBlack));
            // Nothing of it yet: the planet is still on its way and the panel still blank.
            EXPECT_EQ(TestAccess::Messages(*board).Text(), QString());
            EXPECT_EQ(controller().SelectedIndex(), 2) << "still White's planet, on its way";
            EXPECT_EQ(TestAccess::RingPoint(*board), std::nullopt);
            EXPECT_EQ(TestAccess::PlanetCircle(*board, kWhite, 2)->pos(), halfway);

            Settle();
            EXPECT_FALSE(board->Animating());
            ExpectCirclesOnRecords();
            // In order, each once: the turn passed, the first line added, Black 1 selected (which says so),
            // the ring shown on Black's first planet, the second line added to what the panel said.
            EXPECT_EQ(controller().SelectionState(), TurnController::kPlanetSelected);
            EXPECT_EQ(controller().SelectedIndex(), 1);
            EXPECT_EQ(TestAccess::RingPoint(*board), PointOf(kBlack, 1));
            const QString said = Message();
            EXPECT_TRUE(said.startsWith(kSelected.en)) << ToText(said);
            EXPECT_EQ(said.count(board_messages::RemoteBack(kBlack).english), 1) << ToText(said);
            EXPECT_EQ(said.count(board_messages::RemoteLeft(kBlack).english), 0)
                << "the line said before the selection was replaced by it, as any panel text is";
            EXPECT_EQ(game().History().size(), 1U);
            PressZone(BoardWindow::kQuitZone);
        });
    script.Run([] {});
    ASSERT_FALSE(script.TimedOut());
}

// A line that comes during the move is not overwritten by the turn prompt the move ends with.
TEST_F(MoveInFlight, AFriendsLineDuringAMoveStaysUnderTheTurnPrompt) {
    UiScript script(system);
    Open(script);
    script.Then([this] {
        StartWhitesMove();
        board->Tell(board_messages::RemoteLeft(kBlack));
        Settle();
        EXPECT_EQ(Message(), kBlackTurn.en + QStringLiteral("\r\n") + board_messages::RemoteLeft(kBlack).english);
        PressZone(BoardWindow::kQuitZone);
    });
    script.Run([] {});
    ASSERT_FALSE(script.TimedOut());
}

// The quit ball pressed mid-move leaves once the move is shown; what came after it belongs to no game, and
// the game is saved with its move.
TEST_F(MoveInFlight, LeavingDuringAMoveWaitsForItAndDropsWhatCameAfter) {
    UiScript script(system);
    Open(script);
    script.Then([this] {
        StartWhitesMove();
        PressZone(BoardWindow::kQuitZone);
        PressPlanet(kBlack, 1);
        EXPECT_TRUE(board->IsModalOpen());
        Settle();
    });
    script.Run([] {});
    ASSERT_FALSE(script.TimedOut());
    EXPECT_FALSE(board->IsModalOpen());
    EXPECT_EQ(controller().SelectionState(), TurnController::kNothingSelected);
}

}  // namespace
}  // namespace orbellis::testing
