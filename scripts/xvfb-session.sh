#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What scripts/measure.sh and scripts/screenshot.sh share: a private Xvfb, the real game started on it,
# presses at window coordinates with xdotool, and waits that end when the game has gone quiet.
# Sourced, not run.

# The screen every figure and picture is made on; the backdrops fill it, so its size counts.
XS_SCREEN_WIDTH=${ORBELLIS_SCREEN_WIDTH:-1024}
XS_SCREEN_HEIGHT=${ORBELLIS_SCREEN_HEIGHT:-768}
# The scale the game is shown at (ORBELLIS_MEASURE_SCALE, by default 1, its own size). The presses below are
# in window pixels, multiplied by it on the screen.
XS_SCALE=${ORBELLIS_MEASURE_SCALE:-1}
export ORBELLIS_SCALE=$XS_SCALE
# The windows' size on the screen, and where they sit: in the middle of it.
XS_WINDOW_WIDTH=$(awk -v s="$XS_SCALE" 'BEGIN { printf "%d", 640 * s + 0.5 }')
XS_WINDOW_HEIGHT=$(awk -v s="$XS_SCALE" 'BEGIN { printf "%d", 480 * s + 0.5 }')
XS_ORIGIN_X=$(((XS_SCREEN_WIDTH - XS_WINDOW_WIDTH + 1) / 2))
XS_ORIGIN_Y=$(((XS_SCREEN_HEIGHT - XS_WINDOW_HEIGHT + 1) / 2))
XS_XVFB_PID=
XS_GAME_PID=

xs_root() { cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd; }

# Builds the game (and any further targets) in the build directory, configuring it once.
xs_build() {
  local build=$1
  shift
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$(xs_root)" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  fi
  cmake --build "$build" --parallel "$(nproc)" --target orbellis "$@" >/dev/null
}

# Starts Xvfb on display $1 and waits until it answers.
# Compiles the X measuring helper into BUILD/measure when it is missing or older than its source,
# and names it in XS_MEASURE.
xs_build_measure_helper() {
  local root
  root=$(xs_root)
  XS_MEASURE=$1/measure/orbellis-measure
  mkdir -p "$1/measure"
  if [ ! -x "$XS_MEASURE" ] || [ "$root/tools/measure/orbellis_measure.cpp" -nt "$XS_MEASURE" ]; then
    # shellcheck disable=SC2046
    g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror "$root/tools/measure/orbellis_measure.cpp" \
      -o "$XS_MEASURE" $(pkg-config --cflags --libs x11 xdamage xfixes)
  fi
}

xs_start_xvfb() {
  export DISPLAY=$1
  if xdpyinfo >/dev/null 2>&1; then
    echo "display $DISPLAY is already in use; choose another with ORBELLIS_DISPLAY" >&2
    return 1
  fi
  # -noreset: a desktop's X server lives for the whole session. Without it Xvfb resets each time
  # its last program leaves (recompiling its keymap among other things), and that work would land
  # in the timing of the next launch.
  Xvfb "$DISPLAY" -screen 0 "${XS_SCREEN_WIDTH}x${XS_SCREEN_HEIGHT}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
  XS_XVFB_PID=$!
  local _
  for _ in $(seq 100); do
    if xdpyinfo >/dev/null 2>&1; then
      return 0
    fi
    sleep 0.05
  done
  echo "Xvfb did not start on $DISPLAY" >&2
  return 1
}

# Ends the game and the Xvfb this script started, and nothing else.
xs_cleanup() {
  if [ -n "$XS_GAME_PID" ] && kill -0 "$XS_GAME_PID" 2>/dev/null; then
    kill "$XS_GAME_PID" 2>/dev/null || true
    wait "$XS_GAME_PID" 2>/dev/null || true
  fi
  rm -f "$XS_PAGE_LOG"
  if [ -n "$XS_XVFB_PID" ]; then
    kill "$XS_XVFB_PID" 2>/dev/null || true
    wait "$XS_XVFB_PID" 2>/dev/null || true
  fi
  XS_GAME_PID=
  XS_XVFB_PID=
}

# The game says on standard error each page that comes on top of its one window (ORBELLIS_LOG=pages).
XS_PAGE_LOG=$(mktemp)
xs_start_game() {
  : >"$XS_PAGE_LOG"
  ORBELLIS_LOG=pages "$@" >/dev/null 2>"$XS_PAGE_LOG" &
  XS_GAME_PID=$!
}

# Waits until the page on top is of this class (PictureBox, LanguageWindow, BoardWindow...), up to 20 s.
xs_wait_page() {
  local _
  for _ in $(seq 400); do
    if [ "$(sed -n 's/^orbellis: page \([A-Za-z]*\).*/\1/p' "$XS_PAGE_LOG" | tail -n 1)" = "$1" ]; then
      return 0
    fi
    sleep 0.05
  done
  echo "no page $1 came on top" >&2
  return 1
}

# Saves the page on top, as the screen shows it in the middle of the game's window, into $1.
xs_save_page() {
  import -window root -crop "${XS_WINDOW_WIDTH}x${XS_WINDOW_HEIGHT}+${XS_ORIGIN_X}+${XS_ORIGIN_Y}" +repage -strip \
    -define png:exclude-chunks=date,time "$1"
}

# Waits until the game has been asleep for $1 ms (400 by default), at most $2 s (60 by default):
# the end of an animation or of a window's opening. Needs $XS_MEASURE (orbellis-measure).
xs_settle() {
  "$XS_MEASURE" busy "$XS_GAME_PID" "${1:-400}" "${2:-60}" >/dev/null
}

# A left click at (x, y) of the centred 640 by 480 window.
xs_click() {
  # No --sync: it would wait for ever when the pointer is already there. The server handles the
  # move before the press, as both come in order on one connection.
  xdotool mousemove "$(awk -v o="$XS_ORIGIN_X" -v s="$XS_SCALE" -v x="$1" 'BEGIN { printf "%d", o + x * s + 0.5 }')" \
    "$(awk -v o="$XS_ORIGIN_Y" -v s="$XS_SCALE" -v y="$2" 'BEGIN { printf "%d", o + y * s + 0.5 }')" click 1
}

# The window pixel at the centre of board point (row, col): points are 55 pixels apart, the first
# circle's corner at 20 in a panel 30 pixels below the top, circles 25 pixels across.
xs_point_x() { echo $((55 * $1 - 35 + 12)); }
xs_point_y() { echo $((30 + 55 * $1 - 35 + 12)); }

# Plays $1 moves of a two-player game on the board window, each a one-step move without an ejection
# that orbellis-engine ($2) finds for the player to move; the game settles after each move.
xs_play_moves() {
  local count=$1 engine=$2
  local moves_file
  moves_file=$(mktemp)
  # One engine session finds the whole sequence before the first press.
  xs_engine_moves "$count" "$engine" >"$moves_file"
  local row col drow dcol
  while read -r row col drow dcol; do
    xs_click "$(xs_point_x "$col")" "$(xs_point_y "$row")"
    xs_settle 300
    xs_click "$(xs_point_x "$dcol")" "$(xs_point_y "$drow")"
    xs_settle 600
  done <"$moves_file"
  rm -f "$moves_file"
}

# Prints "row col destination-row destination-col" for $1 moves found by the engine ($2): for each
# turn, the first one-step candidate without an ejection of the planet whose turn it is to move.
xs_engine_moves() {
  local count=$1 engine=$2
  local coproc_pid
  coproc ENGINE { "$engine"; }
  coproc_pid=$ENGINE_PID
  local in=${ENGINE[1]} out=${ENGINE[0]}
  local line
  echo start >&"$in"
  read -r line <&"$out"
  local turn colour=1 index path before after
  for turn in $(seq "$count"); do
    path=
    # Each turn of a player moves the next planet along, so that the game moves on instead of one
    # planet going back and forth.
    local first=$((((turn - 1) / 2) % 7)) k
    for k in 0 1 2 3 4 5 6; do
      index=$(((first + k) % 7 + 1))
      echo "moves $colour $index" >&"$in"
      local candidates=()
      while read -r line <&"$out"; do
        [ "$line" = end ] && break
        [[ "$line" == error* ]] && break
        candidates+=("$line")
      done
      local candidate
      for candidate in "${candidates[@]}"; do
        if [ ${#candidate} -eq 9 ] && [ "${candidate:7:1}" = 0 ]; then
          path=$candidate
          break
        fi
      done
      [ -n "$path" ] && break
    done
    [ -z "$path" ] && break
    before=$(xs_engine_board "$in" "$out")
    echo "play $path" >&"$in"
    read -r line <&"$out"
    after=$(xs_engine_board "$in" "$out")
    # The point the planet left and the one it reached are the two that changed.
    local r c from to
    for r in 1 2 3 4 5 6 7 8; do
      for c in 1 2 3 4 5 6 7 8; do
        local k=$(((r - 1) * 9 + c - 1))
        if [ "${before:k:1}" != "${after:k:1}" ]; then
          if [ "${after:k:1}" = . ]; then
            from="$r $c"
          else
            to="$r $c"
          fi
        fi
      done
    done
    echo "$from $to"
    colour=$((colour % 2 + 1))
  done
  echo quit >&"$in"
  wait "$coproc_pid" 2>/dev/null || true
}

xs_engine_board() {
  local in=$1 out=$2 line rows=
  echo board >&"$in"
  local r
  for r in 1 2 3 4 5 6 7 8; do
    read -r line <&"$out"
    rows+="$line"$'\n'
  done
  printf '%s' "$rows"
}
