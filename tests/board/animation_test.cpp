// SPDX-License-Identifier: GPL-3.0-or-later
// The frames of a move on the board window, looked at between the waits of the animation.
#include <gtest/gtest.h>

#include <QEvent>
#include <cmath>

#include "board/planet_colours.h"
#include "tests/board/board_test_fixture.h"

namespace orbellis::testing {
namespace {

struct Frame {
    QPoint mover;     // top-left of the moving planet's circle
    QPoint ejected;   // top-left of the hit planet's circle
    QColor centre;    // fill of the centre planet
    std::int64_t ms;  // the wait after the frame
};

class AnimationTest : public BoardWindowTest {
protected:
    std::vector<Frame> Record(const Rows& rows, PlanetRef mover, PlanetRef centre, PlanetRef ejected,
                              Point destination) {
        std::vector<Frame> frames;
        Play([&] {
            Arrange(rows);
            PressPlanet(mover.colour, mover.index);
            clock.onWait = [&](std::int64_t ms) {
                auto at = [&](PlanetRef p) {
                    return p ? TestAccess::PlanetCircle(*board, p.colour, p.index)->pos() : QPoint();
                };
                frames.push_back({at(mover), at(ejected),
                                  TestAccess::PlanetCircle(*board, centre.colour, centre.index)->FillColour(),
                                  ms});
            };
            PressPoint(destination);
            clock.onWait = nullptr;
            centreAfter = TestAccess::PlanetCircle(*board, centre.colour, centre.index)->FillColour();
        });
        return frames;
    }

    QColor centreAfter;
};

TEST_F(AnimationTest, AQuarterTurnTakesThirtyOneFramesOnTheOrbit) {
    // White 1 starts above Black 1 and turns clockwise to its right.
    const std::vector<Frame> frames =
        Record({".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
                ".. .. .. .. W1 .. .. ..", ".. .. .. .. B1 .. .. ..", ".. .. .. .. .. .. .. ..",
                ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."},
               {kWhite, 1}, {kBlack, 1}, {}, {5, 6});
    ASSERT_EQ(frames.size(), 31u);
    const int centre = PointToPixel(5);
    // (left, top): on the start point, 45 degrees round, on the arrival point.
    EXPECT_EQ(frames[0].mover, QPoint(centre, centre - 55));
    EXPECT_EQ(frames[15].mover, QPoint(centre + 39, centre - 39));
    EXPECT_EQ(frames[30].mover, QPoint(PointToPixel(6), PointToPixel(5)));
    for (const Frame& f : frames) {
        EXPECT_EQ(f.ms, 20);
        // Every frame on the circle of radius 55 around the centre, give or take the rounding.
        const double radius = std::hypot(f.mover.x() - centre, f.mover.y() - centre);
        EXPECT_NEAR(radius, 55.0, 1.0);
        EXPECT_EQ(f.centre, kCentreGrey);
    }
    EXPECT_EQ(centreAfter, PlanetColours[kBlack]);
}

TEST_F(AnimationTest, AnEjectedPlanetSlidesFromFrameEighteenOntoItsLandingPoint) {
    // White 1 turns counter-clockwise around Black 1 and pushes Black 2 from (5, 5) onto (5, 6).
    const std::vector<Frame> frames =
        Record({".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. W2 .. .. ..",
                ".. .. .. W1 B1 .. .. ..", ".. .. .. .. B2 .. .. ..", ".. .. .. .. .. .. .. ..",
                ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."},
               {kWhite, 1}, {kBlack, 1}, {kBlack, 2}, {5, 5});
    ASSERT_EQ(frames.size(), 49u);
    const QPoint hitPoint(PointToPixel(5), PointToPixel(5));
    for (int i = 0; i <= 18; ++i) {
        EXPECT_EQ(frames[i].ejected, hitPoint) << "frame " << i;
    }
    // 55 / 30 pixels a frame to the right: frame 19 is the slide's second frame.
    EXPECT_EQ(frames[19].ejected, hitPoint + QPoint(2, 0));
    EXPECT_EQ(frames[48].ejected, QPoint(PointToPixel(6), PointToPixel(5)));
    // The mover ends its quarter turn on the hit point at frame 30 and stays there.
    EXPECT_EQ(frames[0].mover, QPoint(PointToPixel(4), PointToPixel(4)));
    EXPECT_EQ(frames[30].mover, hitPoint);
    EXPECT_EQ(frames[48].mover, hitPoint);
    for (const Frame& f : frames) {
        EXPECT_EQ(f.centre, kCentreGrey);
    }
    EXPECT_EQ(centreAfter, PlanetColours[kBlack]);
}

TEST_F(AnimationTest, EachStepGreysItsOwnCentre) {
    // White 1 turns around White 2 and passes onto the orbit of Blue 1 at (3, 5).
    settings.playerCount = 3;
    const Point white2{3, 4};
    const Point blue1{3, 6};
    std::vector<std::pair<QColor, QColor>> fills;
    Play([&] {
        Arrange({".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. W1 W2 .. U1 .. ..",
                 ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. ..",
                 ".. .. .. .. .. .. .. ..", ".. .. .. .. .. .. .. .."});
        PressPlanet(kWhite, 1);
        std::string changing;
        for (const std::string& path : game().Moves(kWhite, 1)) {
            if (LastStep(path, {})->Centre() == blue1 && !LastStep(path, {})->Ejects()) {
                changing = path;
            }
        }
        ASSERT_FALSE(changing.empty());
        EXPECT_EQ(FirstStep(changing, {})->Centre(), white2);
        clock.onWait = [&](std::int64_t) {
            fills.emplace_back(TestAccess::PlanetCircle(*board, kWhite, 2)->FillColour(),
                               TestAccess::PlanetCircle(*board, kBlue, 1)->FillColour());
        };
        PressPoint(StepArrival(*LastStep(changing, {})));
        EXPECT_EQ(controller().LastMove(), changing);
        EXPECT_EQ(TestAccess::PlanetCircle(*board, kWhite, 2)->FillColour(), PlanetColours[kWhite]);
        EXPECT_EQ(TestAccess::PlanetCircle(*board, kBlue, 1)->FillColour(), PlanetColours[kBlue]);
        ASSERT_EQ(fills.size(), static_cast<std::size_t>(StepCount(changing) * 31));
        for (std::size_t i = 0; i < fills.size(); ++i) {
            const Point centre = TextToStep(StepText(changing, static_cast<int>(i / 31)), {})->Centre();
            EXPECT_EQ(fills[i].first, centre == white2 ? kCentreGrey : PlanetColours[kWhite]) << i;
            EXPECT_EQ(fills[i].second, centre == blue1 ? kCentreGrey : PlanetColours[kBlue]) << i;
        }
    });
}

TEST_F(AnimationTest, WithoutDelayEveryFrameIsStillDrawn) {
    settings.animationDelayMs = 0;
    Play([&] {
        const int waits = clock.WaitCount();
        // Each frame after the first moves the planet by about three pixels.
        struct MoveCounter : QObject {
            int moves = 0;
            bool eventFilter(QObject*, QEvent* event) override {
                moves += event->type() == QEvent::Move;
                return false;
            }
        } counter;
        TestAccess::PlanetCircle(*board, kWhite, 2)->installEventFilter(&counter);
        Move(kWhite, 2, {2, 2});
        TestAccess::PlanetCircle(*board, kWhite, 2)->removeEventFilter(&counter);
        EXPECT_EQ(clock.WaitCount(), waits);
        EXPECT_EQ(PointOf(kWhite, 2), (Point{2, 2}));
        EXPECT_EQ(counter.moves, 30);
    });
}

}  // namespace
}  // namespace orbellis::testing
