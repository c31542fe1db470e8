// SPDX-License-Identifier: GPL-3.0-or-later
// The match's one source of chance: a well-mixed number from any other (splitmix64), so that a seed gives
// the same openings and the same choices of the reference player on every machine.
#pragma once

#include <cstdint>

namespace orbellis::match {

inline std::uint64_t Mix(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

}  // namespace orbellis::match
