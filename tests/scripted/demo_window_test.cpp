// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCursor>
#include <set>
#include <vector>

#include "platform/message_panel.h"
#include "rules/move_step.h"
#include "scripted/demo_script.h"
#include "scripted/demo_window.h"
#include "tests/scripted/scripted_window_fixture.h"
#include "tests/support/ui_script.h"

namespace orbellis {
namespace {

using testing::ClickAt;
using testing::kDemoNext;
using testing::kDemoPrevious;
using testing::MoveTo;
using testing::PressAt;

// Opens a DemoWindow, clicks through its scripted game and compares the planets on show with what
// the script says. Snapshot reduces the window to a list of points and Marks to the planets with
// an unusual outline; StartLayout and MarkOfMove give the values to expect. WhileOpen runs a
// test's steps while the window is up, and the settings, the clock and the warnings come from the
// fixture. The clock's wait count tells an animated move from an immediate one.
const QString kPlayingEn = QStringLiteral("Whites go down,\r\nBlacks go right.");

// White 1..7, then Black 1..7.
using Layout = std::vector<Point>;

Point Seen(const DemoWindow& demo, int colour, int index) {
    return testing::SeenPoint(demo.Planet(colour, index), 3);
}

// The order is the key to reading a Layout, since it stores no names: White 2 is element 1 and
// Black 4 is element 10. StartLayout and the lists written out by hand must keep to it.
Layout Snapshot(const DemoWindow& demo) {
    Layout layout;
    for (int colour : {kWhite, kBlack}) {
        for (int i = 1; i <= 7; ++i) {
            layout.push_back(Seen(demo, colour, i));
        }
    }
    return layout;
}

// White fills row 1 from column 2 to 8 and Black fills column 1 from row 2 to 8, which leaves the
// corner (1,1) empty.
Layout StartLayout() {
    Layout layout;
    for (int i = 1; i <= 7; ++i) {
        layout.push_back({1, i + 1});
    }
    for (int i = 1; i <= 7; ++i) {
        layout.push_back({i + 1, 1});
    }
    return layout;
}

// Every planet drawn otherwise than with the plain outline (1 pixel, black).
struct Mark {
    int colour;
    int index;
    QColor outline;
    int width;
    // Lets EXPECT_EQ compare whole lists of marks, so a mark too many fails a test as surely as a
    // missing one.
    friend bool operator==(const Mark&, const Mark&) = default;
};

// All four colours are looked at, hidden planets included, so a mark left behind on a planet out
// of play is found too.
std::vector<Mark> Marks(const DemoWindow& demo) {
    std::vector<Mark> marks;
    for (int colour = 1; colour <= 4; ++colour) {
        for (int i = 1; i <= 7; ++i) {
            const CircleShape* c = demo.Planet(colour, i);
            if (c->OutlineWidth() != 1 || c->OutlineColour() != QColor(Qt::black)) {
                marks.push_back({colour, i, c->OutlineColour(), c->OutlineWidth()});
            }
        }
    }
    return marks;
}

// The mark that move k's planet should wear before it moves: black on White, white on Black.
std::vector<Mark> MarkOfMove(int k) {
    // An entry with no step gives an empty list. The full game relies on this after its last move,
    // when it asks for the mark of move kDemoMoveCount + 1.
    const auto step = FirstStep(DemoScriptEntry(k), {});
    if (!step) {
        return {};
    }
    return {{step->MoverColour, step->MoverIndex, step->MoverColour == kBlack ? Qt::white : Qt::black, 3}};
}

bool OwnFills(const DemoWindow& demo) {
    // Colours count from 1, so the first element only fills the place of colour 0.
    const QColor fills[] = {QColor(), Qt::white, Qt::black, QColor(0, 0, 255), QColor(255, 0, 0)};
    for (int colour = 1; colour <= 4; ++colour) {
        for (int i = 1; i <= 7; ++i) {
            if (demo.Planet(colour, i)->FillColour() != fills[colour]) {
                return false;
            }
        }
    }
    return true;
}

class Demonstration : public testing::ScriptedWindowTest {
protected:
    // One window serves the whole test, so a second WhileOpen reopens the same object with
    // whatever the first one left in it.
    DemoWindow demo{system};
};

TEST_F(Demonstration, PlaysTheWholeGameToWhitesVictory) {
    WhileOpen(demo, [&] {
        EXPECT_EQ(Snapshot(demo), StartLayout());
        EXPECT_EQ(Marks(demo), MarkOfMove(1));
        EXPECT_EQ(demo.Planet(kWhite, 1)->Left(), 78)
            << "column 2 sits three pixels right of the game's board";
        Layout before55;
        for (int k = 1; k <= kDemoMoveCount; ++k) {
            SCOPED_TRACE("move " + std::to_string(k));
            // Kept so that the step back from the end can be compared with the board as it stood
            // before the last move.
            if (k == kDemoMoveCount) {
                before55 = Snapshot(demo);
            }
            ClickAt(&demo, kDemoNext);
            ASSERT_EQ(demo.DemoMoveNumber(), k);
            // A move may take several steps, and only the last tells where the planet stops:
            // 121312100122212100 passes through (2,2) and ends on (1,1).
            const auto last = LastStep(DemoScriptEntry(k), {});
            ASSERT_TRUE(last);
            EXPECT_EQ(Seen(demo, last->MoverColour, last->MoverIndex), StepArrival(*last));
            if (last->Ejects()) {
                EXPECT_EQ(Seen(demo, last->EjectedColour, last->EjectedIndex), StepLanding(*last));
            }
            const Layout now = Snapshot(demo);
            // Points become pairs because a set needs an ordering. Two planets on one point merge,
            // and a point off the board is left out, so either fault brings the count below 14.
            const std::set<std::pair<int, int>> points = [&] {
                std::set<std::pair<int, int>> s;
                for (Point p : now) {
                    if (p.row >= 1 && p.row <= 8 && p.col >= 1 && p.col <= 8) {
                        s.insert({p.row, p.col});
                    }
                }
                return s;
            }();
            EXPECT_EQ(points.size(), 14u) << "every planet on a point of its own";
            EXPECT_EQ(Marks(demo), MarkOfMove(k + 1));
            EXPECT_TRUE(OwnFills(demo));
            EXPECT_EQ(demo.Messages().Text(), kPlayingEn);
        }
        // In Snapshot order, White first: all seven Whites have reached row 8, while Black 6 and 7
        // are still on (6,6) and (6,7), short of column 8.
        const Layout end{{8, 3}, {8, 2}, {8, 5}, {8, 1}, {8, 6}, {8, 8}, {8, 7},
                         {2, 8}, {4, 8}, {3, 8}, {5, 8}, {7, 8}, {6, 6}, {6, 7}};
        EXPECT_EQ(Snapshot(demo), end);
        // The second press shows that the closing message can be asked for again without the move
        // number running past the end.
        for (int again = 0; again < 2; ++again) {
            const int waits = clock.WaitCount();
            ClickAt(&demo, kDemoNext);
            EXPECT_EQ(demo.Messages().Text(), QStringLiteral("End of the demo: Whites won !!!"));
            EXPECT_EQ(demo.Messages().TextAlignment(), Qt::AlignHCenter);
            EXPECT_EQ(demo.DemoMoveNumber(), kDemoMoveCount);
            EXPECT_EQ(Snapshot(demo), end);
            EXPECT_EQ(clock.WaitCount(), waits);
        }
        // One press is enough to take back the last move, so the two presses made at the end were
        // not counted as steps.
        ClickAt(&demo, kDemoPrevious);
        EXPECT_EQ(demo.DemoMoveNumber(), kDemoMoveCount - 1);
        EXPECT_EQ(Snapshot(demo), before55);
        EXPECT_EQ(Marks(demo), MarkOfMove(kDemoMoveCount));
    });
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Demonstration, TheCentreIsGreyWhileTheMoverTurnsAroundIt) {
    WhileOpen(demo, [&] {
        // Move 1: White 2 turns a quarter about White 1.
        int frames = 0;
        // Set once the window is open, so the waits spent placing the planets are not counted. The
        // hook then looks at the colours in each frame of the turn.
        clock.onWait = [&](std::int64_t) {
            ++frames;
            EXPECT_EQ(demo.Planet(kWhite, 1)->FillColour(), QColor(128, 128, 128));
            EXPECT_EQ(demo.Planet(kWhite, 2)->OutlineWidth(), 3);
        };
        ClickAt(&demo, kDemoNext);
        // The hook holds a reference to frames, which ends with this block; a later wait would
        // write to a dead variable.
        clock.onWait = nullptr;
        EXPECT_EQ(frames, 31);
        EXPECT_TRUE(OwnFills(demo));
        EXPECT_EQ(demo.Planet(kWhite, 2)->OutlineWidth(), 1);
    });
}

TEST_F(Demonstration, SteppingBackTakesEachMoveBackAtOnce) {
    WhileOpen(demo, [&] {
        // Element k is the layout after k moves, with the start at 0, so taking back move k must
        // bring back element k - 1.
        std::vector<Layout> after{Snapshot(demo)};
        for (int k = 1; k <= 30; ++k) {
            ClickAt(&demo, kDemoNext);
            after.push_back(Snapshot(demo));
        }
        // Move 30: Black 2 from (4,6) to (5,7), ejecting Black 4 onto (5,8).
        ASSERT_EQ(Seen(demo, kBlack, 2), (Point{5, 7}));
        ASSERT_EQ(Seen(demo, kBlack, 4), (Point{5, 8}));
        for (int k = 30; k >= 1; --k) {
            SCOPED_TRACE("taking back move " + std::to_string(k));
            const int waits = clock.WaitCount();
            ClickAt(&demo, kDemoPrevious);
            EXPECT_EQ(clock.WaitCount(), waits) << "no animation";
            EXPECT_EQ(demo.DemoMoveNumber(), k - 1);
            EXPECT_EQ(Snapshot(demo), after[static_cast<std::size_t>(k - 1)]);
            EXPECT_EQ(Marks(demo), MarkOfMove(k));
            EXPECT_EQ(demo.Messages().Text(), kPlayingEn);
            // Undoing an ejection has to move two planets: Black 4 returns to (5,7), the very
            // point that Black 2 gives up.
            if (k == 30) {
                EXPECT_EQ(Seen(demo, kBlack, 2), (Point{4, 6}));
                EXPECT_EQ(Seen(demo, kBlack, 4), (Point{5, 7}));
            }
        }
        EXPECT_EQ(Snapshot(demo), StartLayout());
        const struct {
            bool french;
            QString text;
        } starts[] = {{false, QStringLiteral("Beginning of the Demo")},
                      {true, QStringLiteral("Début de la démo")}};
        for (const auto& start : starts) {
            // The language changes while the window is open, so the message has to follow the
            // setting as it is at the press.
            settings.french = start.french;
            ClickAt(&demo, kDemoPrevious);
            EXPECT_EQ(demo.Messages().Text(), start.text);
            EXPECT_EQ(demo.Messages().TextAlignment(), Qt::AlignHCenter);
            EXPECT_EQ(demo.DemoMoveNumber(), 0);
            EXPECT_EQ(Snapshot(demo), StartLayout());
            EXPECT_EQ(Marks(demo), MarkOfMove(1));
        }
    });
}

TEST_F(Demonstration, ReopeningFromTheMiddleStartsAfresh) {
    settings.playerCount = 4;
    WhileOpen(demo, [&] {
        // Opening the demonstration brings the setting down from 4 players to 2.
        EXPECT_EQ(settings.playerCount, 2);
        for (int k = 1; k <= 5; ++k) {
            ClickAt(&demo, kDemoNext);
        }
        ASSERT_EQ(demo.DemoMoveNumber(), 5);
        // Without a board that has really changed, finding the start layout after reopening would
        // prove nothing.
        ASSERT_NE(Snapshot(demo), StartLayout());
    });
    for (int colour = 1; colour <= 4; ++colour) {
        for (int i = 1; i <= 7; ++i) {
            // In a closed window isVisible is false for every child, so isHidden is what shows
            // that the planets themselves were hidden.
            EXPECT_TRUE(demo.Planet(colour, i)->isHidden());
        }
    }
    EXPECT_TRUE(Marks(demo).empty()) << "the mark of move 6 goes when the window closes";

    settings.french = true;
    WhileOpen(demo, [&] {
        EXPECT_EQ(demo.DemoMoveNumber(), 0);
        EXPECT_EQ(Snapshot(demo), StartLayout());
        EXPECT_EQ(Marks(demo), MarkOfMove(1));
        EXPECT_EQ(demo.Messages().Text(),
                  QStringLiteral("Les Blancs descendent,\r\nles Noirs vont à droite."));
        EXPECT_EQ(demo.Messages().TextAlignment(), Qt::AlignHCenter);
        for (int colour : {kRed, kBlue}) {
            for (int i = 1; i <= 7; ++i) {
                EXPECT_FALSE(demo.Planet(colour, i)->isVisible());
            }
        }
    });
}

TEST_F(Demonstration, PressesOutsideTheZonesDoNothing) {
    WhileOpen(demo, [&] {
        const QPoint outside[] = {
            demo.Planet(kWhite, 2)->mapTo(&demo, QPoint(13, 13)),  // the planet about to move
            QPoint(230, 270),                                      // an empty point of the board
            QPoint(546, 202),                                      // the miniature board
            QPoint(545, 76),                                       // the message panel
            QPoint(569, 322),                                      // on the edge of the right arrow
            QPoint(584, 337),                                      //
            QPoint(540, 337),                                      // on the edge of the left arrow
            QPoint(600, 410),                                      // on the edge of the globe
            QPoint(300, 10),                                       // the sky
        };
        const Layout start = Snapshot(demo);
        const QString text = demo.Messages().Text();
        for (QPoint p : outside) {
            SCOPED_TRACE(std::to_string(p.x()) + "," + std::to_string(p.y()));
            for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
                PressAt(&demo, p, button);
                EXPECT_EQ(demo.DemoMoveNumber(), 0);
                EXPECT_EQ(Snapshot(demo), start);
                EXPECT_EQ(demo.Messages().Text(), text);
                EXPECT_EQ(clock.WaitCount(), 14) << "only the placing of the planets has waited";
                EXPECT_TRUE(demo.IsModalOpen());
            }
        }
        // A zone answers any button.
        PressAt(&demo, kDemoNext, Qt::RightButton);
        EXPECT_EQ(demo.DemoMoveNumber(), 1);
    });
}

TEST_F(Demonstration, ThePointerIsAHandOverTheZones) {
    WhileOpen(demo, [&] {
        const struct {
            QPoint at;
            Qt::CursorShape shape;
        } cases[] = {
            {kDemoNext, Qt::PointingHandCursor},        {QPoint(300, 10), Qt::ArrowCursor},
            {kDemoPrevious, Qt::PointingHandCursor},    {QPoint(569, 322), Qt::ArrowCursor},
            {QPoint(600, 440), Qt::PointingHandCursor}, {QPoint(620, 470), Qt::ArrowCursor},
        };
        // The points that show the plain arrow include one on the edge of the right arrow, which
        // refuses presses as well, and (620,470), about 36 pixels from the point tried on the
        // globe.
        for (const auto& c : cases) {
            MoveTo(&demo, c.at);
            EXPECT_EQ(demo.cursor().shape(), c.shape) << c.at.x() << "," << c.at.y();
        }
    });
}

}  // namespace
}  // namespace orbellis
