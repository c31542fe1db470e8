#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws every window picture into resources/pictures/ and the application icon into resources/icons/
# with tools/artgen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${ORBELLIS_ART_BUILD:-$root/build-art}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target orbellis-artgen --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen "$build/bin/orbellis-artgen" --check "$root/resources/pictures" "$root/resources/icons"
