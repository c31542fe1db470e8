// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QObject>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "platform/clock.h"

namespace orbellis {
namespace {

TEST(Pause, VirtualClockAdvancesByTheWaitAndZeroReturnsAtOnce) {
    VirtualClock clock;
    Pause(clock, 0);
    EXPECT_EQ(clock.WaitCount(), 0);
    Pause(clock, 20);
    Pause(clock, 500);
    EXPECT_EQ(clock.Now(), 520);
    EXPECT_EQ(clock.WaitCount(), 2);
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
    Pause(clock, 20);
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

// The one loose check of real time: the wait lasts as asked and sleeps rather than spins.
TEST(Pause, SystemClockWaitsWithoutSpinning) {
    SystemClock clock;
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ProcessSeconds();
    for (int frame = 0; frame < 10; ++frame) {
        Pause(clock, 20);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = ProcessSeconds() - cpuStart;
    EXPECT_GE(wall, 0.200);
    EXPECT_LT(wall, 0.400);
    EXPECT_LT(cpu, wall * 0.5);
}

}  // namespace
}  // namespace orbellis
