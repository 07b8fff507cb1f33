# The core is meant to build without Qt, so that it can be reused and tested on its own.
# Fails configuration (and the matching CTest test) when a Qt header is included anywhere under src/core, or
# when a CMake file there names a Qt target.
#
# A Qt header is told by the path it is included by, whatever the spelling:
#   <QString>, <QtCore/QString>, <QtCore>          a path component that starts with "Q" and a letter
#   <qstring.h>, "qglobal.h", <private/qobject_p.h> a file named q….h (Qt's lower-case headers)
#   <qt6/QtCore/QString>, <QtCore\qstring.h>        behind an install folder, with either slash
# in every directive that includes or asks for a header: #include, # include, #include_next,
# __has_include(…) and __has_include_next(…), in any file under the folder. A lower-case header of another
# library that happens to be named q….h is named in TELLURA_NOT_QT_HEADERS.

set(TELLURA_NOT_QT_HEADERS "quadmath.h" "queue.h")

# Whether an included path names a Qt header.
function(tellura_is_qt_header path out_var)
  string(REGEX REPLACE "[/\\\\]" ";" components "${path}")
  foreach(component IN LISTS components)
    if(component MATCHES "^Q[A-Za-z]")
      set(${out_var} TRUE PARENT_SCOPE)
      return()
    endif()
    list(FIND TELLURA_NOT_QT_HEADERS "${component}" other_library)
    if(component MATCHES "^q[a-z0-9_-]*\\.h$" AND other_library EQUAL -1)
      set(${out_var} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out_var} FALSE PARENT_SCOPE)
endfunction()

# Every "file: line" under core_dir that includes a Qt header or names a Qt target, in out_var.
function(tellura_find_qt_in_core core_dir out_var)
  set(include_directive "^[ \t]*#[ \t]*include(_next)?[ \t]*[<\"]([^>\"]*)[>\"]")
  set(has_include "__has_include(_next)?[ \t]*\\([ \t]*[<\"]([^>\"]*)[>\"]")
  file(GLOB_RECURSE core_files LIST_DIRECTORIES false "${core_dir}/*")
  set(offenders "")
  foreach(file IN LISTS core_files)
    file(STRINGS "${file}" lines REGEX "#[ \t]*include|__has_include|Qt[0-9]*::")
    foreach(line IN LISTS lines)
      set(path "")
      if(line MATCHES "${include_directive}")
        set(path "${CMAKE_MATCH_2}")
      elseif(line MATCHES "${has_include}")
        set(path "${CMAKE_MATCH_2}")
      endif()
      set(is_qt FALSE)
      if(NOT path STREQUAL "")
        tellura_is_qt_header("${path}" is_qt)
      endif()
      # A Qt target in a CMake file of the core, outside comments.
      if(file MATCHES "(CMakeLists\\.txt|\\.cmake)$" AND line MATCHES "^[^#]*Qt[0-9]*::[A-Za-z]")
        set(is_qt TRUE)
      endif()
      if(is_qt)
        string(STRIP "${line}" shown)
        list(APPEND offenders "${file}: ${shown}")
      endif()
    endforeach()
  endforeach()
  set(${out_var} "${offenders}" PARENT_SCOPE)
endfunction()

function(tellura_check_core_is_qt_free core_dir)
  tellura_find_qt_in_core("${core_dir}" offenders)
  if(offenders)
    list(JOIN offenders "\n  " offender_text)
    message(FATAL_ERROR "Qt is used under src/core:\n  ${offender_text}")
  endif()
endfunction()

# Run as a script (the CTest test): check the folder given as CORE_DIR. Included by another script, it only
# defines the functions.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT CORE_DIR)
    message(FATAL_ERROR "CORE_DIR is not set")
  endif()
  tellura_check_core_is_qt_free("${CORE_DIR}")
endif()
