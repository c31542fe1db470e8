// SPDX-License-Identifier: GPL-3.0-or-later
// What the search has learnt of positions it met before, found again by their key: the same position is
// reached by many orders of the same moves. Several threads of one search share it without a lock: each
// slot holds its entry packed in one word and the key mixed with that word in another, so an entry torn
// by two threads writing at once reads as no entry at all.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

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

    std::optional<TableEntry> Find(PositionKey key) const;
    // Keeps the deeper of an entry of the same position, else the newer.
    void Store(PositionKey key, int score, int depth, Bound bound, int move);

private:
    struct Slot {
        // The key exclusive-or the entry: a slot never written holds zeros, which read as depth -1.
        std::atomic<std::uint64_t> check{0};
        std::atomic<std::uint64_t> entry{0};
    };
    std::unique_ptr<Slot[]> slots_;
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
