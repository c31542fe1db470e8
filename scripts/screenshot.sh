#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes docs/screenshot-board.png, the README's picture of the board: starts the real game on a
# private Xvfb, clicks through the start chain in English to a two-player game, plays a few moves
# found by orbellis-engine, and saves the 640 by 480 board page. Then docs/screenshot-viewer.png:
# a game of a person (played by level 2) against computer level 4, replayed in the viewer with its
# graph of who was ahead, shown just before its first turning point.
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
xs_wait_page PictureBox
xs_settle 500
xs_click 320 240 # the picture box
xs_wait_page LanguageWindow
xs_settle 500
xs_click 475 365 # English
xs_settle 500
xs_click 460 240 # play
xs_settle 500
xs_click 320 390 # GO, two players
xs_wait_page BoardWindow
xs_settle 500
xs_play_moves "$moves" "$build/bin/orbellis-engine"
# The pointer leaves the board so that no planet is hovered in the picture.
xdotool mousemove 0 0
xs_settle 500

xs_save_page "$output"
echo "wrote $output ($(identify -format '%wx%h' "$output"))"

# The viewer: a whole game played by the engine, kept as a person's game against the computer.
kill "$XS_GAME_PID" 2>/dev/null || true
wait "$XS_GAME_PID" 2>/dev/null || true
record=$(mktemp --suffix=.orbellis)
viewer=$root/docs/screenshot-viewer.png
coproc PLAYER { "$build/bin/orbellis-engine"; }
ask() { echo "$1" >&"${PLAYER[1]}"; read -r reply <&"${PLAYER[0]}"; }
ask start
for _ in $(seq 1 600); do
  ask winner
  [[ $reply != 0 ]] && break
  ask turn
  [[ $reply == 0 ]] && break
  if [[ $reply == 1 ]]; then ask "go level 2"; else ask "go level 4"; fi
  [[ $reply == "bestmove none" ]] && break
  ask "play ${reply#bestmove }"
done
ask "save $record"
ask quit
sed -i "s/^seats: person, person$/seats: person, computer 4/" "$record"
xs_start_game "$build/bin/orbellis" "$record"
xs_wait_page DemoWindow
# The graph fills in within a second; T goes just before the first turning point.
xs_settle 2000
xdotool key t
xs_settle 800
xdotool mousemove 0 0
xs_settle 300
xs_save_page "$viewer"
rm -f "$record"
echo "wrote $viewer ($(identify -format '%wx%h' "$viewer"))"
