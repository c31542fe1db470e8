# SPDX-License-Identifier: GPL-3.0-or-later
# The real program answers its command line before it opens any display: --help and --version on
# standard output with status 0, anything it cannot use with one line on standard error and status 2 (a
# record that cannot be read is shown in a window too when there is a display: see tests/x11).
# Run as: cmake -DGAME=<path to orbellis> -P check_command_line.cmake
set(ENV{DISPLAY} "")
set(ENV{QT_QPA_PLATFORM} "xcb")
function(expect arguments environment status out_regex err_regex)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=ORBELLIS_SCALE ${environment} ${GAME} ${arguments}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 20)
  if(NOT result EQUAL status OR NOT out MATCHES "${out_regex}" OR NOT err MATCHES "${err_regex}")
    message(FATAL_ERROR "orbellis ${arguments} (${environment}): status ${result}, stdout [${out}], stderr [${err}]")
  endif()
endfunction()
expect("--help" "" 0 "^Usage: orbellis \\[--scale X\\] \\[--replay FILE \\| FILE\\]\n.*--version" "^$")
expect("--version" "" 0 "^orbellis 1\\.0\\.0\n$" "^$")
expect("--scale;abc" "" 2 "^$" "^orbellis: invalid scale 'abc'[^\n]*\n$")
expect("--scale;0.5" "" 2 "^$" "^orbellis: invalid scale '0.5'[^\n]*\n$")
expect("--scale;nan" "" 2 "^$" "^orbellis: invalid scale 'nan'[^\n]*\n$")
expect("--frobnicate" "" 2 "^$" "^orbellis: unknown option '--frobnicate'[^\n]*\n$")
expect("" "ORBELLIS_SCALE=9" 2 "^$" "^orbellis: invalid ORBELLIS_SCALE '9'[^\n]*\n$")
expect("--replay" "" 2 "^$" "^orbellis: --replay needs a game record file[^\n]*\n$")
expect("--replay;/nonexistent/game.orbellis" "" 2 "^$" "^orbellis: cannot read /nonexistent/game.orbellis: [^\n]*\n$")
expect("--replay;${CMAKE_CURRENT_LIST_FILE}" "" 2 "^$" "^orbellis: cannot replay [^\n]*: line 1: not an Orbellis game record\n$")
# A record named alone, as the desktop entry hands it over, is read as --replay reads it.
expect("${CMAKE_CURRENT_LIST_FILE}" "" 2 "^$" "^orbellis: cannot replay [^\n]*: line 1: not an Orbellis game record\n$")
expect("a.orbellis;b.orbellis" "" 2 "^$" "^orbellis: one game record at a time[^\n]*\n$")
