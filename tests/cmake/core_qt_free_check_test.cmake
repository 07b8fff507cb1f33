# The check that keeps Qt out of the core catches a Qt header in every spelling a compiler accepts, and lets
# the core's own and the standard headers pass. Each case is one file in a folder of its own, checked the way
# the core is: by running the check as a script on the folder.
#   cmake -DCHECK_SCRIPT=<cmake/CoreQtFreeCheck.cmake> -DWORK_DIR=<scratch folder> -P <this file>

set_property(GLOBAL PROPERTY case_count 0)
set_property(GLOBAL PROPERTY failures "")

# Writes `content` as `file_name` into a fresh folder of its own, runs the check on it and records a case whose
# outcome is not `expected` (TRUE: caught).
function(expect_check expected file_name content)
  get_property(count GLOBAL PROPERTY case_count)
  math(EXPR count "${count} + 1")
  set_property(GLOBAL PROPERTY case_count ${count})
  set(folder "${WORK_DIR}/case_${count}")
  file(REMOVE_RECURSE "${folder}")
  file(WRITE "${folder}/${file_name}" "${content}\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DCORE_DIR=${folder}" -P "${CHECK_SCRIPT}"
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE report)
  # Refused for what it found, not for a fault of the check itself.
  if(NOT status EQUAL 0 AND report MATCHES "under src/core")
    set(caught TRUE)
  else()
    set(caught FALSE)
  endif()
  if(NOT caught STREQUAL expected)
    set_property(GLOBAL APPEND PROPERTY failures "caught ${caught}, expected ${expected}: ${file_name}: ${content}")
  endif()
endfunction()

function(expect_caught file_name content)
  expect_check(TRUE "${file_name}" "${content}")
endfunction()

function(expect_passed file_name content)
  expect_check(FALSE "${file_name}" "${content}")
endfunction()

# Qt's class-named and module headers.
expect_caught(a.hpp "#include <QString>")
expect_caught(a.hpp "#include <QtCore/QString>")
expect_caught(a.hpp "#include <QtCore>")
expect_caught(a.hpp "#include \"QObject\"")
# Qt's lower-case headers.
expect_caught(a.hpp "#include <qstring.h>")
expect_caught(a.hpp "#include <qobject.h>")
expect_caught(a.hpp "#include \"qglobal.h\"")
expect_caught(a.hpp "#include <QtCore/qstring.h>")
expect_caught(a.hpp "#include <private/qobject_p.h>")
expect_caught(a.hpp "#include <qtcore-config.h>")
# Behind Qt's install folder, and with a Windows slash.
expect_caught(a.hpp "#include <qt6/QtCore/QString>")
expect_caught(a.hpp "#include <QtCore\\qstring.h>")
# Other directive forms.
expect_caught(a.hpp "  #  include   <QString>")
expect_caught(a.hpp "#include<QString>")
expect_caught(a.hpp "#include_next <qstring.h>")
expect_caught(a.hpp "#if __has_include(<QString>)")
expect_caught(a.hpp "#if defined(X) && __has_include( \"qobject.h\" )")
# Any kind of file under the folder.
expect_caught(a.cpp "#include <QObject>")
expect_caught(a.h "#include <qobject.h>")
expect_caught(a.inl "#include <QObject>")
expect_caught(a.ipp "#include <qobject.h>")
expect_caught(settings.hpp.in "#include <QString>")
# A Qt target in the core's build.
expect_caught(CMakeLists.txt "target_link_libraries(tellura_core PUBLIC Qt6::Core)")
expect_caught(CMakeLists.txt "target_link_libraries(tellura_core PRIVATE Qt::Core)")

# What is not Qt.
expect_passed(a.hpp "#include <queue>")
expect_passed(a.hpp "#include <sys/queue.h>")
expect_passed(a.hpp "#include <quadmath.h>")
expect_passed(a.hpp "#include \"core/query_text.hpp\"")
expect_passed(a.hpp "#include <spdlog/spdlog.h>")
expect_passed(a.hpp "#include <nlohmann/json.hpp>")
expect_passed(a.hpp "// Unlike QString, counts code points.")
expect_passed(a.hpp "int q = 0; // #include <QString> would be wrong here")
expect_passed(CMakeLists.txt "# No Qt6::Core here: the core builds without Qt.")

get_property(failures GLOBAL PROPERTY failures)
get_property(count GLOBAL PROPERTY case_count)
if(failures)
  list(JOIN failures "\n  " failure_text)
  message(FATAL_ERROR "the Qt-free check of the core, ${count} cases:\n  ${failure_text}")
endif()
message(STATUS "the Qt-free check of the core: ${count} cases as expected")
