// SPDX-License-Identifier: GPL-3.0-or-later
// What the search has learnt of positions it met before, found again by their key: the same position is
// reached by many orders of the same moves.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/evaluation.h"
#include "ai/search_position.h"

namespace orbellis::ai {

enum class Bound : std::uint8_t { kExact, kLower, kUpper };

struct TableEntry {
    PositionKey key = 0;
    std::int32_t score = 0;
    std::int16_t move = -1;  // index in the position's move list of the best move found
    std::int8_t depth = -1;
    Bound bound = Bound::kExact;
};

class TranspositionTable {
public:
    // `entries` is rounded down to a power of two, at least one.
    explicit TranspositionTable(std::size_t entries);

    const TableEntry* Find(PositionKey key) const {
        const TableEntry& entry = entries_[key & mask_];
        return entry.depth >= 0 && entry.key == key ? &entry : nullptr;
    }
    // Keeps the deeper of an entry of the same position, else the newer.
    void Store(PositionKey key, int score, int depth, Bound bound, int move);

private:
    std::vector<TableEntry> entries_;
    std::size_t mask_;
};

// A win is stored as the distance from the position that holds it, so that it reads right from any depth.
inline int ToTable(int score, int ply) {
    return score > kWinScore - 1000 ? score + ply : score < -(kWinScore - 1000) ? score - ply : score;
}
inline int FromTable(int score, int ply) {
    return score > kWinScore - 1000 ? score - ply : score < -(kWinScore - 1000) ? score + ply : score;
}

}  // namespace orbellis::ai
