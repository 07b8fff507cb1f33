# Compiles every Windows platform source with the mingw-w64 cross compiler (objects only, nothing is linked).
file(GLOB windows_sources "${SRC_DIR}/core/platform/windows/*.cpp")
file(MAKE_DIRECTORY "${OUT_DIR}")
foreach(source IN LISTS windows_sources)
  get_filename_component(stem "${source}" NAME_WE)
  execute_process(
    COMMAND "${CXX}" -std=c++20 -Wall -Wextra -Werror -DUNICODE -D_UNICODE -I "${SRC_DIR}" -c "${source}"
            -o "${OUT_DIR}/${stem}.obj"
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The Windows source ${source} does not compile")
  endif()
endforeach()
