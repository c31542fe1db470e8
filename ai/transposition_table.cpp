// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/transposition_table.h"

#include <bit>

namespace orbellis::ai {

namespace {

// score in the low 32 bits, then the move and the depth each stored one higher (so that zeros are "none"),
// then the bound.
std::uint64_t Pack(int score, int depth, Bound bound, int move) {
    return std::uint64_t{static_cast<std::uint32_t>(score)} |
           std::uint64_t{static_cast<std::uint16_t>(move + 1)} << 32 |
           std::uint64_t{static_cast<std::uint8_t>(depth + 1)} << 48 |
           std::uint64_t{static_cast<std::uint8_t>(bound)} << 56;
}

TableEntry Unpack(PositionKey key, std::uint64_t word) {
    TableEntry entry;
    entry.key = key;
    entry.score = static_cast<std::int32_t>(static_cast<std::uint32_t>(word));
    entry.move = static_cast<std::int16_t>(static_cast<std::uint16_t>(word >> 32) - 1);
    entry.depth = static_cast<std::int8_t>(static_cast<std::uint8_t>(word >> 48) - 1);
    entry.bound = static_cast<Bound>(static_cast<std::uint8_t>(word >> 56));
    return entry;
}

}  // namespace

TranspositionTable::TranspositionTable(std::size_t entries)
    : slots_(std::make_unique<Slot[]>(std::bit_floor(entries == 0 ? std::size_t{1} : entries))),
      mask_(std::bit_floor(entries == 0 ? std::size_t{1} : entries) - 1) {}

std::optional<TableEntry> TranspositionTable::Find(PositionKey key) const {
    const Slot& slot = slots_[key & mask_];
    // Relaxed is enough: a word from another write than its partner fails the check.
    const std::uint64_t word = slot.entry.load(std::memory_order_relaxed);
    if ((slot.check.load(std::memory_order_relaxed) ^ word) != key) {
        return std::nullopt;
    }
    const TableEntry entry = Unpack(key, word);
    if (entry.depth < 0) {
        return std::nullopt;
    }
    return entry;
}

void TranspositionTable::Store(PositionKey key, int score, int depth, Bound bound, int move) {
    Slot& slot = slots_[key & mask_];
    if (const std::optional<TableEntry> held = Find(key); held && held->depth > depth) {
        return;
    }
    const std::uint64_t word = Pack(score, depth, bound, move);
    slot.entry.store(word, std::memory_order_relaxed);
    slot.check.store(key ^ word, std::memory_order_relaxed);
}

}  // namespace orbellis::ai
