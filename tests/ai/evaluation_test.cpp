// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/evaluation.h"

#include <gtest/gtest.h>

#include "tests/rules/board_fixture.h"

namespace orbellis::ai {
namespace {

Position Drawn(const fixture::Rows& rows) {
    return fixture::Drawn(rows);
}

// The same two White planets two rows from their goal, side by side or apart: apart, neither can move.
TEST(Evaluation, APlanetAloneOffItsGoalIsStrandedAndCostsProgress) {
    const SearchPosition together(
        Drawn({".. .. .. .. .. .. .. B1", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
               ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", "W1 W2 .. .. .. .. .. ..",
               ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."}));
    const SearchPosition apart(
        Drawn({".. .. .. .. .. .. .. B1", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
               ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", "W1 .. .. W2 .. .. .. ..",
               ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."}));
    EXPECT_EQ(StrandedPlanets(together, kWhite), 0);
    EXPECT_EQ(StrandedPlanets(apart, kWhite), 2);
    EXPECT_GT(ColourProgress(together, kWhite), ColourProgress(apart, kWhite));
    // Black's planet stands on column 8, its goal border: home, neighbour or not.
    EXPECT_EQ(StrandedPlanets(apart, kBlack), 0);
}

TEST(Evaluation, NearerTheGoalIsBetterAndTheOthersCountAsAsked) {
    const SearchPosition far(
        Drawn({".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
               "W1 W2 .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
               ".. .. .. .. .. .. .. ..", "B1 B2 .. .. .. .. .. .."}));
    const SearchPosition near(
        Drawn({".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
               ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
               "W1 W2 .. .. .. .. .. ..", "B1 B2 .. .. .. .. .. .."}));
    EXPECT_GT(ColourProgress(near, kWhite), ColourProgress(far, kWhite));
    EXPECT_GT(Evaluate(near, kWhite), Evaluate(far, kWhite));
    // Counted whole, the other's progress makes the two sides' views opposite; at half, a step of one's own
    // is worth more than holding the other back by one.
    EXPECT_EQ(Evaluate(near, kWhite), -Evaluate(near, kBlack));
    const int white = ColourProgress(near, kWhite);
    const int black = ColourProgress(near, kBlack);
    EXPECT_EQ(Evaluate(near, kWhite, {.against = 50}), white - black / 2);
    EXPECT_EQ(Evaluate(near, kBlack, {.against = 50}), black - white / 2);
}

}  // namespace
}  // namespace orbellis::ai
