# Draws the named pictures twice into two fresh folders and fails unless every
# file comes out byte for byte the same: the generators must not depend on the
# clock, on memory addresses or on anything else that changes between runs.
#   cmake -DDRAW=<korvane_drawpictures> -DOUT=<folder> -DNAMES=a;b;c -P SameBytesTwice.cmake
file(REMOVE_RECURSE ${OUT}/first ${OUT}/second)
foreach(run first second)
  execute_process(COMMAND ${DRAW} ${OUT}/${run} ${NAMES} RESULT_VARIABLE failed OUTPUT_QUIET)
  if(failed)
    message(FATAL_ERROR "drawing the pictures failed (${failed})")
  endif()
endforeach()
file(GLOB_RECURSE drawn RELATIVE ${OUT}/first ${OUT}/first/*)
list(LENGTH drawn count)
if(count EQUAL 0)
  message(FATAL_ERROR "no pictures were drawn")
endif()
foreach(f ${drawn})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/first/${f} ${OUT}/second/${f} RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "${f} differs between two runs")
  endif()
endforeach()
message(STATUS "${count} pictures drawn twice, the same bytes")
