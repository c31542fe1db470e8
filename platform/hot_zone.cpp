// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/hot_zone.h"

#include <cmath>

namespace orbellis {

bool InZone(int r, int cx, int cy, int x, int y) {
    // The horizontal test first, so that the root is only taken of a positive number.
    if (!(cx - r < x && x < cx + r)) {
        return false;
    }
    const double dx = x - cx;
    const double s = std::sqrt(static_cast<double>(r) * r - dx * dx);
    const long r1 = std::lround(cy - s);
    const long r2 = std::lround(cy + s);
    return r1 < y && y < r2;
}

}  // namespace orbellis
