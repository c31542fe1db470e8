// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows draw the board's points: 55 pixels apart, the first 20 pixels in. The rules speak in
// points; only the windows that draw them know these pixels.
#pragma once

#include <array>
#include <optional>

#include "platform/circle_shape.h"
#include "rules/board_model.h"

namespace orbellis {

inline constexpr int kPointSpacing = 55;
inline constexpr int kPointCircleCount = 64;

// Point p of a board panel sits at pixel 55p - 35; every pixel from there up to 55p + 19 belongs to it.
int PixelToPoint(int pixel);
int PointToPixel(int point);

// The demonstration draws its columns a few pixels further right; everything else uses shift 0.
struct PixelMapping {
    int columnShift = 0;
    int RowToTop(int row) const { return PointToPixel(row); }
    int TopToRow(int top) const { return PixelToPoint(top); }
    int ColToLeft(int col) const { return PointToPixel(col) + columnShift; }
    int LeftToCol(int left) const { return PixelToPoint(left - columnShift); }
};

// The board window's point circles, 1..64, numbered down each column: circle k stands on row
// (k-1) mod 8 + 1, column (k-1) div 8 + 1.
using PointCircleTable = std::array<CircleShape*, kPointCircleCount + 1>;
// The top left of point circle k.
int PointCircleTop(int k);
int PointCircleLeft(int k);
// The point circle drawn on a point, or nothing (with a warning) when none is.
std::optional<int> PointCircleAt(const PointCircleTable& circles, Point point, const WarningSink& sink);

}  // namespace orbellis
