# The distribution's hardening for the builds a packager makes, the flags dpkg-buildflags gives
# with hardening=+all: the stack protector, probes that keep a large stack frame from jumping
# over the guard page (stack clash), the processor's control-flow checks (x86's IBT and shadow
# stack, where the compiler has them), fortified library calls (they need the optimiser, so not
# in a Debug build), and a relocation table that is read-only once the program has started
# (full RELRO: -z relro with -z now). The sanitizer and fuzz trees do without: their runtimes
# intercept the same calls.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

set(PLACARDO_HARDENED OFF)
if(NOT PLACARDO_SANITIZE AND NOT PLACARDO_FUZZ)
  if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(PLACARDO_HARDENED ON)  # the build a package ships, as the package test checks
  endif()
  add_compile_options(-fstack-protector-strong)
  check_cxx_compiler_flag(-fstack-clash-protection PLACARDO_HAS_STACK_CLASH_PROTECTION)
  if(PLACARDO_HAS_STACK_CLASH_PROTECTION)
    add_compile_options(-fstack-clash-protection)
  endif()
  check_cxx_compiler_flag(-fcf-protection PLACARDO_HAS_CF_PROTECTION)
  if(PLACARDO_HAS_CF_PROTECTION)
    add_compile_options(-fcf-protection)
    # The linker marks a program IBT and shadow-stack ready only when every object in it is, and
    # Debian 12's C start files (crt1.o, crti.o) carry no such note, though they neither jump
    # indirectly into our code nor touch return addresses: the mark is set for the whole
    # program, all of whose own code is compiled with -fcf-protection.
    check_linker_flag(CXX "-Wl,-z,ibt,-z,shstk" PLACARDO_LINKER_MARKS_CET)
    if(PLACARDO_LINKER_MARKS_CET)
      add_link_options(-Wl,-z,ibt,-z,shstk)
    endif()
  endif()
  # A level the distribution's flags chose (Debian's CPPFLAGS reach CMake through CXXFLAGS) is
  # kept: these options come after those flags, and would otherwise lower a 3 to 2.
  if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
    add_compile_options(
      $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE$<SEMICOLON>-D_FORTIFY_SOURCE=2>)
  endif()
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
