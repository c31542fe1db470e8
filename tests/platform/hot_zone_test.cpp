// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/hot_zone.h"

namespace orbellis {
namespace {

struct ZoneCase {
    int r, cx, cy, x, y;
    bool inside;
};

TEST(InZone, BoundsAreStrictAndRounded) {
    const ZoneCase cases[] = {
        // The board window's cancel and quit zones.
        {13, 490, 380, 477, 380, false},
        {13, 490, 380, 503, 380, false},
        {13, 490, 380, 478, 380, true},
        {30, 600, 440, 600, 410, false},
        {30, 600, 440, 600, 411, true},
        // The language window's French flag.
        {23, 160, 365, 137, 365, false},
        {23, 160, 365, 183, 365, false},
        {23, 160, 365, 138, 365, true},
        {23, 160, 365, 182, 365, true},
        // Near the rim the vertical bounds are rounded: at dx = 22, s = 6.7, so 358 < y < 372.
        {23, 160, 365, 182, 359, true},
        {23, 160, 365, 182, 358, false},
        {23, 160, 365, 182, 371, true},
        {23, 160, 365, 182, 372, false},
        // Inside the square but outside the circle.
        {45, 170, 240, 130, 205, false},
    };
    for (const ZoneCase& c : cases) {
        EXPECT_EQ(InZone(c.r, c.cx, c.cy, c.x, c.y), c.inside)
            << "zone (" << c.cx << ", " << c.cy << ") r " << c.r << " at (" << c.x << ", " << c.y << ")";
    }
}

}  // namespace
}  // namespace orbellis
