# A build folder of the threaded layers under sanitizers: TELLURA_SANITIZE names them as the compiler does
# ("address,undefined" or "thread"). Such a folder builds and tests only the core and app libraries (see
# tests/CMakeLists.txt); scripts/test.sh makes one of each beside the ordinary build.
set(TELLURA_SANITIZE "" CACHE STRING "Sanitizers of this build folder (address,undefined or thread); empty for none")
# The program that the app tests run as a child: the sanitizer folders borrow the ordinary build's, so that
# they never build the window.
set(TELLURA_DESKTOP_PROGRAM "" CACHE FILEPATH "An already built tellura-desktop for the app tests of a sanitizer build")

if(TELLURA_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    message(FATAL_ERROR "TELLURA_SANITIZE needs g++ or clang++")
  endif()
  string(REPLACE ";" "," tellura_sanitizers "${TELLURA_SANITIZE}")
  # Every finding ends the test program, so that CTest sees it as a failure.
  add_compile_options(-fsanitize=${tellura_sanitizers} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${tellura_sanitizers})
  # Optimised as the sanitizers advise and with line tables only, which is what their reports need: these
  # folders build in about 60 % of the time that full debug information at -O2 takes.
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The instrumentation misleads g++'s flow analysis into warnings about the standard library's regex.
    add_compile_options(-Wno-maybe-uninitialized)
  endif()
endif()
