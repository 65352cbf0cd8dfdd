# --dump-prefs on a mistyped folder and on a damaged store: a message, a non-zero exit, and
# the disk exactly as it was.
file(REMOVE_RECURSE ${RUN_DIR})
file(MAKE_DIRECTORY ${RUN_DIR}/damaged)
file(WRITE ${RUN_DIR}/damaged/prefs.db "this is not a database")

execute_process(COMMAND ${SWEETDUO} --dump-prefs --data-dir ${RUN_DIR}/mistyped
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "No preference store here")
  message(FATAL_ERROR "a mistyped folder: exit ${rc}, '${out}' '${err}'")
endif()
if(EXISTS ${RUN_DIR}/mistyped)
  message(FATAL_ERROR "the diagnostic created the folder it was pointed at")
endif()

execute_process(COMMAND ${SWEETDUO} --dump-prefs --data-dir ${RUN_DIR}/damaged
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "damaged")
  message(FATAL_ERROR "a damaged store: exit ${rc}, '${out}' '${err}'")
endif()
file(GLOB left RELATIVE ${RUN_DIR}/damaged ${RUN_DIR}/damaged/*)
file(READ ${RUN_DIR}/damaged/prefs.db text)
if(NOT left STREQUAL "prefs.db" OR NOT text STREQUAL "this is not a database")
  message(FATAL_ERROR "the damaged store was changed or moved: ${left}")
endif()
