# cmake -DTOOL=placardo-batch -DTEMPLATE=page.1.in -DOUT=page.1 -DPROJECT_VERSION=v -P man_page.cmake
# The COMMANDS section comes from the tool's own --help, so the page lists what the tool does.

execute_process(COMMAND ${TOOL} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${TOOL} --help failed (${rc})")
endif()

# Text as roff reads it: backslashes, hyphens and quotes escaped, no line read as a request.
function(roff_text out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REPLACE "\"" "\\(dq" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE ";" "\\;" help "${help}")
string(REPLACE "\n" ";" lines "${help}")
# Only the block under "commands:", which ends at the first empty line; the usage lines above it
# and the exit statuses below have sections of their own.
set(commands "")
set(in_commands FALSE)
foreach(line IN LISTS lines)
  if(line STREQUAL "commands:")
    set(in_commands TRUE)
    continue()
  elseif(NOT in_commands)
    continue()
  elseif(line STREQUAL "")
    break()
  elseif(line MATCHES "^      (.+)$")
    roff_text(text "${CMAKE_MATCH_1}")
    string(APPEND commands "${text}\n")
  elseif(line MATCHES "^  ([^ ].*)$")
    roff_text(text "${CMAKE_MATCH_1}")
    string(APPEND commands ".TP\n.B ${text}\n")
  endif()
endforeach()
if(commands STREQUAL "")
  message(FATAL_ERROR "${TOOL} --help lists no commands")
endif()

set(PLACARDO_COMMANDS "${commands}")
string(REGEX REPLACE "\n$" "" PLACARDO_COMMANDS "${PLACARDO_COMMANDS}")
configure_file(${TEMPLATE} ${OUT} @ONLY)
