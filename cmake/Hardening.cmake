# The distribution's hardening for the builds a packager makes, the flags dpkg-buildflags gives
# with hardening=+all: the stack protector, fortified library calls (they need the optimiser, so
# not in a Debug build), and a relocation table that is read-only once the program has started
# (full RELRO: -z relro with -z now). The sanitizer and fuzz trees do without: their runtimes
# intercept the same calls.
set(PLACARDO_HARDENED OFF)
if(NOT PLACARDO_SANITIZE AND NOT PLACARDO_FUZZ)
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(PLACARDO_HARDENED ON)  # the build a package ships, as the package test checks
  endif()
  add_compile_options(-fstack-protector-strong
                      $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE$<SEMICOLON>-D_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
