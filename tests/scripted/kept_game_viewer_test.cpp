// SPDX-License-Identifier: GPL-3.0-or-later
// A kept game in the demonstration's viewer: Space or its ball lets it play by itself at the
// demonstration's pace and stops it, Home and End jump to its start and its end, a held arrow goes on
// stepping; the demonstration itself keeps its one step per press.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <algorithm>

#include "ai/game_analysis.h"
#include "platform/message_panel.h"
#include "platform/picture.h"
#include "rules/game.h"
#include "scripted/demo_script.h"
#include "scripted/demo_window.h"
#include "session/game_record.h"
#include "tests/scripted/scripted_window_fixture.h"
#include "tests/support/ui_script.h"

namespace orbellis {
namespace {

using testing::ClickAt;
using testing::kDemoNext;
using testing::kDemoPrevious;
using testing::MoveTo;
using testing::PressAt;
using testing::PressKey;
using testing::UiScript;

const QPoint kPlayBall(DemoWindow::kPlayZone.cx, DemoWindow::kPlayZone.cy);
constexpr int kMoves = kDemoMoveCount;
// The rest between two moves of a game that plays by itself, at the main menu's 20 ms a frame.
constexpr std::int64_t kRestMs = 25 * 20;

// Every planet on show and its point.
std::vector<PlacedPlanet> Shown(const DemoWindow& demo) {
    std::vector<PlacedPlanet> shown;
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (int index = 1; index <= kMaxPlanets; ++index) {
            const Point point = testing::SeenPoint(demo.Planet(colour, index), 3);
            if (point != Point{}) {
                shown.push_back({colour, index, point});
            }
        }
    }
    return shown;
}

// Which of the two play balls is on show: "lire" (it stands), "pause" (it plays) or none.
QString BallShown(const DemoWindow& demo) {
    QString shown;
    for (const Picture* picture : demo.findChildren<Picture*>()) {
        if (picture->isVisible() && picture->ResourcePath().startsWith(QStringLiteral(":/pictures/demo_")) &&
            (picture->ResourcePath().contains(QStringLiteral("lire")) ||
             picture->ResourcePath().contains(QStringLiteral("pause")))) {
            shown += picture->ResourcePath().contains(QStringLiteral("lire")) ? QStringLiteral("lire")
                                                                              : QStringLiteral("pause");
        }
    }
    return shown;
}

// Whether one of the layout pictures of the demonstration is on show.
bool LayoutShown(const DemoWindow& demo) {
    for (const Picture* picture : demo.findChildren<Picture*>()) {
        if (picture->isVisible() && picture->ResourcePath().contains(QStringLiteral("layout_c"))) {
            return true;
        }
    }
    return false;
}

class KeptGameViewer : public testing::ScriptedWindowTest {
protected:
    KeptGameViewer() {
        // The demonstration's game, kept as a person's win over the computer.
        Game game;
        game.Start(2);
        const Position start = game.GetPosition();
        positions.push_back(game.GetPosition().planets);
        for (int k = 1; k <= kMoves; ++k) {
            EXPECT_TRUE(game.Play(DemoScriptEntry(k)).played);
            positions.push_back(game.GetPosition().planets);
        }
        record = RecordOf(game, start, {Seat::Person(), Seat::Computer(3)}, "en", "2026-12-17T09:15:00Z");
    }

    // Runs the steps in the viewer opened on the kept game, then leaves it by its quit ball.
    void InViewer(const std::function<void(UiScript&)>& steps) {
        demo.OpenOnRecord(record);
        UiScript script(system);
        steps(script);
        script.Then([&] { ClickAt(&demo, QPoint(600, 440)); });
        script.Run([&] { demo.ShowModal(); }, 120000);
        EXPECT_FALSE(script.TimedOut());
        EXPECT_FALSE(demo.IsModalOpen());
        EXPECT_TRUE(warnings.empty());
    }

    // Lets the time pass until `done` holds, one kept call after the other; false if nothing was left.
    bool PlayUntil(const std::function<bool()>& done) {
        while (!done()) {
            if (!clock.RunLater()) {
                return false;
            }
        }
        return true;
    }

    DemoWindow demo{system};
    GameRecord record;
    // The planets after each number of moves.
    std::vector<std::vector<PlacedPlanet>> positions;
};

TEST_F(KeptGameViewer, SpacePlaysTheGameToItsEndAtTheDemonstrationsPace) {
    std::int64_t steppedMs = 0;
    std::int64_t began = 0;
    InViewer([&](UiScript& script) {
        script
            .Then([&] {
                EXPECT_EQ(BallShown(demo), QStringLiteral("lire"));
                // The same game stepped by the arrow, move after move, as the time to beat.
                const std::int64_t before = clock.Now();
                for (int k = 1; k <= kMoves; ++k) {
                    ClickAt(&demo, kDemoNext);
                }
                steppedMs = clock.Now() - before;
                ASSERT_EQ(demo.DemoMoveNumber(), kMoves);
                // From the end, Space plays it again from its start.
                began = clock.Now();
                PressKey(&demo, Qt::Key_Space);
                EXPECT_TRUE(demo.Playing());
                EXPECT_EQ(demo.DemoMoveNumber(), 1) << "the first move comes at once";
                EXPECT_EQ(Shown(demo), positions[1]);
                EXPECT_EQ(BallShown(demo), QStringLiteral("pause"));
            })
            .Then([&] {
                ASSERT_TRUE(PlayUntil([&] { return !demo.Playing(); }));
                EXPECT_EQ(demo.DemoMoveNumber(), kMoves);
                EXPECT_EQ(Shown(demo), positions[kMoves]);
                EXPECT_EQ(clock.Now() - began, steppedMs + (kMoves - 1) * kRestMs)
                    << "every move animated as a press plays it, with a rest between two";
                EXPECT_EQ(BallShown(demo), QStringLiteral("lire"));
            });
    });
}

TEST_F(KeptGameViewer, SpaceTheBallAndEveryOtherStepStopThePlay) {
    struct Stop {
        const char* name;
        std::function<void(DemoWindow&)> act;
        int movesAfter;  // after the third move
    };
    const std::vector<Stop> stops{
        {"Space", [](DemoWindow& d) { PressKey(&d, Qt::Key_Space); }, 3},
        {"the ball", [](DemoWindow& d) { PressAt(&d, kPlayBall); }, 3},
        {"the right arrow", [](DemoWindow& d) { PressKey(&d, Qt::Key_Right); }, 4},
        {"the left arrow", [](DemoWindow& d) { PressAt(&d, kDemoPrevious); }, 2},
        {"End", [](DemoWindow& d) { PressKey(&d, Qt::Key_End); }, kMoves},
    };
    InViewer([&](UiScript& script) {
        for (const Stop& stop : stops) {
            script
                .Then([&] {
                    PressKey(&demo, Qt::Key_Home);
                    PressAt(&demo, kPlayBall);
                    EXPECT_TRUE(demo.Playing()) << stop.name;
                })
                .Then([&] {
                    // The press comes while the game rests after its third move.
                    ASSERT_TRUE(PlayUntil([&] { return demo.DemoMoveNumber() == 3; }));
                    stop.act(demo);
                    EXPECT_FALSE(demo.Playing()) << stop.name;
                    EXPECT_EQ(BallShown(demo), QStringLiteral("lire")) << stop.name;
                    while (clock.RunLater()) {
                    }
                    EXPECT_EQ(demo.DemoMoveNumber(), stop.movesAfter) << stop.name << ": no move comes after";
                    EXPECT_EQ(Shown(demo), positions[static_cast<std::size_t>(stop.movesAfter)]) << stop.name;
                });
        }
    });
}

TEST_F(KeptGameViewer, HomeEndAndHeldArrowsGoThereAtOnce) {
    struct Key {
        int key;
        bool held;
        int movesAfter;
        // What the panel says, when it is not the game's header.
        const char* said = nullptr;
    };
    const std::vector<Key> keys{
        {Qt::Key_End, false, kMoves},
        {Qt::Key_Right, true, kMoves, "End of the game: Whites won !!!"},
        {Qt::Key_Left, true, kMoves - 1},
        {Qt::Key_Home, false, 0},
        {Qt::Key_Right, true, 1},
        {Qt::Key_Right, true, 2},
        {Qt::Key_Right, true, 3},
        {Qt::Key_Left, true, 2},
        {Qt::Key_End, false, kMoves},
        {Qt::Key_Home, false, 0},
        {Qt::Key_Left, true, 0, "Beginning of the game"},
    };
    InViewer([&](UiScript& script) {
        script.Then([&] {
            for (std::size_t k = 0; k < keys.size(); ++k) {
                SCOPED_TRACE("key " + std::to_string(k));
                const int waits = clock.WaitCount();
                PressKey(&demo, keys[k].key, Qt::NoModifier, keys[k].held);
                EXPECT_EQ(clock.WaitCount(), waits) << "no animation";
                ASSERT_EQ(demo.DemoMoveNumber(), keys[k].movesAfter);
                EXPECT_EQ(Shown(demo), positions[static_cast<std::size_t>(keys[k].movesAfter)]);
                // The planet of the next move wears its mark, and only it.
                int marked = 0;
                for (int colour = 1; colour <= kColourCount; ++colour) {
                    for (int i = 1; i <= kMaxPlanets; ++i) {
                        marked += demo.Planet(colour, i)->OutlineWidth() == 3 ? 1 : 0;
                    }
                }
                EXPECT_EQ(marked, keys[k].movesAfter < kMoves ? 1 : 0);
                EXPECT_EQ(demo.Messages().Text(), keys[k].said != nullptr
                                                      ? QString::fromUtf8(keys[k].said)
                                                      : KeptGameHeader(record, keys[k].movesAfter).english);
            }
        });
    });
}

TEST_F(KeptGameViewer, TheBallIsOnlyForAKeptGame) {
    InViewer([&](UiScript& script) {
        script.Then([&] {
            EXPECT_EQ(BallShown(demo), QStringLiteral("lire"));
            MoveTo(&demo, kPlayBall);
            EXPECT_EQ(demo.cursor().shape(), Qt::PointingHandCursor);
            MoveTo(&demo, kPlayBall + QPoint(0, 17));
            EXPECT_EQ(demo.cursor().shape(), Qt::ArrowCursor);
        });
    });
    // The demonstration: no ball, no hand, and neither the ball's place nor the viewer's keys do anything.
    WhileOpen(demo, [&] {
        EXPECT_EQ(demo.SavedGameShown(), -1);
        EXPECT_EQ(BallShown(demo), QString());
        EXPECT_FALSE(demo.Graph().isVisible());
        EXPECT_TRUE(LayoutShown(demo));
        MoveTo(&demo, kPlayBall);
        EXPECT_EQ(demo.cursor().shape(), Qt::ArrowCursor);
        const int waits = clock.WaitCount();
        PressAt(&demo, kPlayBall);
        for (const int key : {Qt::Key_Space, Qt::Key_End, Qt::Key_Home, Qt::Key_T}) {
            PressKey(&demo, key);
        }
        PressKey(&demo, Qt::Key_Right, Qt::NoModifier, true);
        EXPECT_FALSE(demo.Playing());
        EXPECT_FALSE(clock.RunLater());
        EXPECT_EQ(demo.DemoMoveNumber(), 0);
        EXPECT_EQ(clock.WaitCount(), waits);
    });
}

TEST_F(KeptGameViewer, TheGraphFillsInAndTakesThePlayerToAMove) {
    const StandingGraph& graph = demo.Graph();
    const QPoint corner = graph.geometry().topLeft();
    InViewer([&](UiScript& script) {
        script
            .Then([&] {
                EXPECT_TRUE(graph.isVisible());
                EXPECT_FALSE(LayoutShown(demo)) << "the graph stands in for the layout picture";
                EXPECT_EQ(graph.ResourcePath(), QStringLiteral(":/pictures/demo_graphe_en.bmp"));
                // It clears the message panel and the play ball.
                EXPECT_FALSE(graph.geometry().intersects(QRect(472, 32, 147, 89)));
                EXPECT_GT(graph.geometry().bottom(), 200);
                EXPECT_LT(graph.geometry().bottom(), DemoWindow::kPlayZone.cy - DemoWindow::kPlayZone.r);
            })
            .ThenWaitFor([&] { return graph.Complete(); })
            .Then([&] {
                ASSERT_EQ(graph.Standings().size(), static_cast<std::size_t>(kMoves) + 1);
                EXPECT_EQ(graph.Standings().back()[kWhite], 100) << "White won the demonstration's game";
                // The person played White: the turns are White's falls, each marked.
                ASSERT_FALSE(graph.Turns().empty());
                EXPECT_EQ(graph.Turns(), ai::TurningPoints(graph.Standings(), 1u << kWhite, 2));

                for (const int move : {7, kMoves / 2, 0, kMoves}) {
                    const QPoint at = corner + QPoint(static_cast<int>(graph.XOf(move)), 60);
                    MoveTo(&demo, at);
                    EXPECT_EQ(demo.childAt(at), &graph);
                    EXPECT_EQ(graph.cursor().shape(), Qt::PointingHandCursor);
                    PressAt(&demo, at);
                    EXPECT_EQ(demo.DemoMoveNumber(), move);
                    EXPECT_EQ(Shown(demo), positions[static_cast<std::size_t>(move)]);
                    EXPECT_EQ(demo.Messages().Text(), KeptGameHeader(record, move).english);
                }

                // From the end, T goes round to just before the first turn, then before each in the order of
                // the game, then round again.
                std::vector<int> turns = graph.Turns();
                std::sort(turns.begin(), turns.end());
                PressKey(&demo, Qt::Key_End);
                for (int lap = 0; lap < 2; ++lap) {
                    for (const int turn : turns) {
                        PressKey(&demo, Qt::Key_T);
                        EXPECT_EQ(demo.DemoMoveNumber(), turn - 1);
                        EXPECT_EQ(Shown(demo), positions[static_cast<std::size_t>(turn - 1)]);
                    }
                }
            });
    });
}

TEST(KeptGameHeader, SaysWhoPlayedHowItEndedAndTheMoveShown) {
    const struct {
        std::vector<Seat> seats;
        RecordResult result;
        int winner;
        int shown;
        int moves;
        const char* french;
        const char* english;
    } cases[] = {
        {{Seat::Person(), Seat::Computer(3)},
         RecordResult::Won,
         kWhite,
         12,
         55,
         "Blanc : vous, Noir : ordinateur 3\r\nBlanc a gagné\r\ncoup 12 / 55",
         "White: you, Black: computer 3\r\nWhite won\r\nmove 12 / 55"},
        {{Seat::Computer(1), Seat::Person(), Seat::Person()},
         RecordResult::Draw,
         0,
         0,
         3,
         "Blanc : ordinateur 1, Noir : vous, Bleu : vous\r\nPartie nulle\r\ncoup 0 / 3",
         "White: computer 1, Black: you, Blue: you\r\nA draw\r\nmove 0 / 3"},
        {{Seat::Person(), Seat::Person(), Seat::Person(), Seat::Computer(5)},
         RecordResult::Unfinished,
         0,
         7,
         7,
         "Blanc : vous, Noir : vous, Bleu : vous, Rouge : ordinateur 5\r\nPartie inachevée\r\ncoup 7 / 7",
         "White: you, Black: you, Blue: you, Red: computer 5\r\nUnfinished\r\nmove 7 / 7"},
        {{Seat::Computer(2), Seat::Computer(4), Seat::Person(), Seat::Person()},
         RecordResult::Won,
         kRed,
         1,
         9,
         "Blanc : ordinateur 2, Noir : ordinateur 4, Bleu : vous, Rouge : vous\r\nRouge a gagné\r\ncoup 1 / "
         "9",
         "White: computer 2, Black: computer 4, Blue: you, Red: you\r\nRed won\r\nmove 1 / 9"},
    };
    for (const auto& c : cases) {
        GameRecord record;
        record.seats = c.seats;
        record.result = c.result;
        record.winner = c.winner;
        record.moves.resize(static_cast<std::size_t>(c.moves));
        // The spaces that keep a seat on one line read as spaces.
        const auto read = [](QString text) { return text.replace(QChar(0x00A0), QLatin1Char(' ')); };
        const Bilingual header = KeptGameHeader(record, c.shown);
        EXPECT_EQ(read(header.french), QString::fromUtf8(c.french));
        EXPECT_EQ(read(header.english), QString::fromUtf8(c.english));
        EXPECT_TRUE(header.french.contains(QStringLiteral("Blanc\u00A0:\u00A0")));
    }
}

TEST_F(KeptGameViewer, TheKeysAreListed) {
    std::vector<QString> keys;
    for (const KeyHelpLine& line : demo.KeyHelp()) {
        keys.push_back(line.keys.english);
    }
    for (const QString& key : {QStringLiteral("Space"), QStringLiteral("Home, End"), QStringLiteral("T"),
                               QStringLiteral("Held arrow")}) {
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key.toStdString();
    }
}

}  // namespace
}  // namespace orbellis
