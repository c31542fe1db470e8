// SPDX-License-Identifier: GPL-3.0-or-later
// The demonstration's game between White and Black, played move by move with presses on the board
// window: every scripted move is the move the board plays for those presses, and can be taken back.
#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "board_test_fixture.h"

namespace orbellis::testing {
namespace {

constexpr std::array<std::string_view, 55> kDemonstration{
    "121312100",
    "212122200213222200",
    "111222200112122200",
    "223132200224232200",
    "171817100",
    "234151100",
    "122232200123132200124252100125352100",
    "212333100",
    "113233200",
    "223334100222434100",
    "161727100162827100",
    "213435100212535100213637200214737200",
    "151615100152535200153435200",
    "223545100",
    "141514100",
    "245152100244252100",
    "114353100115453100",
    "235253100234353100",
    "126263200",
    "256171100257273200258373200",
    "131424100132524100",
    "245354100244454100",
    "154555100155655100",
    "235455100234555100",
    "142434100143534100",
    "245556200246656200",
    "133444100134544100",
    "235646200",
    "144454100145554100",
    "224647224",
    "135464115",
    "257475200258575200",
    "136575200137475200",
    "225747200",
    "146463112",
    "278171212",
    "126272114",
    "234737221",
    "116373100117473114",
    "267172100",
    "127372114",
    "277262200",
    "157576200",
    "266263100265363100",
    "172737200173637200",
    "276364100275464100",
    "163747200164647200",
    "266465100265565100",
    "174757200175657200",
    "257686100",
    "165767100166867100",
    "258777200",
    "176777200177677200",
    "276566100275666100",
    "167778200",
};

TEST_F(BoardWindowTest, TheDemonstrationGamePlayedWithPressesEndsWithWhitesVictory) {
    FrenchMode = true;
    Play([&] {
        for (std::size_t k = 0; k < kDemonstration.size(); ++k) {
            const std::string_view path = kDemonstration[k];
            SCOPED_TRACE("move " + std::to_string(k + 1) + " " + std::string(path));
            const Tarrivee first = *FirstStep(path, {});
            const Tarrivee last = *LastStep(path, {});
            ASSERT_EQ(game().CurrentPlayer, first.MoverColour);
            const auto before = game().board.PlanetTable;
            for (int attempt = 0; attempt < 2; ++attempt) {
                Move(first.MoverColour, first.MoverIndex, StepArrival(last));
                if (controller().SelectionState() == TurnController::kEjectionChoice) {
                    PressPoint(StepLanding(last));
                }
                ASSERT_EQ(controller().LastMove(), path);
                EXPECT_EQ(PointOf(first.MoverColour, first.MoverIndex), StepArrival(last));
                if (last.Ejects()) {
                    EXPECT_EQ(PointOf(last.EjectedColour, last.EjectedIndex), StepLanding(last));
                }
                ExpectCirclesOnRecords();
                if (attempt == 0) {
                    // Taken back at once, then played again.
                    PressZone(TFPlateau::kCancelZone);
                    ExpectPlacesAsBefore(before);
                    EXPECT_EQ(game().CurrentPlayer, first.MoverColour);
                }
            }
            if (k + 1 < kDemonstration.size()) {
                ExpectMessage(first.MoverColour == kWhite ? kBlackTurn : kWhiteTurn);
            }
        }
        for (int index = 1; index <= 7; ++index) {
            EXPECT_EQ(PointOf(kWhite, index).row, kBoardSize);
        }
        EXPECT_EQ(game().Winner, kWhite);
        ExpectMessage(kWhiteWon);
        EXPECT_TRUE(warnings.empty());
    });
}

}  // namespace
}  // namespace orbellis::testing
