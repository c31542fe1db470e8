// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/board_pixels.h"

namespace orbellis {

// Adding 90, not 35, keeps the dividend from going negative just before the board, where division
// would round towards zero. Pixels 20 to 74 give 1, and 19 gives 0.
int PixelToPoint(int pixel) {
    return (pixel + 90) / kPointSpacing - 1;
}

int PointToPixel(int point) {
    return point * kPointSpacing - 35;
}

int PointCircleTop(int k) {
    return ((k - 1) % kBoardSize) * kPointSpacing + 20;
}

int PointCircleLeft(int k) {
    return ((k - 1) / kBoardSize) * kPointSpacing + 20;
}

std::optional<int> PointCircleAt(const PointCircleTable& circles, Point point, const WarningSink& sink) {
    std::optional<int> found;
    for (int k = 1; k <= kPointCircleCount; ++k) {
        const CircleShape* circle = circles[static_cast<std::size_t>(k)];
        if (circle != nullptr && Point{PixelToPoint(circle->Top()), PixelToPoint(circle->Left())} == point) {
            // The search runs on, so the highest-numbered circle wins if several share the point.
            found = k;
        }
    }
    if (!found) {
        Warn(sink, "pb trouve case");
    }
    return found;
}

}  // namespace orbellis
