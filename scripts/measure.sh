#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the real game on this machine under a private Xvfb and prints a table:
#   - launch to the first painted window (the picture box), from the X server's Damage events;
#   - peak resident memory over a scripted session (start chain, a game of a few moves, the whole
#     demonstration, the whole rules tutorial, quit);
#   - processor time and wake-ups while idle on each window, and processor share while animating;
#   - press-to-result on the board (from orbellis-board-timing).
# Nothing here is a test: the figures are printed, never compared with a goal.
#
# Environment: ORBELLIS_BUILD_DIR (default build/), ORBELLIS_DISPLAY (default :64),
# ORBELLIS_RUNS (launches timed, default 11), ORBELLIS_IDLE_SECONDS (default 5),
# ORBELLIS_SCREEN_WIDTH and ORBELLIS_SCREEN_HEIGHT (default 1024x768), ORBELLIS_MEASURE_SCALE (by default
# the game's fitted scale for that screen: the largest step of 0.25 at which it fits 90% of it),
# ORBELLIS_QUICK=1 skips the long scripted session.
# `scripts/measure.sh --four-screens` measures on 1366x768, 1920x1080, 2560x1440 and 3840x2160 in turn.
# The bare window is measured at the game's scale, through the toolkit's QT_SCALE_FACTOR.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
if [ "${1:-}" = --four-screens ]; then
  for screen in 1366x768 1920x1080 2560x1440 3840x2160; do
    ORBELLIS_SCREEN_WIDTH=${screen%x*} ORBELLIS_SCREEN_HEIGHT=${screen#*x} "$0"
  done
  exit 0
fi
# The players' size: the scale the game takes by itself on this screen (Xvfb has no panels).
if [ -z "${ORBELLIS_MEASURE_SCALE:-}" ]; then
  ORBELLIS_MEASURE_SCALE=$(awk -v w="${ORBELLIS_SCREEN_WIDTH:-1024}" -v h="${ORBELLIS_SCREEN_HEIGHT:-768}" 'BEGIN {
    s = 0.9 * w / 640; if (0.9 * h / 480 < s) s = 0.9 * h / 480
    s = int(s * 4 + 1e-9) / 4; if (s < 1) s = 1; if (s > 8) s = 8; print s }')
fi
export ORBELLIS_MEASURE_SCALE
source scripts/deps.sh
source scripts/xvfb-session.sh
# The bare window, drawn at the game's scale by the toolkit (the game itself ignores this variable).
export QT_SCALE_FACTOR=$XS_SCALE

# Only the harness needs these; the game's own list stays in deps.sh.
orbellis_install_missing xvfb xdotool x11-utils libx11-dev libxdamage-dev libxfixes-dev

build=${ORBELLIS_BUILD_DIR:-$root/build}
display=${ORBELLIS_DISPLAY:-:64}
runs=${ORBELLIS_RUNS:-11}
idle_seconds=${ORBELLIS_IDLE_SECONDS:-5}

echo "Building the game, orbellis-engine, orbellis-board-timing and the bare reference window in $build ..."
xs_build "$build" orbellis-engine orbellis-board-timing orbellis-bare-window
game=$build/bin/orbellis
xs_build_measure_helper "$build"

trap xs_cleanup EXIT
xs_start_xvfb "$display"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { sed -n "s/.*\\b$1=\\([^ ]*\\).*/\\1/p"; }

# ---- launch to first paint ----
# The game and the bare window take turns, so that a shared machine's ups and downs touch both alike.
game_paint=()
game_cpu=()
bare_paint=()
bare_cpu=()
launch() {
  local out
  out=$("$XS_MEASURE" first-paint --size "${XS_WINDOW_WIDTH}x${XS_WINDOW_HEIGHT}" -- "$1" 2>/dev/null) || return 0
  echo "$(field first_paint_server_ms <<<"$out") $(field cpu_ms <<<"$out")"
}
echo "Timing $runs launches of the game and of a bare Qt window with one JPEG, in turn ..."
# Two launches of each warm the caches; they are not counted.
for k in 1 2; do
  launch "$game" >/dev/null
  launch "$build/bin/orbellis-bare-window" >/dev/null
done
for k in $(seq "$runs"); do
  if read -r ms cpu < <(launch "$game"); then
    game_paint+=("$ms")
    game_cpu+=("$cpu")
  fi
  if read -r ms cpu < <(launch "$build/bin/orbellis-bare-window"); then
    bare_paint+=("$ms")
    bare_cpu+=("$cpu")
  fi
done
paint_ms=$(printf '%s\n' "${game_paint[@]}" | median)
paint_cpu_ms=$(printf '%s\n' "${game_cpu[@]}" | median)
bare_ms=$(printf '%s\n' "${bare_paint[@]}" | median)
bare_cpu_ms=$(printf '%s\n' "${bare_cpu[@]}" | median)
echo "  game: ${game_paint[*]}"
echo "  bare: ${bare_paint[*]}"

# ---- the scripted session ----
# The bare window's peak memory once it has painted and gone quiet: the floor for the game's.
"$build/bin/orbellis-bare-window" >/dev/null 2>&1 &
bare_pid=$!
"$XS_MEASURE" busy "$bare_pid" 1000 30 >/dev/null || true
bare_peak_kb=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\).*/\1/p' "/proc/$bare_pid/status")
kill "$bare_pid" 2>/dev/null || true
wait "$bare_pid" 2>/dev/null || true

idle_names=()
idle_cpu=()
idle_wakeups=()
idle_on() {
  xs_settle 500
  local out
  out=$("$XS_MEASURE" idle "$XS_GAME_PID" "$idle_seconds")
  idle_names+=("$1")
  idle_cpu+=("$(field cpu_ms <<<"$out")")
  idle_wakeups+=("$(field wakeups <<<"$out")")
}
busy_after_click() {
  xs_click "$1" "$2"
  "$XS_MEASURE" busy "$XS_GAME_PID" 500 60
}

peak_kb=
demo_share=
board_share=
if [ "${ORBELLIS_QUICK:-0}" != 1 ]; then
  echo "Running the scripted session (a few minutes: every move of the demonstration is animated) ..."
  xs_start_game "$game"
  xs_wait_page PictureBox
  idle_on "picture box"
  xs_click 320 240
  xs_wait_page LanguageWindow
  idle_on "language choice"
  xs_click 475 365 # English
  idle_on "main menu"
  xs_click 460 240 # play
  idle_on "game options"
  xs_click 320 390 # GO
  idle_on "board"
  # The first move animated on the board, then a few more.
  moves=$(mktemp)
  xs_engine_moves 6 "$build/bin/orbellis-engine" >"$moves"
  first=1
  while read -r row col drow dcol; do
    xs_click "$(xs_point_x "$col")" "$(xs_point_y "$row")"
    xs_settle 300
    if [ "$first" = 1 ]; then
      board_share=$(busy_after_click "$(xs_point_x "$dcol")" "$(xs_point_y "$drow")" | field cpu_percent)
      first=0
    else
      xs_click "$(xs_point_x "$dcol")" "$(xs_point_y "$drow")"
      xs_settle 500
    fi
  done <"$moves"
  rm -f "$moves"
  idle_on "board, mid-game"
  xs_click 600 440 # board quit
  xs_settle 500
  xs_click 600 440 # options: back to the menu
  xs_settle 500
  xs_click 330 240 # demonstration
  idle_on "demonstration"
  demo_share=$(busy_after_click 569 337 | field cpu_percent)
  for k in $(seq 55); do
    xs_click 569 337
    xs_settle 500
  done
  idle_on "demonstration, end"
  xs_click 600 440
  xs_settle 500
  xs_click 170 240 # rules tutorial
  idle_on "rules tutorial"
  for k in $(seq 17); do
    xs_click 554 275
    xs_settle 500
  done
  xs_click 600 440
  xs_settle 500
  xs_click 600 440 # main menu: quit
  xs_wait_page EndMenu
  idle_on "end menu"
  status_kb() { sed -n "s/^$1:[[:space:]]*\\([0-9]*\\).*/\\1/p" "/proc/$XS_GAME_PID/status"; }
  peak_kb=$(status_kb VmHWM)
  # Where the memory is at the end: mapped libraries, the heap, the windows' shared pixel buffers.
  file_kb=$(status_kb RssFile)
  anon_kb=$(status_kb RssAnon)
  shmem_kb=$(status_kb RssShmem)
  xs_click 47 435
  for k in $(seq 100); do
    kill -0 "$XS_GAME_PID" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$XS_GAME_PID" 2>/dev/null; then
    echo "  the end menu's quit did not end the game" >&2
  fi
fi

# ---- press-to-result, from the board timing tool on the same display ----
echo "Timing presses on the board (orbellis-board-timing) ..."
timing=$(QT_QPA_PLATFORM=xcb "$build/bin/orbellis-board-timing" 2>/dev/null)
press_ms=$(sed -n 's/^select \/ refuse \/ deselect: median \([0-9.]*\) ms.*/\1/p' <<<"$timing")
move_ms=$(sed -n 's/^one-step move at an animation delay of [0-9]* ms: shown after median \([0-9.]*\) ms.*/\1/p' <<<"$timing")

xs_cleanup
trap - EXIT

# ---- the table ----
mb() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }
echo
echo "Orbellis on $(nproc) cores, $(uname -r), Xvfb ${XS_SCREEN_WIDTH}x${XS_SCREEN_HEIGHT} at scale $XS_SCALE" \
  "(windows ${XS_WINDOW_WIDTH}x${XS_WINDOW_HEIGHT}), $(date -u +%Y-%m-%d)"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
printf '| %-58s | %-26s |\n' "measure" "result"
printf '|%s|%s|\n' "$(printf -- '-%.0s' $(seq 60))" "$(printf -- '-%.0s' $(seq 28))"
row() { printf '| %-58s | %-26s |\n' "$1" "$2"; }
row "launch to first painted window, median of $runs (wall)" "$paint_ms ms"
row "  processor time of the game until then (median)" "$paint_cpu_ms ms"
row "bare Qt window with one 640x480 JPEG, same machine (wall)" "$bare_ms ms"
row "  processor time of the bare window until then (median)" "$bare_cpu_ms ms"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
row "launch: game / bare window" "$(ratio "$paint_ms" "$bare_ms")x"
row "bare window: peak resident memory, painted" "$(mb "${bare_peak_kb:-0}") MB"
if [ -n "$peak_kb" ]; then
  row "peak resident memory over the scripted session" "$(mb "$peak_kb") MB"
  row "  game / bare window" "$(ratio "$peak_kb" "${bare_peak_kb:-0}")x"
  row "  at the end: libraries / heap / window buffers" "$(mb "$file_kb") / $(mb "$anon_kb") / $(mb "$shmem_kb") MB"
fi
k=0
for name in "${idle_names[@]}"; do
  row "idle ${idle_seconds} s on the $name" "${idle_cpu[$k]} ms CPU, ${idle_wakeups[$k]} wake-ups"
  k=$((k + 1))
done
if [ -n "$board_share" ]; then
  row "processor while animating a move on the board" "$board_share % of a core"
fi
if [ -n "$demo_share" ]; then
  row "processor while animating a demonstration move" "$demo_share % of a core"
fi
row "press-to-result on the board: select/refuse/deselect" "${press_ms:-n/a} ms"
row "press that plays a one-step move (animation included)" "${move_ms:-n/a} ms"
