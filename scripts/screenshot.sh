#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/screenshot-board.png, the README's picture of the board: starts the real game on a
# private Xvfb, clicks through the start chain in English to a two-player game, plays a few moves
# found by orbellis-engine, and saves the 640 by 480 board window.
#
# Environment: ORBELLIS_BUILD_DIR (default build/), ORBELLIS_DISPLAY (default :66),
# ORBELLIS_SCREENSHOT_MOVES (moves played before the picture, default 8).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
source scripts/deps.sh
source scripts/xvfb-session.sh

orbellis_install_missing xvfb xdotool x11-utils imagemagick libx11-dev libxdamage-dev libxfixes-dev

build=${ORBELLIS_BUILD_DIR:-$root/build}
moves=${ORBELLIS_SCREENSHOT_MOVES:-8}
output=$root/docs/screenshot-board.png

xs_build "$build" orbellis-engine
mkdir -p "$(dirname "$output")"
# The settle waits use the measuring helper.
xs_build_measure_helper "$build"

trap xs_cleanup EXIT
xs_start_xvfb "${ORBELLIS_DISPLAY:-:66}"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

xs_start_game "$build/bin/orbellis"
xs_wait_title FBoite
xs_settle 500
xs_click 320 240 # the picture box
xs_wait_title "Découvrez et jouez à ORBELLIS"
xs_settle 500
xs_click 475 365 # English
xs_settle 500
xs_click 460 240 # play
xs_settle 500
xs_click 320 390 # GO, two players
xs_wait_title "Jouer à ORBELLIS"
xs_settle 500
xs_play_moves "$moves" "$build/bin/orbellis-engine"
# The pointer leaves the board so that no planet is hovered in the picture.
xdotool mousemove 0 0
xs_settle 500

board=$(xdotool search --onlyvisible --name '^Jouer à ORBELLIS$' | tail -n 1)
import -window "$board" -crop 640x480+0+0 +repage -strip -define png:exclude-chunks=date,time "$output"
echo "wrote $output ($(identify -format '%wx%h' "$output"))"
