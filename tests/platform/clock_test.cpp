// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/task.h"

namespace orbellis {
namespace {

// A task that waits `waits` milliseconds in turn, counting the waits it came through.
Task Waiting(Clock& clock, QObject* context, std::vector<int> waits, int& done) {
    for (const int ms : waits) {
        co_await Sleep(clock, ms, context);
        ++done;
    }
}

TEST(Sleep, VirtualClockLetsATasksWaitsPassAtOnceAndZeroIsNoWait) {
    VirtualClock clock;
    QObject context;
    int done = 0;
    const Task task = Waiting(clock, &context, {0, 20, 500}, done);
    EXPECT_TRUE(task.Done());
    EXPECT_EQ(done, 3);
    EXPECT_EQ(clock.Now(), 520);
    EXPECT_EQ(clock.WaitCount(), 2);
}

// Set to keep them, the virtual clock lets a task's waits pass only as the test lets the time pass; the
// task ends where it stands when it is let go.
TEST(Sleep, VirtualClockKeepsATasksWaitsForRunLater) {
    VirtualClock clock;
    clock.tasksWait = true;
    QObject context;
    int done = 0;
    Task task = Waiting(clock, &context, {20, 30}, done);
    EXPECT_FALSE(task.Done());
    EXPECT_EQ(done, 0);
    ASSERT_TRUE(clock.RunLater());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(clock.Now(), 20);
    task = Task();
    EXPECT_TRUE(clock.RunLater()) << "the wait kept for the task let go";
    EXPECT_EQ(done, 1) << "nothing of a task let go runs";
}

// What the game leaves for later runs in the order it comes due, with the time moved on to it; never for
// an object that has gone.
TEST(Later, VirtualClockRunsKeptCallsWhenTheTestLetsTheTimePass) {
    VirtualClock clock;
    QObject stays;
    auto goes = std::make_unique<QObject>();
    std::vector<std::pair<char, std::int64_t>> ran;
    clock.Later(500, &stays, [&] { ran.push_back({'b', clock.Now()}); });
    clock.Later(100, &stays, [&] { ran.push_back({'a', clock.Now()}); });
    clock.Later(50, goes.get(), [&] { ran.push_back({'x', clock.Now()}); });
    clock.Wait(20);
    goes.reset();
    EXPECT_TRUE(ran.empty()) << "nothing runs by itself";
    while (clock.RunLater()) {
    }
    const std::vector<std::pair<char, std::int64_t>> expected{{'a', 100}, {'b', 500}};
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(clock.WaitCount(), 1);
}

double ProcessSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// The one loose check of real time: ten frames of 20 ms last as asked, the event loop running between
// them, and the wait sleeps rather than spins.
TEST(Sleep, SystemClockWaitsOnTheEventLoopWithoutSpinning) {
    SystemClock clock;
    QObject context;
    int done = 0;
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ProcessSeconds();
    const Task task = Waiting(clock, &context, std::vector<int>(10, 20), done);
    EXPECT_FALSE(task.Done()) << "the wait returns to the event loop";
    QEventLoop loop;
    while (!task.Done()) {
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = ProcessSeconds() - cpuStart;
    EXPECT_EQ(done, 10);
    EXPECT_GE(wall, 0.200);
    EXPECT_LT(wall, 0.400);
    EXPECT_LT(cpu, wall * 0.5);
}

}  // namespace
}  // namespace orbellis
