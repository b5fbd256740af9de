# Every target of the project compiles clean with these. The project's own builds make them
# errors (PLACARDO_WERROR); a plain build leaves them warnings, so that another compiler's new
# warning does not stop a packager.
function(placardo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
  if(PLACARDO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A library target of one layer: sources, public include root at the project top.
function(placardo_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  placardo_warnings(${target})
endfunction()
