// SPDX-License-Identifier: GPL-3.0-or-later
// The round hot zones painted on the windows' pictures.
#pragma once

namespace orbellis {

// True when (x, y) lies strictly inside the circle of radius r around (cx, cy); the vertical
// bounds are rounded to whole pixels, so a point on a bound is outside.
bool InZone(int r, int cx, int cy, int x, int y);

struct HotZone {
    int cx = 0;
    int cy = 0;
    int r = 0;
    bool Contains(int x, int y) const { return InZone(r, cx, cy, x, y); }
};

}  // namespace orbellis
