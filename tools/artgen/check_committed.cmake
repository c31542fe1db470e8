# SPDX-License-Identifier: GPL-3.0-or-later
# Draws every picture and icon afresh (each read back at its size) and compares them byte for byte with the
# committed ones: a picture can never drift from its drawing code unnoticed, and none is left over.
cmake_policy(SET CMP0057 NEW)
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${ARTGEN} --check ${OUT}/pictures ${OUT}/icons
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "orbellis-artgen failed (${status})")
endif()
set(problems "")
foreach(kind pictures icons)
  file(GLOB_RECURSE drawn RELATIVE ${OUT}/${kind} ${OUT}/${kind}/*)
  file(GLOB_RECURSE committed RELATIVE ${SOURCE}/resources/${kind} ${SOURCE}/resources/${kind}/*.jpg
       ${SOURCE}/resources/${kind}/*.bmp ${SOURCE}/resources/${kind}/*.png)
  foreach(file ${drawn})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${kind}/${file} ${SOURCE}/resources/${kind}/${file}
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      string(APPEND problems "  ${kind}/${file} differs from what tools/artgen draws (run scripts/make-pictures.sh)\n")
    endif()
  endforeach()
  foreach(file ${committed})
    if(NOT file IN_LIST drawn)
      string(APPEND problems "  ${kind}/${file} is committed but no longer drawn\n")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "The committed pictures are not what tools/artgen draws:\n${problems}")
endif()
