# SPDX-License-Identifier: GPL-3.0-or-later
# The real engine on a directory for input and on a full disk for output: a clear line, a failure status.
foreach(case "directory;/;/dev/null;cannot read the commands" "full;/dev/null;/dev/full;cannot write the answers")
  list(GET case 1 input)
  list(GET case 2 output)
  list(GET case 3 expected)
  if(input STREQUAL "/dev/null")
    set(input ${CMAKE_CURRENT_LIST_DIR}/engine_streams.cmake)
  endif()
  execute_process(COMMAND ${ENGINE} INPUT_FILE ${input} OUTPUT_FILE ${output} ERROR_VARIABLE err RESULT_VARIABLE status)
  if(status EQUAL 0 OR NOT err MATCHES "^orbellis-engine: ${expected}: ")
    message(FATAL_ERROR "input ${input}, output ${output}: status ${status}, error output '${err}'")
  endif()
endforeach()
