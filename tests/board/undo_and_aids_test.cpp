// SPDX-License-Identifier: GPL-3.0-or-later
// The cancel zone and the two move aids, through presses on the board window.
#include <gtest/gtest.h>

#include "board/planet_colours.h"
#include "tests/board/board_test_fixture.h"

namespace orbellis::testing {
namespace {

// Presses planets, points and zones of the board window, then checks what the game, the turn
// controller and the circles hold. The cancel tests snapshot the planets before a move, play it,
// press the zone and compare; taking back a move also drops a selection made since. The aids need
// a selected planet, and AidsTest hooks the fixture's clock so that the colours on the board are
// recorded at each wait. The presses run inside Play on the fixture's board, clock and controller,
// with the language as the test parameter.
const Texts kWhitePlaysAgain = PlayAgain(QStringLiteral("blanc"), QStringLiteral("White"));
// Expected when the centres zone is pressed with nothing selected, and also while a landing point
// is being chosen.
const Texts kCentresFirst{QStringLiteral("Selectionner d'abord une planète pour voir ses centres possibles."),
                          QStringLiteral("First select a planet to see its possible centres.")};
const Texts kDestinationsFirst{
    QStringLiteral("Selectionner d'abord une planète pour voir ses destinations possibles."),
    QStringLiteral("First select a planet to see its possible destinations.")};

// White planet 1 turns around Black planet 1 on (5, 5) to reach (4, 5), where it hits Black planet 2,
// (6, 5) and (5, 6).
constexpr Rows kAidsPosition{
    ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
    ".. .. .. .. B2 .. .. ..", ".. .. .. W1 B1 .. .. ..", ".. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
};

// Black selects a planet between the move and the cancel, so one press has to undo two things: the
// selection and White's move.
TEST_P(BothLanguages, CancelPutsThePlanetsOfTheLastMoveBack) {
    struct Case {
        Rows rows;
        Point destination;
        Point landing;  // the landing point to pick when two are offered
        // Colour and number of each planet the move must displace. Checking them first keeps the
        // later comparison from passing on a move that changed nothing.
        std::vector<std::pair<int, int>> moved;
    };
    const Case cases[] = {
        // Three quarter turns around Black 1, and the hit Black 2 ejected onto (4, 4).
        {kAidsPosition, {4, 5}, {4, 4}, {{kWhite, 1}, {kBlack, 2}}},
        // A plain move of two quarter turns.
        {kAidsPosition, {5, 6}, {}, {{kWhite, 1}}},
    };
    for (const Case& c : cases) {
        Play([&] {
            Arrange(c.rows);
            // Taken after Arrange and before Move, so it holds the exact places that cancel must
            // bring back.
            const PlanetPoints before = game().GetBoard().Points();
            Move(kWhite, 1, c.destination);
            // Reaching (4, 5) hits Black 2 and leaves a choice of landing point; picking (4, 4)
            // selects the path of three quarter turns. The move to (5, 6) hits nothing, so its
            // empty landing point is not used.
            if (controller().SelectionState() == TurnController::kEjectionChoice) {
                PressPoint(c.landing);
            }
            ASSERT_FALSE(controller().LastMove().empty());
            for (const auto& [colour, index] : c.moved) {
                EXPECT_NE(game().GetBoard().PlanetPoint(colour, index), before[colour][index]);
            }
            // Black selects a planet; cancel takes that back with the move.
            PressPlanet(kBlack, 1);
            // Without a live selection here, the checks below on the cleared selection and outline
            // would prove nothing.
            ASSERT_EQ(controller().SelectionState(), TurnController::kPlanetSelected);
            // The test clock advances only through waits, so an equal time after the press means
            // that no animation step ran.
            const std::int64_t timeBefore = clock.Now();
            PressZone(BoardWindow::kCancelZone);
            EXPECT_EQ(clock.Now(), timeBefore) << "the planets jump back without animation";
            ExpectPlacesAsBefore(before);
            ExpectCirclesOnRecords();
            EXPECT_EQ(controller().SelectionState(), TurnController::kNothingSelected);
            // Black 1 was the selected planet, so its outline has to be the plain one again: width
            // 1, in black.
            EXPECT_EQ(TestAccess::PlanetCircle(*board, kBlack, 1)->OutlineWidth(), 1);
            EXPECT_EQ(TestAccess::PlanetCircle(*board, kBlack, 1)->OutlineColour(), QColor(Qt::black));
            EXPECT_EQ(game().CurrentPlayer(), kWhite);
            ExpectMessage(kWhitePlaysAgain);
            // The undone move is forgotten as well, which is what makes the second cancel below a
            // press with nothing to undo.
            EXPECT_TRUE(controller().LastMove().empty());

            // A second cancel does nothing at all.
            const QString shown = Message();
            PressZone(BoardWindow::kCancelZone);
            EXPECT_EQ(Message(), shown);
            EXPECT_EQ(game().CurrentPlayer(), kWhite);
        });
    }
}

// Selecting a planet is not a step that cancel can take back. With no move played, the selection,
// its message and the places all stay, unlike after a move, where the selection goes too.
TEST_P(BothLanguages, CancelWithNothingToUndoDoesNothing) {
    Play([&] {
        const PlanetPoints before = game().GetBoard().Points();
        PressPlanet(kWhite, 2);
        PressZone(BoardWindow::kCancelZone);
        ExpectMessage(kSelected);
        EXPECT_EQ(controller().SelectionState(), TurnController::kPlanetSelected);
        ExpectPlacesAsBefore(before);
    });
}

// White 1 turns around White 2 from (1, 1) to (2, 2), while Black's lone planet on (8, 8) has no
// neighbour to turn around. The turn is White's both before and after the undo, so merely
// switching to the other colour on cancel would fail here.
TEST_P(BothLanguages, CancelLeavesTheTurnWhenThePlayerBeforeCannotMove) {
    Play([&] {
        Arrange({"W1 W2 .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
                 ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
                 ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. B1"});
        // Black is blocked, so White has the turn again; Black is still blocked after the undo.
        Move(kWhite, 1, {2, 2});
        // Confirms that Black was passed over; otherwise the undo would be the ordinary case.
        ASSERT_EQ(game().CurrentPlayer(), kWhite);
        PressZone(BoardWindow::kCancelZone);
        EXPECT_EQ(PointOf(kWhite, 1), (Point{1, 1}));
        EXPECT_EQ(game().CurrentPlayer(), kWhite);
        ExpectMessage(kWhitePlaysAgain);
    });
}

TEST_P(BothLanguages, TheAidsAskForASelectionFirst) {
    struct Case {
        HotZone zone;
        Texts message;
    };
    const Case cases[] = {{BoardWindow::kCentresZone, kCentresFirst},
                          {BoardWindow::kDestinationsZone, kDestinationsFirst}};
    Play([&] {
        Arrange(kAidsPosition);
        for (const Case& c : cases) {
            SCOPED_TRACE(ToText(c.message.en));
            // Counted before the first press, so the difference of 8 below covers that press and
            // the move together. A flash on the first press would raise it.
            const int waits = clock.WaitCount();
            // Nothing selected, then a landing point to choose: no flash either way.
            PressZone(c.zone);
            ExpectMessage(c.message);
            Move(kWhite, 1, {4, 5});
            ASSERT_EQ(controller().SelectionState(), TurnController::kEjectionChoice);
            const int afterChoice = clock.WaitCount();
            EXPECT_EQ(afterChoice - waits, 8);
            PressZone(c.zone);
            ExpectMessage(c.message);
            // The press during the landing choice must add no wait at all.
            EXPECT_EQ(clock.WaitCount(), afterChoice);
            PressPoint({7, 7});
            PressPlanet(kWhite, 1);
            // Arrange runs once, outside the loop, so the second zone relies on this state:
            // nothing selected and White 1 still able to make the same move.
            ASSERT_EQ(controller().SelectionState(), TurnController::kNothingSelected);
        }
    });
}

// What the aids show at each wait: the green planets and the purple planets and points.
struct Shown {
    // Length of the wait during which the counts below were on the board.
    std::int64_t ms;
    int green;
    int purple;
    QString message;
    // The defaulted comparison takes in every field, so EXPECT_EQ can compare whole sequences, and
    // a new field would be compared too.
    friend bool operator==(const Shown&, const Shown&) = default;
};

// GoogleTest finds this by argument type and uses it to print a readable sequence when two vectors
// differ.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << s.ms << "ms green " << s.green << " purple " << s.purple << " '" << s.message.toStdString() << "'";
}

// Turns a flash into a list of Shown entries, one per wait, which a test compares with the
// expected rhythm, colours and messages.
class AidsTest : public BothLanguages {
protected:
    // Call it just before the press to observe: waits made earlier are not recorded, and from then
    // on each wait appends one entry.
    void Record() {
        clock.onWait = [this](std::int64_t ms) {
            Shown s{ms, 0, 0, Message()};
            auto count = [&](CircleShape* circle) {
                // A circle can hold a colour without showing it, so hidden and unfilled circles
                // are left out of the count.
                if (circle->isVisible() && circle->FillSolid()) {
                    // Each comparison adds 1 or 0, so one circle raises at most one of the totals
                    // when the two colours differ.
                    s.green += circle->FillColour() == kCentreGreen;
                    s.purple += circle->FillColour() == kDestinationPurple;
                }
            };
            for (int colour = 1; colour <= kColourCount; ++colour) {
                for (int index = 1; index <= kMaxPlanets; ++index) {
                    count(TestAccess::PlanetCircle(*board, colour, index));
                }
            }
            for (int k = 1; k <= kPointCircleCount; ++k) {
                count(TestAccess::PointCircle(*board, k));
            }
            shown.push_back(s);
        };
    }

    // Every planet back in its own colour, every point invisible.
    void ExpectEverythingRestored() {
        for (int colour = 1; colour <= kColourCount; ++colour) {
            for (int index = 1; index <= kMaxPlanets; ++index) {
                EXPECT_EQ(TestAccess::PlanetCircle(*board, colour, index)->FillColour(),
                          PlanetColours[colour]);
            }
        }
        for (int k = 1; k <= kPointCircleCount; ++k) {
            // A point counts as invisible when it has no solid fill; its visibility flag is not
            // asked.
            EXPECT_FALSE(TestAccess::PointCircle(*board, k)->FillSolid()) << k;
        }
    }

    // Grows over successive presses until a test clears it.
    std::vector<Shown> shown;
};

TEST_P(AidsTest, TheZonesFlashTheCentresAndTheDestinationsOfTheSelectedPlanet) {
    Play([&] {
        Arrange(kAidsPosition);
        PressPlanet(kWhite, 1);
        // The zones leave the message alone, so this text is expected at every wait of both
        // flashes.
        const QString selected = Message();
        Record();
        // Black 1 is the last centre of every path; the destinations are Black 2 and two empty points.
        PressZone(BoardWindow::kCentresZone);
        // Three lit waits with two dark ones between them. The last entry is lit, so the colours
        // are restored after the final wait and need the separate check below.
        const std::vector<Shown> centres{{500, 1, 0, selected},
                                         {500, 0, 0, selected},
                                         {500, 1, 0, selected},
                                         {500, 0, 0, selected},
                                         {500, 1, 0, selected}};
        EXPECT_EQ(shown, centres);
        ExpectEverythingRestored();

        // Without this the five entries of the centres would stand before those of the
        // destinations.
        shown.clear();
        PressZone(BoardWindow::kDestinationsZone);
        // The 3 is one planet, Black 2, plus the two point circles. The dark waits last 400 ms
        // here, not the 500 ms of the centres zone.
        const std::vector<Shown> destinations{{500, 0, 3, selected},
                                              {400, 0, 0, selected},
                                              {500, 0, 3, selected},
                                              {400, 0, 0, selected},
                                              {500, 0, 3, selected}};
        EXPECT_EQ(shown, destinations);
        ExpectEverythingRestored();
        EXPECT_EQ(controller().SelectionState(), TurnController::kPlanetSelected);
    });
}

TEST_P(AidsTest, ShiftAndCtrlOnASelectionShowCentresThenDestinations) {
    Play([&] {
        Arrange(kAidsPosition);
        // Set before the press, because here the selecting press itself runs the flashes.
        Record();
        PressPlanet(kWhite, 1, Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
        const QString centresText = kCentresShown.In(settings.french);
        const QString destinationsText = kDestinationsShown.In(settings.french);
        // Centres take three lit and two dark waits, then destinations the same: 2300 ms each,
        // 4600 ms in all. No dark wait separates the last green from the first purple, and the
        // dark waits of the centres last 400 ms, unlike those of the zone. The message changes
        // with the aid and returns to the selection text only at the end.
        const std::vector<Shown> expected{{500, 1, 0, centresText},      {400, 0, 0, centresText},
                                          {500, 1, 0, centresText},      {400, 0, 0, centresText},
                                          {500, 1, 0, centresText},      {500, 0, 3, destinationsText},
                                          {400, 0, 0, destinationsText}, {500, 0, 3, destinationsText},
                                          {400, 0, 0, destinationsText}, {500, 0, 3, destinationsText}};
        EXPECT_EQ(shown, expected);
        ExpectMessage(kSelected);
        ExpectEverythingRestored();
        EXPECT_EQ(controller().SelectionState(), TurnController::kPlanetSelected);
    });
}

// AidsTest is a suite of its own, so it needs its own instantiation even though it derives from
// BothLanguages.
INSTANTIATE_TEST_SUITE_P(Board, AidsTest, ::testing::Bool(), LanguageName);

}  // namespace
}  // namespace orbellis::testing
