// SPDX-License-Identifier: GPL-3.0-or-later
// The board played from the keyboard: the ring the arrows move, Enter or Space pressing where it stands
// exactly as the mouse would, Ctrl+Z for the cancel ball, and Escape twice to leave.
#include <gtest/gtest.h>

#include "board/planet_colours.h"
#include "rules/position.h"
#include "tests/board/board_test_fixture.h"

namespace orbellis::testing {
namespace {

const Texts kEscapeAgain{QStringLiteral("Appuyez encore sur Échap pour quitter la partie"),
                         QStringLiteral("Press Escape again to leave the game")};

// White planet 1 turns around Black planet 1 on (5, 5) to reach (4, 5), where it hits Black planet 2, whose
// landing point is then to be picked, (4, 4) one of them.
constexpr Rows kEjectionPosition{
    ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
    ".. .. .. .. B2 .. .. ..", ".. .. .. W1 B1 .. .. ..", ".. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
};

class BoardKeys : public BoardWindowTest {
protected:
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false) {
        PressKey(board.get(), key, modifiers, autoRepeat);
    }

    bool RingShown() {
        return TestAccess::Ring(*board) != nullptr && TestAccess::Ring(*board)->isVisible() &&
               TestAccess::RingPoint(*board);
    }

    // Brings the ring onto a point with the arrow keys alone, showing it first if need be.
    void RingTo(Point target) {
        if (!TestAccess::RingPoint(*board)) {
            Key(Qt::Key_Down);
        }
        ASSERT_TRUE(TestAccess::RingPoint(*board));
        for (int guard = 0; guard < 20 && *TestAccess::RingPoint(*board) != target; ++guard) {
            const Point at = *TestAccess::RingPoint(*board);
            Key(at.row < target.row   ? Qt::Key_Down
                : at.row > target.row ? Qt::Key_Up
                : at.col < target.col ? Qt::Key_Right
                                      : Qt::Key_Left);
        }
        ASSERT_EQ(*TestAccess::RingPoint(*board), target);
    }

    // The ring is drawn around the point's circle, above every planet.
    void ExpectRingAround(Point point) {
        ASSERT_TRUE(RingShown());
        EXPECT_EQ(*TestAccess::RingPoint(*board), point);
        const QWidget* circle = TestAccess::PointCircle(*board, (point.col - 1) * kBoardSize + point.row);
        const QRectF ring = QRectF(TestAccess::Ring(*board)->geometry());
        EXPECT_EQ(ring.center(), QRectF(circle->geometry()).center());
        EXPECT_EQ(TestAccess::BoardPanel(*board).children().last(), TestAccess::Ring(*board));
        EXPECT_EQ(TestAccess::Ring(*board)->OutlineColour(), QColor(255, 200, 40));
        EXPECT_EQ(TestAccess::Ring(*board)->OutlineWidth(), 3);
        EXPECT_FALSE(TestAccess::Ring(*board)->FillSolid());
    }
};

// The same in French and in English.
class BoardKeysInBothLanguages : public BoardKeys, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        BoardKeys::SetUp();
        settings.french = GetParam();
    }
};

TEST_F(BoardKeys, TheRingShowsOnTheFirstArrowAndMovesOnePointAtATimeWithinTheBoard) {
    struct Step {
        int key;
        bool held;
        Point at;
    };
    // White 1 starts on (1, 2).
    const Step steps[] = {
        {Qt::Key_Left, false, {1, 2}},  // the first arrow only shows the ring
        {Qt::Key_Up, false, {1, 2}},    // the border stops it
        {Qt::Key_Left, false, {1, 1}}, {Qt::Key_Left, true, {1, 1}},
        {Qt::Key_Down, false, {2, 1}}, {Qt::Key_Down, true, {3, 1}},  // held arrows repeat
        {Qt::Key_Right, true, {3, 2}}, {Qt::Key_Right, false, {3, 3}},
    };
    Play([&] {
        EXPECT_FALSE(RingShown());
        // Nothing to press before the ring shows.
        const QString shown = Message();
        Key(Qt::Key_Return);
        EXPECT_EQ(Message(), shown);
        EXPECT_EQ(controller().SelectionState(), TurnController::kNothingSelected);
        for (const Step& step : steps) {
            Key(step.key, Qt::NoModifier, step.held);
            ExpectRingAround(step.at);
        }
        for (int k = 0; k < 10; ++k) {
            Key(Qt::Key_Down, Qt::NoModifier, true);
            Key(Qt::Key_Right, Qt::NoModifier, true);
        }
        ExpectRingAround({8, 8});
        // The mouse goes through the ring: a press on the planet beneath selects it.
        RingTo({1, 2});
        PressPlanet(kWhite, 1);
        EXPECT_EQ(controller().SelectionState(), TurnController::kPlanetSelected);
        // The ring follows no planet: a move (a quarter turn around White 2) leaves it where it stood.
        PressPoint({2, 3});
        ASSERT_FALSE(controller().LastMove().empty());
        ExpectRingAround({1, 2});
    });
    // A new game hides it, and it shows again on the first planet of the player to move.
    Play([&] {
        EXPECT_FALSE(RingShown());
        Key(Qt::Key_Right);
        ExpectRingAround({1, 2});
    });
}

TEST_F(BoardKeys, TheRingFirstShowsOnTheFirstPlanetOnTheBoardOfThePlayerToMove) {
    constexpr Rows kNoFirstPlanets{
        ".. .. .. .. .. .. .. ..", ".. .. W2 W5 .. .. .. ..", ".. .. .. .. .. .. .. ..",
        ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
        ".. B3 B4 .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
    };
    for (const auto& [player, expected] : {std::pair(kWhite, Point{2, 3}), std::pair(kBlack, Point{7, 2})}) {
        Play([&] {
            Arrange(kNoFirstPlanets, player);
            Key(Qt::Key_Up);
            ExpectRingAround(expected);
        });
    }
}

// Every key press is the mouse's press on the ring's point, with Shift and Ctrl as the mouse reads them:
// the same messages, selections, moves, flashes and waits, an ejection choice and the cancel ball included.
TEST_P(BoardKeysInBothLanguages, EnterAndSpaceOnTheRingPressAsTheMouseDoes) {
    struct Act {
        Point point;  // {0, 0}: the cancel ball, Ctrl+Z
        Qt::KeyboardModifiers modifiers;
        int key;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
    const Act acts[] = {
        {{5, 4}, shift, Qt::Key_Return},        // select White 1, its centres flash
        {{5, 4}, none, Qt::Key_Space},          // take the selection back
        {{5, 5}, none, Qt::Key_Return},         // Black's planet: White's turn prompt
        {{5, 4}, ctrl, Qt::Key_Space},          // select again, the destinations flash
        {{1, 1}, none, Qt::Key_Return},         // not a destination
        {{4, 5}, none, Qt::Key_Enter},          // hits Black 2: its landing point to pick
        {{2, 2}, none, Qt::Key_Return},         // not one of the two offered
        {{4, 5}, none, Qt::Key_Space},          // again
        {{4, 4}, none, Qt::Key_Return},         // picked: the move is played
        {{5, 5}, shift | ctrl, Qt::Key_Space},  // Black selects with both aids
        {{0, 0}, ctrl, Qt::Key_Z},              // the move taken back
        {{3, 3}, none, Qt::Key_Return},         // an empty point with nothing selected: nothing
    };
    struct Seen {
        QString message;
        int selection;
        std::string lastMove;
        std::string position;
        std::int64_t waitedMs;
        int waits;
        int outline;
        bool operator==(const Seen&) const = default;
    };
    auto run = [&](bool byKeys) {
        std::vector<Seen> seen;
        Play([&] {
            Arrange(kEjectionPosition, kWhite);
            for (const Act& act : acts) {
                const std::int64_t before = clock.Now();
                const int waitsBefore = clock.WaitCount();
                if (act.point == Point{}) {
                    byKeys ? Key(act.key, act.modifiers) : PressZone(BoardWindow::kCancelZone);
                } else if (byKeys) {
                    RingTo(act.point);
                    Key(act.key, act.modifiers | (act.key == Qt::Key_Enter ? Qt::KeypadModifier : none));
                } else {
                    PressAt(board.get(),
                            CentreOf(TestAccess::PointCircle(
                                *board, (act.point.col - 1) * kBoardSize + act.point.row)),
                            Qt::LeftButton, act.modifiers);
                }
                seen.push_back({Message(), controller().SelectionState(), controller().LastMove(),
                                WritePosition(game().GetPosition()), clock.Now() - before,
                                clock.WaitCount() - waitsBefore,
                                TestAccess::PlanetCircle(*board, kWhite, 1)->OutlineWidth()});
            }
        });
        return seen;
    };
    const std::vector<Seen> byMouse = run(false);
    const std::vector<Seen> byKeys = run(true);
    ASSERT_EQ(byKeys.size(), std::size(acts));
    for (std::size_t k = 0; k < byKeys.size(); ++k) {
        EXPECT_TRUE(byKeys[k] == byMouse[k])
            << "act " << k << ": keys gave \"" << ToText(byKeys[k].message) << "\" " << byKeys[k].position
            << " after " << byKeys[k].waitedMs << " ms; the mouse \"" << ToText(byMouse[k].message) << "\" "
            << byMouse[k].position << " after " << byMouse[k].waitedMs << " ms";
    }
    // The acts did what they say.
    EXPECT_GT(byKeys[0].waits, 0);
    EXPECT_EQ(byKeys[5].selection, TurnController::kEjectionChoice);
    EXPECT_FALSE(byKeys[8].lastMove.empty());
    EXPECT_GT(byKeys[9].waits, byKeys[0].waits);
    EXPECT_TRUE(byKeys[10].lastMove.empty());
    EXPECT_EQ(byKeys[10].position, byKeys[7].position);
}

TEST_F(BoardKeys, OnlyCtrlZTakesTheLastMoveBack) {
    Play([&] {
        Arrange(kEjectionPosition, kWhite);
        Move(kWhite, 1, {5, 6});
        ASSERT_FALSE(controller().LastMove().empty());
        const std::string played = WritePosition(game().GetPosition());
        Key(Qt::Key_Z);
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        Key(Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
        Key(Qt::Key_Z, Qt::ControlModifier, true);
        EXPECT_EQ(WritePosition(game().GetPosition()), played);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(controller().LastMove().empty());
        EXPECT_EQ(game().GetBoard().PlanetPoint(kWhite, 1), (Point{5, 4}));
    });
}

TEST_P(BoardKeysInBothLanguages, EscapeTwiceWithinTwoSecondsLeavesTheGame) {
    struct Case {
        std::int64_t gapMs;
        bool leaves;
    };
    const Case cases[] = {{0, true}, {1999, true}, {2000, true}, {2001, false}, {60000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("second Escape after " + std::to_string(c.gapMs) + " ms");
        Play([&] {
            Key(Qt::Key_Escape);
            ExpectMessage(kEscapeAgain);
            ASSERT_FALSE(board->Leaving());
            clock.Wait(static_cast<int>(c.gapMs));
            Key(Qt::Key_Escape);
            EXPECT_EQ(board->Leaving(), c.leaves);
            if (!c.leaves) {
                // Later, it starts over: asked again, and the next Escape leaves.
                ExpectMessage(kEscapeAgain);
                Key(Qt::Key_Escape);
                EXPECT_TRUE(board->Leaving());
            }
        });
    }
}

TEST_P(BoardKeysInBothLanguages, EscapeAsksAgainOnceThePanelSaysSomethingElse) {
    Play([&] {
        Key(Qt::Key_Escape);
        // A held key is not a second press.
        Key(Qt::Key_Escape, Qt::NoModifier, true);
        EXPECT_FALSE(board->Leaving());
        // The player has selected a planet since: the panel no longer asks.
        PressPlanet(kWhite, 1);
        ExpectMessage(kSelected);
        Key(Qt::Key_Escape);
        EXPECT_FALSE(board->Leaving());
        ExpectMessage(kEscapeAgain);
        Key(Qt::Key_Escape);
        EXPECT_TRUE(board->Leaving());
    });
    // A new game starts over.
    Play([&] {
        ExpectMessage(kWhiteTurn);
        Key(Qt::Key_Escape);
        EXPECT_FALSE(board->Leaving());
    });
}

INSTANTIATE_TEST_SUITE_P(Board, BoardKeysInBothLanguages, ::testing::Bool(), LanguageName);

}  // namespace
}  // namespace orbellis::testing
