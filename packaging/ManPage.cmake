# Writes the manual page from the program's own --help and --version, so the two never
# disagree: cmake -DEXE=... -DOUT=.../sweetduo.6 -P ManPage.cmake (OUT.gz is what ships).
execute_process(COMMAND ${EXE} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} --help failed (${rc})")
endif()
execute_process(COMMAND ${EXE} --version OUTPUT_VARIABLE version RESULT_VARIABLE rc
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} --version failed (${rc})")
endif()

# roff reads a backslash as an escape and a line starting with a dot or quote as a request.
function(roff_text out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
set(summary "")
set(options "")
set(in_options FALSE)
foreach(line IN LISTS lines)
  if(summary STREQUAL "")
    set(summary "${line}")
  elseif(line MATCHES "^Options:")
    set(in_options TRUE)
  elseif(in_options AND line MATCHES "^  (-[^ ]+)( [A-Z]+)?( +(.*))?$")
    # "  --name TYPE   what it does": the option, its value's kind, then its description.
    roff_text(name "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" kind)
    roff_text(what "${CMAKE_MATCH_4}")
    if(NOT kind STREQUAL "")
      set(kind " \\fI${kind}\\fR")
    endif()
    string(APPEND options ".TP\n\\fB${name}\\fR${kind}\n")
    if(NOT what STREQUAL "")
      string(APPEND options "${what}\n")
    endif()
  elseif(in_options AND line MATCHES "^ +([^ ].*)$")
    # A description too long for the option's line continues under it.
    roff_text(what "${CMAKE_MATCH_1}")
    string(APPEND options "${what}\n")
  endif()
endforeach()
if(options STREQUAL "")
  message(FATAL_ERROR "no options found in the output of ${EXE} --help")
endif()

# "Sweet Duo: what it is." becomes the NAME line's description.
string(REGEX REPLACE "^[^:]*: *" "" what "${summary}")
string(REGEX REPLACE "\\.$" "" what "${what}")
roff_text(what "${what}")
roff_text(summary "${summary}")
string(REGEX REPLACE "^sweetduo " "" number "${version}")

file(WRITE ${OUT} ".TH SWEETDUO 6 \"\" \"sweetduo ${number}\" \"Games\"
.SH NAME
sweetduo \\- ${what}
.SH SYNOPSIS
.B sweetduo
[\\fIOPTIONS\\fR]
.SH DESCRIPTION
${summary}
Without options the game opens its window on the player's own data folders.
.SH OPTIONS
${options}.SH FILES
.TP
.I share/sweetduo
The game's content, found from the prefix the program is installed in;
\\fB\\-\\-content\\-dir\\fR names another folder.
")
# -n keeps the name and time out of the archive, so every build ships the same bytes.
execute_process(COMMAND gzip -9 -n -f ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip ${OUT} failed (${rc})")
endif()
