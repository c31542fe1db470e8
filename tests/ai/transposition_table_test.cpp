// SPDX-License-Identifier: GPL-3.0-or-later
// The search's table: what is stored is found again whole, under its own key only.
#include <gtest/gtest.h>

#include "ai/transposition_table.h"

namespace orbellis::ai {
namespace {

TEST(TranspositionTable, GivesBackWhatWasStoredUnderItsKeyOnly) {
    struct Case {
        int score;
        int depth;
        Bound bound;
        int move;
    };
    const Case cases[] = {
        {0, 0, Bound::kExact, -1},
        {-kWinScore + 3, 1, Bound::kUpper, 0},
        {kWinScore - 7, 63, Bound::kLower, 511},
        {-123, 12, Bound::kExact, 40},
    };
    TranspositionTable table(1024);
    PositionKey key = 0x9e3779b97f4a7c15ULL;
    for (const Case& stored : cases) {
        key = key * 6364136223846793005ULL + 1442695040888963407ULL;
        table.Store(key, stored.score, stored.depth, stored.bound, stored.move);
        const std::optional<TableEntry> found = table.Find(key);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->key, key);
        EXPECT_EQ(found->score, stored.score);
        EXPECT_EQ(found->depth, stored.depth);
        EXPECT_EQ(found->bound, stored.bound);
        EXPECT_EQ(found->move, stored.move);
        // Another position of the same slot finds nothing.
        EXPECT_FALSE(table.Find(key ^ (PositionKey{1} << 40)));
    }
    EXPECT_FALSE(TranspositionTable(1024).Find(0)) << "an empty slot holds no entry, even for key 0";
}

TEST(TranspositionTable, KeepsTheDeeperEntryOfAPosition) {
    TranspositionTable table(16);
    table.Store(5, 10, 6, Bound::kExact, 2);
    table.Store(5, 20, 3, Bound::kLower, 1);
    EXPECT_EQ(table.Find(5)->score, 10);
    table.Store(21, 30, 1, Bound::kUpper, 0);  // the same slot, another position: the newer stays
    EXPECT_FALSE(table.Find(5));
    EXPECT_EQ(table.Find(21)->score, 30);
}

}  // namespace
}  // namespace orbellis::ai
