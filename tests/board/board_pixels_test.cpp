// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows draw the board's points, the tags of the planets' circles, and finding a point's
// circle by where it is drawn.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "board/board_pixels.h"
#include "board/planet_colours.h"

namespace orbellis {
namespace {

TEST(PixelMapping, BordersOfEachPoint) {
    struct Case {
        int pixel;
        int point;
    };
    // Everything from 55p - 35 up to 55p + 19 belongs to point p; the division truncates toward zero.
    const Case cases[] = {{20, 1},  {74, 1},  {75, 2},  {129, 2},  {405, 8},
                          {459, 8}, {460, 9}, {-35, 0}, {-36, -1}, {-91, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(PixelToPoint(c.pixel), c.point) << "pixel " << c.pixel;
    }
    const int pixels[] = {20, 75, 130, 185, 240, 295, 350, 405};
    for (int point = 1; point <= kBoardSize; ++point) {
        EXPECT_EQ(PointToPixel(point), pixels[point - 1]);
        EXPECT_EQ(PixelToPoint(PointToPixel(point)), point);
    }
}

TEST(PixelMapping, DemonstrationColumnsSitThreePixelsRight) {
    const PixelMapping demo{3};
    EXPECT_EQ(demo.ColToLeft(2), 78);
    EXPECT_EQ(demo.LeftToCol(78), 2);
    EXPECT_EQ(demo.LeftToCol(77), 1);
    EXPECT_EQ(demo.RowToTop(2), 75);
}

TEST(PlanetTags, ColourAndIndexFromTag) {
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            const int tag = PlanetTag(colour, index);
            EXPECT_EQ(PlanetColourOf(tag), colour);
            EXPECT_EQ(PlanetIndexOf(tag), index);
        }
    }
    EXPECT_EQ(PlanetTag(1, 1), 7);
    EXPECT_EQ(PlanetTag(4, 7), 34);
}

TEST(PointCircles, NumberedDownEachColumnAndFoundWhereDrawn) {
    QWidget panel;
    PointCircleTable circles{};
    for (int k = 1; k <= kPointCircleCount; ++k) {
        // Owned by the panel.
        auto* circle = new CircleShape(&panel, 25, Qt::gray, 0);
        circle->move(PointCircleLeft(k), PointCircleTop(k));
        circles[static_cast<std::size_t>(k)] = circle;
    }
    struct Place {
        int k;
        int top;
        int left;
    };
    for (const Place& c : {Place{1, 20, 20}, Place{8, 405, 20}, Place{9, 20, 75}, Place{64, 405, 405}}) {
        EXPECT_EQ(PointCircleTop(c.k), c.top) << c.k;
        EXPECT_EQ(PointCircleLeft(c.k), c.left) << c.k;
    }
    std::vector<std::string> warnings;
    const WarningSink sink = [&](const std::string& text) { warnings.push_back(text); };
    for (int k = 1; k <= kPointCircleCount; ++k) {
        EXPECT_EQ(PointCircleAt(circles, {(k - 1) % 8 + 1, (k - 1) / 8 + 1}, sink), k);
    }
    EXPECT_TRUE(warnings.empty());
    for (const Point off : {Point{0, 0}, Point{9, 4}, Point{4, 0}}) {
        EXPECT_EQ(PointCircleAt(circles, off, sink), std::nullopt);
    }
    // A circle moved off its point is no longer found there.
    circles[12]->move(circles[12]->x(), -500);
    EXPECT_EQ(PointCircleAt(circles, {4, 2}, sink), std::nullopt);
    EXPECT_EQ(warnings, std::vector<std::string>(4, "pb trouve case"));
}

}  // namespace
}  // namespace orbellis
