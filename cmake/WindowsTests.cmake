# The Windows test program (tests/windows): the core with its Windows platform layer and the core's tests that
# apply there, cross-compiled with mingw-w64 in a build of its own and run under Wine. Every test of it is a
# CTest test named "windows.<suite>.<test>", whose command runs Wine. What it needs is installed by the test
# command (scripts/packages.txt); without it configuring fails, so the Windows tests can never go missing
# unnoticed.
include(ExternalProject)

find_program(TELLURA_WINE NAMES wine64 PATHS /usr/lib/wine REQUIRED
             DOC "Wine for 64-bit Windows programs (Debian package wine64)")
find_program(TELLURA_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine REQUIRED
             DOC "Wine's server (Debian package wine64)")

# The inner build runs as one step of this one, so it takes its own share of the processors: by default a
# small one, as fits a build beside others; the test command gives it every processor.
set(TELLURA_WINDOWS_BUILD_JOBS 4 CACHE STRING "Parallel jobs of the Windows test program's build")

set(windows_build_dir "${CMAKE_BINARY_DIR}/windows")
ExternalProject_Add(
  tellura_windows_tests
  SOURCE_DIR "${PROJECT_SOURCE_DIR}/tests/windows"
  BINARY_DIR "${windows_build_dir}"
  CMAKE_ARGS "-DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/MingwToolchain.cmake"
             -DCMAKE_BUILD_TYPE=Release
             "-DCMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}"
             "-DTELLURA_GENERATED_DIR=${PROJECT_BINARY_DIR}/generated"
             "-DTELLURA_WINE_RUNNER=${PROJECT_SOURCE_DIR}/tests/windows/run_under_wine.sh"
             "-DTELLURA_WINE=${TELLURA_WINE}"
             "-DTELLURA_WINESERVER=${TELLURA_WINESERVER}"
             "-DTELLURA_WINE_PREFIX=${CMAKE_BINARY_DIR}/wine-prefix"
  # The inner build knows itself what changed.
  BUILD_ALWAYS ON
  BUILD_COMMAND "${CMAKE_COMMAND}" --build "${windows_build_dir}" --parallel "${TELLURA_WINDOWS_BUILD_JOBS}"
  INSTALL_COMMAND "")

# The tests that the inner build found in its program (GoogleTest's discovery, run under Wine).
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
                                       "${windows_build_dir}/tellura_core_windows_tests[1]_include.cmake")
