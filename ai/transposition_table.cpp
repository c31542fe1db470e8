// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/transposition_table.h"

#include <bit>

namespace orbellis::ai {

TranspositionTable::TranspositionTable(std::size_t entries)
    : entries_(std::bit_floor(entries == 0 ? std::size_t{1} : entries)), mask_(entries_.size() - 1) {}

void TranspositionTable::Store(PositionKey key, int score, int depth, Bound bound, int move) {
    TableEntry& entry = entries_[key & mask_];
    if (entry.key == key && entry.depth > depth) {
        return;
    }
    entry.key = key;
    entry.score = score;
    entry.move = static_cast<std::int16_t>(move);
    entry.depth = static_cast<std::int8_t>(depth);
    entry.bound = bound;
}

}  // namespace orbellis::ai
