// SPDX-License-Identifier: GPL-3.0-or-later
// The 55 moves of the demonstration game, replayed through the move search: every scripted text must
// be a candidate of its mover in the position it is played from, and White wins at the end.
#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixture.h"
#include "game.h"

namespace orbellis {
namespace {

const char* const kDemonstration[] = {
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

TEST(DemonstrationReplay, EveryScriptedMoveIsACandidateAndWhiteWins) {
    static_assert(std::size(kDemonstration) == 55);
    PlayerCount = 2;
    fixture::WarningLog log;
    Game game(log.Sink());
    game.Start();
    for (std::size_t k = 0; k < std::size(kDemonstration); ++k) {
        const std::string path = kDemonstration[k];
        SCOPED_TRACE("move " + std::to_string(k + 1) + " " + path);
        const auto first = FirstStep(path, {});
        ASSERT_TRUE(first.has_value());
        // White and Black alternate: nobody is ever blocked in this game.
        ASSERT_EQ(first->MoverColour, game.CurrentPlayer);
        EXPECT_FALSE(game.CheckVictory());

        game.search.ComputeMoves(first->MoverColour, first->MoverIndex);
        const MovePathList& candidates = game.search.Moves(first->MoverColour, first->MoverIndex);
        ASSERT_NE(std::find(candidates.begin(), candidates.end(), path), candidates.end());

        ASSERT_TRUE(game.ApplyMovePath(path));
        ASSERT_TRUE(game.IsConsistent());
        EXPECT_EQ(game.PassTurn().blockedPlayer, 0);
    }

    const Point white[] = {{8, 3}, {8, 2}, {8, 5}, {8, 1}, {8, 6}, {8, 8}, {8, 7}};
    const Point black[] = {{2, 8}, {4, 8}, {3, 8}, {5, 8}, {7, 8}, {6, 6}, {6, 7}};
    for (int index = 1; index <= 7; ++index) {
        EXPECT_EQ(game.board.PlanetPoint(kWhite, index), white[index - 1]) << "White " << index;
        EXPECT_EQ(game.board.PlanetPoint(kBlack, index), black[index - 1]) << "Black " << index;
    }
    EXPECT_TRUE(game.CheckVictory());
    EXPECT_EQ(game.Winner, kWhite);
    EXPECT_TRUE(log.texts.empty());
}

}  // namespace
}  // namespace orbellis
