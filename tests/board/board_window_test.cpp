// SPDX-License-Identifier: GPL-3.0-or-later
// Opening and leaving the board window, its pictures, captions, zones, cursors and message panel.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "rules/game_setup.h"
#include "tests/board/board_test_fixture.h"

namespace orbellis::testing {
namespace {

// The clock's wait hook looks at the planet circles during the opening, so both the pace and the
// order of the placing are checked while it happens. The same board object is opened three times,
// for 2, 3 and 4 players.
TEST_F(BoardWindowTest, OpeningPlacesThePlanetsOneByOneFiftyMillisecondsApart) {
    for (int players : {2, 3, 4}) {
        SCOPED_TRACE(players);
        settings.playerCount = players;
        const int planets = players == 2 ? 7 : 6;
        std::vector<PlanetRef> appeared;
        // Set before the board opens, because the waits to be checked happen before the body given
        // to Play runs. It captures `appeared` by reference, so it must be removed before this
        // pass of the loop ends.
        clock.onWait = [&](std::int64_t ms) {
            EXPECT_EQ(ms, 50);
            std::vector<PlanetRef> visible;
            for (int colour = 1; colour <= kColourCount; ++colour) {
                for (int index = 1; index <= kMaxPlanets; ++index) {
                    if (TestAccess::PlanetCircle(*board, colour, index)->isVisible()) {
                        visible.push_back({colour, index});
                    }
                }
            }
            // Exactly one more planet at each wait.
            ASSERT_EQ(visible.size(), appeared.size() + 1);
            // Reached only when the count is right, since a failed ASSERT leaves the lambda. The
            // one circle not yet in `appeared` is then the newcomer, and appending it records the
            // order of appearance.
            for (const PlanetRef& p : visible) {
                if (std::find(appeared.begin(), appeared.end(), p) == appeared.end()) {
                    appeared.push_back(p);
                }
            }
        };
        board->ShowLayout(players);
        Play([&] {
            // The expected order is by colour, then by index: (1,1) to (1,7), then (2,1) to (2,7)
            // for two players. That makes 14 planets for two players, 18 for three and 24 for
            // four.
            std::vector<PlanetRef> order;
            for (int colour = 1; colour <= players; ++colour) {
                for (int index = 1; index <= planets; ++index) {
                    order.push_back({colour, index});
                    EXPECT_EQ(PointOf(colour, index), StartingPoint(colour, index));
                }
            }
            EXPECT_EQ(appeared, order);
            ExpectCirclesOnRecords();
            for (int count = 2; count <= 4; ++count) {
                EXPECT_EQ(TestAccess::Layout(*board, count).isVisible(), count == players);
            }
            for (int k = 1; k <= kPointCircleCount; ++k) {
                EXPECT_TRUE(TestAccess::PointCircle(*board, k)->isVisible());
                EXPECT_FALSE(TestAccess::PointCircle(*board, k)->FillSolid());
            }
            ExpectMessage(kWhiteTurn);
            // The opening is over. Later waits need not last 50 ms or add a planet, so the hook
            // would report failures if it stayed.
            clock.onWait = nullptr;
        });
        // Leaving clears the board and the layout picture.
        for (int colour = 1; colour <= kColourCount; ++colour) {
            // The next pass of the outer loop relies on this: its first wait must find exactly one
            // visible circle, so none may remain from the previous game. All colours and indices
            // are checked, including those that did not play.
            for (int index = 1; index <= kMaxPlanets; ++index) {
                EXPECT_FALSE(TestAccess::PlanetCircle(*board, colour, index)->isVisible());
                EXPECT_FALSE(TestAccess::Stage(*board).Shown(colour, index).visible);
            }
        }
        EXPECT_FALSE(TestAccess::Layout(*board, players).isVisible());
    }
}

// The fixture builds the board before it sets `settings.french`, so the language has to be taken
// up after construction; a choice fixed in the constructor could not suit both values.
TEST_P(BothLanguages, PicturesAndCaptionsFollowTheLanguage) {
    Play([&] {
        const bool french = GetParam();
        EXPECT_EQ(board->windowTitle(), QStringLiteral("Jouer à ORBELLIS"));
        EXPECT_EQ(TestAccess::FrenchBackground(*board).isVisible(), french);
        EXPECT_EQ(TestAccess::EnglishBackground(*board).isVisible(), !french);
        // Visibility alone would also hold for a control without a picture, hence the check that
        // the background shown has an image.
        EXPECT_FALSE((french ? TestAccess::FrenchBackground(*board) : TestAccess::EnglishBackground(*board))
                         .Image()
                         .isNull());
        EXPECT_EQ(ToText(TestAccess::CentresCaption(*board).text()),
                  french ? "Voir les centres" : "See the centres");
        EXPECT_EQ(ToText(TestAccess::DestinationsCaption(*board).text()),
                  french ? "Voir les destinations" : "See the destinations");
        EXPECT_EQ(ToText(TestAccess::CancelCaption(*board).text()), french ? "Annuler le coup" : "Cancel");
        for (QLabel* caption : {&TestAccess::CentresCaption(*board), &TestAccess::DestinationsCaption(*board),
                                &TestAccess::CancelCaption(*board)}) {
            EXPECT_TRUE(caption->isVisible());
        }
        ExpectMessage(kWhiteTurn);
    });
}

TEST_P(BothLanguages, TheBoardCentresMessagesOfAtMostTwentyCharacters) {
    Play([&] {
        struct Case {
            QString text;
            Qt::Alignment alignment;
        };
        // Length is counted in QString characters, where "à" is one. The first text is therefore
        // exactly 20 long and still centred, although it takes 21 bytes in UTF-8.
        const Case cases[] = {
            {QStringLiteral("Joueur blanc à vous."), Qt::AlignHCenter},  // 20 characters
            {QStringLiteral("Joueur rouge à vous !"), Qt::AlignLeft},    // 21
            {QString(), Qt::AlignHCenter},
        };
        for (const Case& c : cases) {
            // The same text is given for both languages, so the expected message does not depend
            // on the parameter.
            controller().ShowMessage({c.text, c.text});
            EXPECT_EQ(Message(), c.text);
            EXPECT_EQ(TestAccess::Messages(*board).TextAlignment(), c.alignment) << ToText(c.text);
        }
    });
}

TEST_F(BoardWindowTest, ZonesAreStrictCirclesOnTheBackground) {
    struct Case {
        QPoint press;
        bool undoes;
    };
    // The presses lie around (490, 380). Those 13 pixels away, such as x = 477 or y = 393, do
    // nothing; those 12 away, such as x = 478 or y = 392, undo the move. The edge itself is thus
    // outside the zone.
    const Case cases[] = {{{477, 380}, false}, {{503, 380}, false}, {{490, 367}, false}, {{490, 393}, false},
                          {{478, 380}, true},  {{502, 380}, true},  {{490, 392}, true}};
    Play([&] {
        for (const Case& c : cases) {
            // Packs both coordinates into one number for the failure report: (477, 380) reads
            // 477380.
            SCOPED_TRACE(c.press.x() * 1000 + c.press.y());
            // A miss leaves the move in place for the next case, while an undo takes it back and
            // it has to be played again. So the move is made before the first, sixth and seventh
            // cases; after an undo White is to move and planet 2 is back, so the same move works.
            if (controller().LastMove().empty()) {
                Move(kWhite, 2, {2, 2});
            }
            ASSERT_FALSE(controller().LastMove().empty());
            // The right button here and the middle one below show that the zones do not depend on
            // the left button.
            PressAt(board.get(), c.press, Qt::RightButton);
            EXPECT_EQ(controller().LastMove().empty(), c.undoes);
        }
        // Just outside the quit zone the board stays open; just inside it closes.
        PressAt(board.get(), {600, 410});
        EXPECT_FALSE(board->Leaving());
        // This press leaves the board from inside the body. Play's own last step presses the quit
        // zone only if the board is still open.
        PressAt(board.get(), {600, 411}, Qt::MiddleButton);
        EXPECT_TRUE(board->Leaving());
    });
    EXPECT_FALSE(board->IsModalOpen());
}

TEST_F(BoardWindowTest, TheHandShowsOverTheZonesAndTheCurrentPlayersPlanets) {
    Play([&] {
        struct Case {
            QPoint where;
            bool hand;
        };
        const Case background[] = {{{490, 140}, true}, {{490, 180}, true},  {{490, 380}, true},
                                   {{600, 440}, true}, {{477, 380}, false}, {{600, 410}, false},
                                   {{550, 300}, false}};
        for (const Case& c : background) {
            MoveTo(board.get(), c.where);
            EXPECT_EQ(board->cursor().shape(), c.hand ? Qt::PointingHandCursor : Qt::ArrowCursor)
                << c.where.x() << "," << c.where.y();
        }
        // Planets and points are widgets with cursors of their own, so the shape is read from the
        // control under the pointer, not from the board as for the background. The move comes
        // first because the cursor is read as it stands after it.
        auto shapeOver = [&](QWidget* control) {
            MoveTo(board.get(), CentreOf(control));
            return control->cursor().shape();
        };
        // The turn is handed over by setting the position, without playing a move, so both colours
        // are tried with the planets in the same places.
        for (int turn : {kWhite, kBlack}) {
            GiveTurnTo(turn);
            for (int colour : {kWhite, kBlack}) {
                EXPECT_EQ(shapeOver(TestAccess::PlanetCircle(*board, colour, 3)),
                          colour == turn ? Qt::PointingHandCursor : Qt::ArrowCursor);
            }
            EXPECT_EQ(shapeOver(TestAccess::PointCircle(*board, 30)), Qt::ArrowCursor);
        }
    });
}

// The first game is left in the middle, with a move that could be undone and a planet selected, so
// that anything carried over would show in the second.
TEST_F(BoardWindowTest, ReopeningStartsAFreshGame) {
    Play([&] {
        Move(kWhite, 2, {2, 2});
        PressPlanet(kBlack, 1);
        ASSERT_EQ(controller().SelectionState(), TurnController::kPlanetSelected);
    });
    // Checked between the two games: the selection and the planet's outline must already be reset
    // once the board is left, not just when it opens again.
    EXPECT_EQ(controller().SelectionState(), TurnController::kNothingSelected);
    EXPECT_EQ(TestAccess::PlanetCircle(*board, kBlack, 1)->OutlineWidth(), 1);
    // Changed on the existing board, so the number of players has to be read at each opening.
    settings.playerCount = 3;
    Play([&] {
        EXPECT_EQ(game().CurrentPlayer(), kWhite);
        EXPECT_EQ(game().Winner(), 0);
        EXPECT_TRUE(controller().LastMove().empty());
        EXPECT_EQ(PointOf(kWhite, 2), StartingPoint(kWhite, 2));
        // The seventh planets played in the game before and sit this one out.
        EXPECT_FALSE(TestAccess::PlanetCircle(*board, kWhite, 7)->isVisible());
        EXPECT_FALSE(TestAccess::PlanetCircle(*board, kBlack, 7)->isVisible());
        EXPECT_EQ(TestAccess::PlanetCircle(*board, kBlack, 1)->OutlineColour(), QColor(Qt::black));
        ExpectMessage(kWhiteTurn);
        // Nothing to undo.
        PressZone(BoardWindow::kCancelZone);
        // An undo of the earlier game's move would alter the position or the prompt; White's
        // prompt must stay.
        ExpectMessage(kWhiteTurn);
    });
}

// A window shown over the board (an invitation, the spectator's address, the replay) leaves the game in play
// as it was: closing it neither begins another game nor overwrites the saved one.
TEST_F(BoardWindowTest, AWindowShownOverTheBoardLeavesItsGameAsItWas) {
    // The directory is deleted with this object, so it is declared before the archive that uses it
    // and outlives it.
    QTemporaryDir folder;
    GameArchive archive(folder.path().toStdString());
    board->SetArchive(&archive);
    Form cover(system, QStringLiteral("cover"));
    Position before;
    // Play is not used because a second window opens over the board. Each ShowModal is the last
    // act of its step, so the following step runs with that window open.
    UiScript script(system);
    script.Then([&] { board->ShowModal(); })
        .Then([&] {
            Move(kWhite, 2, {2, 2});
            // Taken after White's move, so that a restarted game would differ from it.
            before = game().GetPosition();
            cover.ShowModal();
        })
        .Then([&] { cover.Close(); })
        .Then([&] {
            EXPECT_EQ(game().GetPosition(), before);
            EXPECT_EQ(game().History().size(), 1U);
            ExpectCirclesOnRecords();
            ExpectMessage(kBlackTurn);
            // The game goes on from where it stood: Black's move is its second.
            ASSERT_TRUE(TestAccess::PlayPath(*board, game().LegalMoves().back()));
            EXPECT_EQ(game().History().size(), 2U);
            PressZone(BoardWindow::kQuitZone);
        });
    // Nothing to start here: the first step opens the board itself.
    script.Run([] {});
    ASSERT_FALSE(script.TimedOut());
    const std::optional<RecordReading> saved = archive.LoadCurrent();
    // Both the reading and the record inside it may be absent, so both are tested before the
    // record is used.
    ASSERT_TRUE(saved && saved->record);
    // White's move from before the cover and Black's from after it. A new game begun when the
    // cover closed would have left fewer moves in the saved one.
    EXPECT_EQ(saved->record->moves.size(), 2U);
}

}  // namespace
}  // namespace orbellis::testing
