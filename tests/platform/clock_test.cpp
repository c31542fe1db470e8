// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "clock.h"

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
