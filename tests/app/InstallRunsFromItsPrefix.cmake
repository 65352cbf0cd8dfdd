# Installs the build into a fresh prefix and plays the installed game from a folder outside
# the source and build trees: it must find its content through its own prefix alone.
# The prefix is in the system's temporary folder, one per build tree; kept after a failure.
set(temp $ENV{TMPDIR})
if(temp STREQUAL "")
  set(temp /tmp)
endif()
string(MD5 tree "${BUILD_DIR}")
string(SUBSTRING "${tree}" 0 12 tree)
set(RUN_DIR ${temp}/sweetduo-install-${tree})
file(REMOVE_RECURSE ${RUN_DIR})
file(MAKE_DIRECTORY ${RUN_DIR}/elsewhere)
set(prefix ${RUN_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}): ${err}")
endif()

set(expected bin/sweetduo share/sweetduo/Catalogue.json share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml share/man/man6/sweetduo.6.gz
    share/doc/sweetduo/copyright share/doc/sweetduo/changelog.gz)
foreach(size 16 22 24 32 48 64 128 256 512)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/sweetduo.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${prefix}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
if(EXISTS ${prefix}/share/sweetduo/.stamp)
  message(FATAL_ERROR "the build's stamp file was installed with the content")
endif()

# Each icon is as large as the folder it sits in says (the PNG header's width and height).
foreach(size 16 22 24 32 48 64 128 256 512)
  file(READ ${prefix}/share/icons/hicolor/${size}x${size}/apps/sweetduo.png header
       OFFSET 16 LIMIT 8 HEX)
  math(EXPR edge "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" edge "${edge}")
  string(LENGTH "${edge}" digits)
  while(digits LESS 8)
    string(PREPEND edge "0")
    math(EXPR digits "${digits} + 1")
  endwhile()
  if(NOT header STREQUAL "${edge}${edge}")
    message(FATAL_ERROR "the ${size}x${size} icon's header reads ${header}")
  endif()
endforeach()
# The same icons drawn again are the same bytes: packages built twice do not differ.
execute_process(COMMAND ${CONTENTGEN} --icons ${RUN_DIR}/icons-again RESULT_VARIABLE rc)
foreach(size 16 512)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                  ${prefix}/share/icons/hicolor/${size}x${size}/apps/sweetduo.png
                  ${RUN_DIR}/icons-again/hicolor/${size}x${size}/apps/sweetduo.png
                  RESULT_VARIABLE differ)
  if(NOT rc EQUAL 0 OR NOT differ EQUAL 0)
    message(FATAL_ERROR "the ${size}x${size} icon came out different when drawn again")
  endif()
endforeach()
# Compressed without a name or time, as Debian wants (gzip -n): magic, deflate, no flags, mtime 0.
foreach(file share/man/man6/sweetduo.6.gz share/doc/sweetduo/changelog.gz)
  file(READ ${prefix}/${file} header LIMIT 8 HEX)
  if(NOT header STREQUAL "1f8b080000000000")
    message(FATAL_ERROR "${file} carries a name or a time: ${header}")
  endif()
endforeach()

set(game ${prefix}/bin/sweetduo)
execute_process(COMMAND ${game} --version WORKING_DIRECTORY ${RUN_DIR}/elsewhere
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^sweetduo ${VERSION}")
  message(FATAL_ERROR "--version: exit ${rc}, '${out}' '${err}'")
endif()

# Home is reached and answers a tap, so the content was found and loaded.
file(WRITE ${RUN_DIR}/home.txt "wait 12\nscreenshot ${RUN_DIR}/home.png\ntap OnClickDressUp\nwait 1\nquit\n")
set(folders --data-dir ${RUN_DIR}/data --cache-dir ${RUN_DIR}/cache --pictures-dir ${RUN_DIR}/pictures)
execute_process(COMMAND ${game} --headless --offline ${folders} --log ${RUN_DIR}/run.log
                        --script ${RUN_DIR}/home.txt
                WORKING_DIRECTORY ${RUN_DIR}/elsewhere
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${RUN_DIR}/home.png)
  message(FATAL_ERROR "the installed game did not reach home: exit ${rc}, '${out}' '${err}'")
endif()

# --content-dir still wins over the prefix: a folder that is not there stops the start.
execute_process(COMMAND ${game} --headless ${folders} --content-dir ${RUN_DIR}/no-content
                        --script ${RUN_DIR}/home.txt
                WORKING_DIRECTORY ${RUN_DIR}/elsewhere
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "The content folder ${RUN_DIR}/no-content is missing")
  message(FATAL_ERROR "--content-dir was not used: exit ${rc}, '${out}' '${err}'")
endif()

file(REMOVE_RECURSE ${RUN_DIR})
