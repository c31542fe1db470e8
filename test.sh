#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test headless: first the Release build in build/,
# then the same tests built with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/, then the
# computer players' and the network's tests under ThreadSanitizer in build-tsan/.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
orbellis_install_missing
orbellis_build
export QT_QPA_PLATFORM=offscreen
(cd build && ctest --output-on-failure --parallel "$(nproc)")

# Any sanitizer finding fails the test that made it; LeakSanitizer looks when each test process ends.
# Qt leaves nothing behind at exit here. The game started on a real X server (tests/x11) also loads the
# system's D-Bus and fontconfig libraries, whose process-wide state tests/lsan.supp names: nothing of
# ours is suppressed.
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Debug keeps the board's assertions; -O1 keeps the instrumented code quick enough for CI, and line
# tables (-g1) are all a sanitizer report needs. The sanitizer trees are built from scratch on every CI
# run, so they compile their sources a few at a time as one (a unity build): the AddressSanitizer tree
# builds in 286 s where it took 498 s on two cores. The files of one target must then not use one name
# twice in their unnamed namespaces; build/ still compiles every file alone, so a missing include shows.
if [ ! -f build-asan/CMakeCache.txt ]; then
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -O1" -DORBELLIS_SANITIZE=ON \
    -DCMAKE_UNITY_BUILD=ON
fi
cmake --build build-asan --parallel "$(nproc)"
(cd build-asan && ctest --output-on-failure --parallel "$(nproc)")

# The computer players search on worker threads and the network has a thread of its own: their tests run
# once more under ThreadSanitizer, in a tree of their own that builds only what they need. A race fails the
# test.
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
if [ ! -f build-tsan/CMakeCache.txt ]; then
  cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -O1" -DORBELLIS_THREAD_SANITIZE=ON \
    -DCMAKE_UNITY_BUILD=ON
fi
cmake --build build-tsan --parallel "$(nproc)"
(cd build-tsan && ctest --output-on-failure --parallel "$(nproc)")
