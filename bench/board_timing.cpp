// SPDX-License-Identifier: GPL-3.0-or-later
// How long a player waits on the board window: the press that selects, deselects or refuses, a one-step
// move and one with an ejection from the press to the move shown (the animation runs on the window's timer), the processor time an animation costs, and the
// presses of a person while a computer player thinks on its worker thread.
// Runs the real window on the real clock (offscreen unless a platform is chosen) and prints the figures.
#include <sys/resource.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ai/computer_player.h"
#include "board/board_window.h"
#include "platform/clock.h"
#include "tests/support/board_test_access.h"

namespace orbellis {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// The real clock, with a record of how much longer each wait lasted than asked and of the time spent
// between waits (drawing the frames).
class MeasuredClock final : public Clock {
public:
    std::int64_t NowMs() override { return real_.NowMs(); }
    // A frame of an animation waits as a task: the same record, taken when the timer comes.
    bool Suspend(int ms, QObject* context, std::function<void()> resume) override {
        const auto start = std::chrono::steady_clock::now();
        if (waits > 0) {
            between += Milliseconds(start - lastEnd).count();
        }
        return real_.Suspend(ms, context, [this, start, ms, resume = std::move(resume)] {
            lastEnd = std::chrono::steady_clock::now();
            overshoot += Milliseconds(lastEnd - start).count() - ms;
            ++waits;
            resume();
        });
    }
    void Reset() {
        waits = 0;
        overshoot = 0;
        between = 0;
    }

    int waits = 0;
    double overshoot = 0;
    double between = 0;

private:
    SystemClock real_;
    std::chrono::steady_clock::time_point lastEnd;
};

double CpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Presses and releases the mouse at `where` on the board; returns how long the press took to be handled.
double PressOn(BoardWindow& board, QPoint where) {
    QWidget* target = board.childAt(where);
    target = target != nullptr ? target : &board;
    const QPoint local = target->mapFrom(&board, where);
    const auto start = std::chrono::steady_clock::now();
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, local);
    const Milliseconds took = std::chrono::steady_clock::now() - start;
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, local);
    return took.count();
}

class Timing {
public:
    Timing(BoardWindow& board, MeasuredClock& clock) : board_(board), clock_(clock) {}

    void Run() {
        // The first timer may come while the planets are still being placed: start once White is prompted.
        if (TestAccess::Messages(board_).Text().isEmpty()) {
            QTimer::singleShot(10, [this] { Run(); });
            return;
        }
        WaitForScreen();
        MeasureQuickPresses();
        MeasureMove("one-step move", [this] { UsePosition(false); }, {kWhite, 2}, {2, 2});
        MeasureMove("move with an ejection", [this] { UsePosition(true); }, {kWhite, 1}, {5, 5});
        Press(QPoint(BoardWindow::kQuitZone.cx, BoardWindow::kQuitZone.cy));
    }

private:
    // The window must be on the screen, or nothing would be drawn and the figures would flatter us.
    void WaitForScreen() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < deadline &&
               !(board_.window()->windowHandle() != nullptr && board_.window()->windowHandle()->isExposed())) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        QCoreApplication::processEvents();
        const QWindow* window = board_.window()->windowHandle();
        const bool exposed = window != nullptr && window->isExposed();
        std::printf("platform %s, window %s\n", qPrintable(QGuiApplication::platformName()),
                    exposed ? "on screen: every frame is drawn" : "NOT exposed: frames are not drawn");
    }

    QPoint CentreOf(QWidget* control) { return control->mapTo(&board_, control->rect().center()); }
    QPoint PointCentre(Point p) {
        return CentreOf(TestAccess::PointCircle(board_, (p.col - 1) * kBoardSize + p.row));
    }

    double Press(QPoint where) { return PressOn(board_, where); }

    void MeasureQuickPresses() {
        // Select White 1, refuse an empty point out of reach, deselect: 102 presses.
        const QPoint white1 = CentreOf(TestAccess::PlanetCircle(board_, kWhite, 1));
        const QPoint outOfReach = PointCentre({5, 5});
        std::vector<double> select, refuse, deselect, all;
        for (int round = 0; round < 34; ++round) {
            select.push_back(Press(white1));
            refuse.push_back(Press(outOfReach));
            deselect.push_back(Press(white1));
        }
        all.insert(all.end(), select.begin(), select.end());
        all.insert(all.end(), refuse.begin(), refuse.end());
        all.insert(all.end(), deselect.begin(), deselect.end());
        std::printf(
            "select / refuse / deselect: median %.3f ms over %zu presses (select %.3f, refuse %.3f, "
            "deselect %.3f; slowest %.3f)\n",
            Median(all), all.size(), Median(select), Median(refuse), Median(deselect),
            *std::max_element(all.begin(), all.end()));
    }

    // The start position, or White 1 about to hit Black 2 on (5, 5) around Black 1.
    void UsePosition(bool ejection) {
        if (!ejection) {
            return;
        }
        board_.SetPosition(ReadPosition("2 1 11@44 12@35 21@45 22@55").position.value());
        QCoreApplication::processEvents();
    }

    void MeasureMove(const char* name, const std::function<void()>& setUp, PlanetRef mover,
                     Point destination) {
        setUp();
        std::vector<double> took;
        double cpu = 0;
        double wall = 0;
        clock_.Reset();
        for (int round = 0; round < 5; ++round) {
            Press(CentreOf(TestAccess::PlanetCircle(board_, mover.colour, mover.index)));
            const double cpuBefore = CpuMs();
            const auto start = std::chrono::steady_clock::now();
            Press(PointCentre(destination));
            // The press returns at once; the move's frames come on the window's timer.
            while (board_.Animating()) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
            took.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
            cpu += CpuMs() - cpuBefore;
            wall += took.back();
            // Taken back at once for the next round.
            Press(QPoint(BoardWindow::kCancelZone.cx, BoardWindow::kCancelZone.cy));
        }
        std::printf(
            "%s at an animation delay of %d ms: shown after median %.1f ms from the press (min %.1f, max %.1f); "
            "processor %.1f%% of one core while animating\n",
            name, board_.System().GetSettings().animationDelayMs, Median(took),
            *std::min_element(took.begin(), took.end()), *std::max_element(took.begin(), took.end()),
            100.0 * cpu / wall);
        std::printf("  per frame: drawing %.3f ms, wait longer than asked by %.3f ms (%d frames)\n",
                    clock_.between / clock_.waits, clock_.overshoot / clock_.waits, clock_.waits);
    }

    BoardWindow& board_;
    MeasuredClock& clock_;
};

// White plays, then Black, a level 5 computer, thinks (up to a second and a half) while a person presses
// on a white planet (nothing happens) and on the aids' ball (it says a planet must be chosen first).
class ThinkingTiming {
public:
    explicit ThinkingTiming(BoardWindow& board) : board_(board) {}

    void Run() {
        if (TestAccess::Messages(board_).Text().isEmpty()) {
            QTimer::singleShot(10, [this] { Run(); });
            return;
        }
        const Task move = TestAccess::Controller(board_).PlayPath(board_.GetGame().LegalMoves().front());
        while (!move.Done() || !board_.ComputerThinks()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        QWidget* white1 = TestAccess::PlanetCircle(board_, kWhite, 1);
        const QPoint planet = white1->mapTo(&board_, white1->rect().center());
        const QPoint aid(BoardWindow::kCentresZone.cx, BoardWindow::kCentresZone.cy);
        std::vector<double> took;
        while (board_.ComputerThinks() && took.size() < 200) {
            took.push_back(Press(took.size() % 2 == 0 ? planet : aid));
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        std::printf("press while a level 5 computer thinks: median %.3f ms over %zu presses (slowest %.3f)\n",
                    took.empty() ? 0.0 : Median(took), took.size(),
                    took.empty() ? 0.0 : *std::max_element(took.begin(), took.end()));
        Press(QPoint(BoardWindow::kQuitZone.cx, BoardWindow::kQuitZone.cy));
    }

private:
    double Press(QPoint where) { return PressOn(board_, where); }

    BoardWindow& board_;
};

}  // namespace
}  // namespace orbellis

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    orbellis::MeasuredClock clock;
    orbellis::Settings settings;
    settings.playerCount = 2;
    settings.animationDelayMs = 20;
    orbellis::WindowSystem system(clock, settings);
    system.SetWarningHandler([](const std::string& text) { std::printf("warning: %s\n", text.c_str()); });
    orbellis::BoardWindow board(system);
    board.ShowLayout(2);
    orbellis::Timing timing(board, clock);
    QTimer::singleShot(0, [&timing] { timing.Run(); });
    board.ShowModal();

    // A second game, Black played by the computer.
    settings.SeatOf(orbellis::kBlack) = orbellis::Seat::Computer(5);
    board.SetMoveChooser([](const orbellis::Game& game, int level, const std::atomic<bool>& stop) {
        return orbellis::ai::ChooseMove(game, level, stop).path;
    });
    board.ShowLayout(2);
    // Empty until White is prompted, as in the first game.
    orbellis::TestAccess::Messages(board).SetText({}, Qt::AlignLeft);
    orbellis::ThinkingTiming thinking(board);
    QTimer::singleShot(0, [&thinking] { thinking.Run(); });
    board.ShowModal();
    return 0;
}
