// SPDX-License-Identifier: GPL-3.0-or-later
// The turn controller through real presses on the board window.
#include <gtest/gtest.h>

#include "board/planet_colours.h"
#include "tests/board/board_test_fixture.h"
#include "tests/support/board_test_access.h"

namespace orbellis::testing {
namespace {

// White planet 1 can hit Black planet 2 on (5, 5), which can only land on (5, 6).
constexpr Rows kSingleLanding{
    ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. W2 .. .. ..",
    ".. .. .. W1 B1 .. .. ..", ".. .. .. .. B2 .. .. ..", ".. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
};

// White planet 1 reaches Black planet 2 on (4, 5) two ways: it lands on (4, 6) or on (4, 4).
constexpr Rows kTwoLandings{
    ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
    ".. .. .. .. B2 .. .. ..", ".. .. .. W1 B1 .. .. ..", ".. .. .. .. .. .. .. ..",
    ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
};

TEST_P(BothLanguages, APressOnOnesPlanetSelectsItAndASecondPressTakesItBack) {
    struct Case {
        int player;
        int index;
        Qt::MouseButton button;
        QColor mark;
        Texts prompt;
    };
    const Case cases[] = {
        {kWhite, 2, Qt::LeftButton, Qt::black, kWhiteTurn},
        {kBlack, 1, Qt::RightButton, Qt::white, kBlackTurn},
        {kBlack, 7, Qt::MiddleButton, Qt::white, kBlackTurn},
    };
    Play([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.player * 10 + c.index);
            GiveTurnTo(c.player);
            CircleShape* planet = TestAccess::PlanetCircle(*board, c.player, c.index);
            PressPlanet(c.player, c.index, c.button);
            EXPECT_EQ(controller().SelectionState(), TurnController::kPlanetSelected);
            EXPECT_EQ(controller().SelectedIndex(), c.index);
            EXPECT_EQ(planet->OutlineWidth(), 3);
            EXPECT_EQ(planet->OutlineColour(), c.mark);
            ExpectMessage(kSelected);

            PressPlanet(c.player, c.index, c.button);
            EXPECT_EQ(controller().SelectionState(), TurnController::kNothingSelected);
            EXPECT_EQ(planet->OutlineWidth(), 1);
            EXPECT_EQ(planet->OutlineColour(), QColor(Qt::black));
            ExpectMessage(c.prompt);
        }
    });
}

TEST_P(BothLanguages, PressesWithNothingSelected) {
    Play([&] {
        // White can move (W2 around W3), but not W1, which has no neighbour.
        Arrange({"W2 W3 .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
                 ".. .. .. .. .. .. .. ..", ".. .. .. .. W1 .. .. ..", ".. .. .. .. .. .. .. ..",
                 ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. B1"});
        const Texts marker{QStringLiteral("marque"), QStringLiteral("marker")};
        controller().ShowMessage({marker.fr, marker.en});
        // An empty point changes nothing, not even the message.
        PressPoint({2, 2}, Qt::RightButton);
        ExpectMessage(marker);
        // Another player's planet: the prompt of the player whose turn it is.
        PressPlanet(kBlack, 1);
        ExpectMessage(kWhiteTurn);
        // One's own planet with no neighbour to turn around.
        PressPlanet(kWhite, 1, Qt::MiddleButton);
        ExpectMessage(kCannotMove);
        EXPECT_EQ(controller().SelectionState(), TurnController::kNothingSelected);
        EXPECT_EQ(TestAccess::PlanetCircle(*board, kWhite, 1)->OutlineWidth(), 1);
    });
}

TEST_P(BothLanguages, ARefusedDestinationKeepsTheSelection) {
    Play([&] {
        const PlanetPoints before = game().GetBoard().Points();
        PressPlanet(kWhite, 1);
        // An empty point out of reach, one's own planet, another player's planet.
        for (const Point destination : {Point{5, 5}, Point{1, 4}, Point{8, 1}}) {
            SCOPED_TRACE(destination.row * 10 + destination.col);
            PressPoint(destination);
            ExpectMessage(kRefused);
            EXPECT_EQ(controller().SelectionState(), TurnController::kPlanetSelected);
            EXPECT_EQ(controller().SelectedIndex(), 1);
            EXPECT_TRUE(controller().CandidateList().empty());
            EXPECT_EQ(TestAccess::PlanetCircle(*board, kWhite, 1)->OutlineWidth(), 3);
        }
        EXPECT_EQ(clock.WaitCount(), 14) << "nothing was animated";
        ExpectPlacesAsBefore(before);
    });
}

TEST_P(BothLanguages, APlainMoveIsAnimatedAndPassesTheTurn) {
    Play([&] {
        int waits = 0;
        bool blankWhileMoving = true;
        clock.onWait = [&](std::int64_t ms) {
            ++waits;
            EXPECT_EQ(ms, 20);
            blankWhileMoving = blankWhileMoving && Message().isEmpty();
        };
        // White 2 turns clockwise around White 1, from (1, 3) to (2, 2).
        Move(kWhite, 2, {2, 2});
        EXPECT_EQ(waits, 31);
        EXPECT_TRUE(blankWhileMoving);
        EXPECT_EQ(PointOf(kWhite, 2), (Point{2, 2}));
        EXPECT_EQ(controller().LastMove(), "121312100");
        EXPECT_EQ(controller().SelectionState(), TurnController::kNothingSelected);
        EXPECT_EQ(TestAccess::PlanetCircle(*board, kWhite, 2)->OutlineWidth(), 1);
        EXPECT_EQ(game().CurrentPlayer(), kBlack);
        ExpectMessage(kBlackTurn);
        ExpectCirclesOnRecords();
    });
}

TEST_P(BothLanguages, ACollisionWithOneLandingPointIsPlayedAtOnce) {
    Play([&] {
        Arrange(kSingleLanding);
        int waits = 0;
        clock.onWait = [&](std::int64_t) { ++waits; };
        // The press on the destination lands on the planet standing there.
        Move(kWhite, 1, {5, 5});
        EXPECT_EQ(waits, 49);
        EXPECT_EQ(controller().LastMove(), "114445222");
        EXPECT_EQ(PointOf(kWhite, 1), (Point{5, 5}));
        EXPECT_EQ(PointOf(kBlack, 2), (Point{5, 6}));
        EXPECT_EQ(PointOf(kBlack, 1), (Point{4, 5}));
        ExpectMessage(kBlackTurn);
        ExpectCirclesOnRecords();
    });
}

TEST_P(BothLanguages, TwoLandingPointsFlashAndThePlayerPicksOne) {
    struct Case {
        Point landing;
        std::string path;
    };
    const Case cases[] = {
        {{4, 6}, "115455122"},
        {{4, 4}, "115455200116555200115655222"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Play([&] {
            Arrange(kTwoLandings);
            CircleShape* right = TestAccess::PointCircle(*board, 5 * kBoardSize + 4);  // (4, 6)
            CircleShape* left = TestAccess::PointCircle(*board, 3 * kBoardSize + 4);   // (4, 4)
            std::vector<std::pair<std::int64_t, bool>> flashes;
            clock.onWait = [&](std::int64_t ms) {
                const bool lit = right->FillSolid() && left->FillSolid();
                const bool dark = !right->FillSolid() && !left->FillSolid();
                EXPECT_TRUE(lit || dark);
                if (lit) {
                    EXPECT_EQ(right->FillColour(), QColor(Qt::white));
                    EXPECT_EQ(left->FillColour(), QColor(Qt::white));
                }
                flashes.emplace_back(ms, lit);
            };
            Move(kWhite, 1, {4, 5});
            ExpectMessage(kChooseLanding);
            EXPECT_EQ(controller().SelectionState(), TurnController::kEjectionChoice);
            const std::vector<std::pair<std::int64_t, bool>> fourFlashes{
                {300, true}, {200, false}, {300, true}, {200, false},
                {300, true}, {200, false}, {300, true}, {200, false}};
            EXPECT_EQ(flashes, fourFlashes);
            clock.onWait = nullptr;

            // Anything but an offered point drops the choice; the planet stays selected.
            PressPoint({7, 7});
            ExpectMessage(kChooseOffered);
            EXPECT_EQ(controller().SelectionState(), TurnController::kPlanetSelected);
            EXPECT_TRUE(controller().CandidateList().empty());
            EXPECT_EQ(TestAccess::PlanetCircle(*board, kWhite, 1)->OutlineWidth(), 3);

            PressPoint({4, 5});
            EXPECT_EQ(controller().SelectionState(), TurnController::kEjectionChoice);
            PressPoint(c.landing);
            EXPECT_EQ(controller().LastMove(), c.path);
            EXPECT_EQ(PointOf(kWhite, 1), (Point{4, 5}));
            EXPECT_EQ(PointOf(kBlack, 2), c.landing);
            EXPECT_FALSE(right->FillSolid() || left->FillSolid());
            EXPECT_EQ(controller().SelectionState(), TurnController::kNothingSelected);
            ExpectMessage(kBlackTurn);
            ExpectCirclesOnRecords();
        });
    }
}

TEST_P(BothLanguages, ABlockedNextPlayerGivesTheTurnBackToTheMover) {
    struct Case {
        int players;
        Rows rows;
        int mover;
        Point destination;
        Texts blocked;
    };
    const Texts blackBlocked{QStringLiteral("Le joueur noir ne peut pas jouer\nJoueur blanc à vous."),
                             QStringLiteral("Black player cannot play :\nWhite player: your turn.")};
    const Texts blueBlocked{QStringLiteral("Le joueur bleu ne peut pas jouer\nJoueur noir à vous."),
                            QStringLiteral("Blue player cannot play :\nBlack player: your turn.")};
    const Case cases[] = {
        // White 1 turns around White 2; the lone Black planet has nothing to turn around.
        {2,
         {"W1 W2 .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
          ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
          ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. B1"},
         kWhite,
         {2, 2},
         blackBlocked},
        // With three players White moves again before Blue, who could move.
        {3,
         {"W1 W2 .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
          ".. .. .. .. .. .. .. ..", ".. .. .. .. U1 U2 .. ..", ".. .. .. .. .. .. .. ..",
          ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. B1"},
         kWhite,
         {2, 2},
         blackBlocked},
        // Black moves, Blue is blocked, Black moves again before White.
        {3,
         {".. .. .. .. .. .. .. U1", ".. .. .. .. .. .. .. ..", ".. .. B1 B2 .. .. .. ..",
          ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
          ".. .. .. .. .. .. W1 W2", ".. .. .. .. .. .. .. .."},
         kBlack,
         {2, 4},
         blueBlocked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players * 10 + c.mover);
        settings.playerCount = c.players;
        Play([&] {
            Arrange(c.rows, c.mover);
            Move(c.mover, 1, c.destination);
            EXPECT_EQ(PointOf(c.mover, 1), c.destination);
            EXPECT_EQ(game().CurrentPlayer(), c.mover);
            ExpectMessage(c.blocked);
        });
    }
}

// A move after which the next player and the mover are both stuck: the turn goes on to the next player who
// can move, or, when nobody can, the game ends without a winner; Cancel and Quit still work.
TEST_P(BothLanguages, AGameThatCannotGoOnPassesTheStuckPlayersOrEndsDrawn) {
    struct Case {
        int players;
        const char* position;
        const char* path;  // the mover comes back home and runs into itself
        int next;
        Texts said;
    };
    const Case cases[] = {
        {2,
         "2 1 11@33 12@54 13@53 14@22 15@15 21@55 22@35",
         "125455100124535200123635200122535200123433100124353200125253200126353212",
         0,
         {QStringLiteral("Plus personne ne peut jouer : la partie est nulle."),
          QStringLiteral("Nobody can move any more: the game is a draw.")}},
        {3,
         "3 1 11@53 21@52 22@34 31@21 32@54 33@31 34@23 35@32",
         "115354100114434200113534200112434200113332100114252200115152200116252211",
         kBlue,
         {QStringLiteral("Les joueurs noir et blanc ne peuvent pas jouer\nJoueur bleu à vous."),
          QStringLiteral("Black and White players cannot play :\nBlue player: your turn.")}},
    };
    const Texts whiteAgain = PlayAgain(QStringLiteral("blanc"), QStringLiteral("White"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        settings.playerCount = c.players;
        Play([&] {
            ASSERT_EQ(board->SetPosition(ReadPosition(c.position).position.value()), "");
            const PlanetPoints before = game().GetBoard().Points();
            // The move enters as a path, as a move chosen by the program does, and is played as any other.
            ASSERT_TRUE(TestAccess::PlayPath(*board, c.path));
            EXPECT_EQ(game().CurrentPlayer(), c.next);
            ExpectMessage(c.said);
            ExpectCirclesOnRecords();
            if (c.next == 0) {
                // Nobody to select for; every press says the game is over.
                PressPlanet(kBlack, 1);
                EXPECT_EQ(controller().SelectionState(), TurnController::kNothingSelected);
                ExpectMessage(c.said);
                PressPoint({8, 8});
                ExpectMessage(c.said);
            }
            PressZone(BoardWindow::kCancelZone);
            ExpectPlacesAsBefore(before);
            EXPECT_EQ(game().CurrentPlayer(), kWhite);
            ExpectMessage(whiteAgain);
            ExpectCirclesOnRecords();
        });
        EXPECT_FALSE(board->IsModalOpen());
    }
}

TEST_P(BothLanguages, TheVictoryIsAnnouncedAfterEveryPressAndNoMoveFollowsIt) {
    Play([&] {
        Arrange({".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
                 ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
                 ".. .. .. .. .. .. .. W7", "W1 W2 W3 W4 W5 W6 .. B1"});
        // Not yet: six of seven White planets on the bottom row.
        PressPoint({4, 4});
        EXPECT_EQ(game().Winner(), 0);
        Move(kWhite, 7, {8, 7});
        EXPECT_EQ(game().Winner(), kWhite);
        ExpectMessage(kWhiteWon);
        // Every press ends with the news, whatever it did.
        PressPoint({4, 4});
        ExpectMessage(kWhiteWon);
        // A won game takes no further move: Black's planet is not even picked up.
        PressPlanet(kBlack, 1, Qt::RightButton);
        EXPECT_NE(controller().SelectionState(), TurnController::kPlanetSelected);
        PressPoint({7, 7});
        EXPECT_EQ(PointOf(kBlack, 1), (Point{8, 8}));
        EXPECT_EQ(game().History().size(), 1u);
        ExpectMessage(kWhiteWon);
    });
}

TEST_F(BoardWindowTest, APressDuringAnAnimationWaitsForItsEnd) {
    Play([&] {
        int frame = 0;
        bool handledEarly = false;
        clock.onWait = [&](std::int64_t) {
            ++frame;
            if (frame == 10) {
                // Black 1 pressed while White 2 is still on its way.
                PressPlanet(kBlack, 1);
            }
            handledEarly = handledEarly || controller().SelectionState() != TurnController::kPlanetSelected ||
                           TestAccess::PlanetCircle(*board, kBlack, 1)->OutlineWidth() != 1;
        };
        Move(kWhite, 2, {2, 2});
        EXPECT_FALSE(handledEarly);
        EXPECT_EQ(frame, 31);
        EXPECT_EQ(PointOf(kWhite, 2), (Point{2, 2}));
        // Handled once the move was over: Black's turn, so it selected Black 1.
        EXPECT_EQ(controller().SelectionState(), TurnController::kPlanetSelected);
        EXPECT_EQ(controller().SelectedIndex(), 1);
        EXPECT_EQ(TestAccess::PlanetCircle(*board, kBlack, 1)->OutlineColour(), QColor(Qt::white));
        ExpectMessage(kSelected);
    });
}

TEST_F(BoardWindowTest, InconsistentCandidatesAreRefusedWithAWarning) {
    struct Case {
        std::function<void()> spoil;
        std::string warning;
    };
    const Case cases[] = {
        // A third path to the hit planet, which the search never makes.
        {[&] { TestAccess::Moves(game(), kWhite, 1).push_back("115455122"); },
         "problèmes + de 2 possibilités de collision : 3"},
        // The circle of a landing point is not where the board expects it.
        {[&] {
             CircleShape* landing = TestAccess::PointCircle(*board, 3 * kBoardSize + 4);
             landing->move(landing->x(), -500);
         },
         "pb trouve case"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        warnings.clear();
        Play([&] {
            Arrange(kTwoLandings);
            PressPlanet(kWhite, 1);
            c.spoil();
            PressPoint({4, 5});
            EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
            ExpectMessage(kRefused);
            EXPECT_EQ(controller().SelectionState(), TurnController::kPlanetSelected);
            EXPECT_TRUE(controller().CandidateList().empty());
            EXPECT_EQ(PointOf(kWhite, 1), (Point{5, 4}));
            // The player goes on with another destination.
            PressPoint({6, 5});
            EXPECT_EQ(PointOf(kWhite, 1), (Point{6, 5}));
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Board, BothLanguages, ::testing::Bool(), LanguageName);

}  // namespace
}  // namespace orbellis::testing
