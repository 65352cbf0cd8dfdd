# Draws the content again into a fresh folder and compares it with the build's, file by file:
# the contact sheets and every generated file come out byte for byte the same.
file(REMOVE_RECURSE ${RUN_DIR})
execute_process(COMMAND ${CONTENTGEN} --out ${RUN_DIR}/content --tables ${TABLES}
                        --review ${RUN_DIR}/review
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "contentgen failed: ${rc}")
endif()
foreach(part review content)
  file(GLOB_RECURSE fresh RELATIVE ${RUN_DIR}/${part} ${RUN_DIR}/${part}/*)
  file(GLOB_RECURSE built RELATIVE ${BUILD_DIR}/${part} ${BUILD_DIR}/${part}/*)
  list(REMOVE_ITEM built .stamp)
  # The demo scripts are copied beside the content by the build, not drawn.
  list(FILTER built EXCLUDE REGEX "^Demo/")
  list(SORT fresh)
  list(SORT built)
  if(NOT fresh STREQUAL built)
    message(FATAL_ERROR "${part}: the files drawn again differ from the build's")
  endif()
  list(LENGTH fresh count)
  if(count EQUAL 0)
    message(FATAL_ERROR "${part}: nothing was drawn")
  endif()
  foreach(f ${fresh})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${RUN_DIR}/${part}/${f}
                            ${BUILD_DIR}/${part}/${f}
                    RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
      message(FATAL_ERROR "${part}/${f} differs when drawn again")
    endif()
  endforeach()
endforeach()
file(REMOVE_RECURSE ${RUN_DIR})
