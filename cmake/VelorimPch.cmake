# Precompiled headers for the targets of many Qt translation units: most of their
# compile time is the parsing of the same Qt headers again and again.
#   velorim_qt_pch(TARGET GUI|WIDGETS [TESTS])
#   velorim_qt_pch(TARGET REUSE_FROM OTHER)
# GUI: Qt GUI's painting headers; WIDGETS adds the widgets' and events'; TESTS adds Qt Test
# and GoogleTest. Only headers of libraries the target links anyway. The sanitizer
# build goes without, as it builds no Qt target.
option(VELORIM_PCH "Precompile the Qt headers of the Qt-heavy targets" ON)
function(velorim_qt_pch target kind)
  if(NOT VELORIM_PCH OR VELORIM_SANITIZE)
    return()
  endif()
  # Qt Test defines each target's own folders, which would tell the test programs' headers
  # apart; nothing here asks Qt Test for its data files by them.
  set(no_test_dirs -UQT_TESTCASE_BUILDDIR -UQT_TESTCASE_SOURCEDIR)
  # A target built with the same flags as another takes that one's header: one parse of
  # the same headers fewer. g++ refuses (and -Winvalid-pch fails the build) where the
  # flags differ in a way that matters.
  if(kind STREQUAL "REUSE_FROM")
    target_precompile_headers(${target} REUSE_FROM ${ARGN})
    target_compile_options(${target} PRIVATE ${no_test_dirs})
    return()
  endif()
  set(headers <algorithm> <cmath> <cstdint> <cstdio> <functional> <memory> <optional> <string>
              <string_view> <vector> <QImage> <QPainter> <QString>)
  if(kind STREQUAL "WIDGETS")
    list(APPEND headers <QApplication> <QDir> <QFile> <QKeyEvent> <QMessageBox> <QMouseEvent>
         <QObject> <QPointer> <QPushButton> <QTimer> <QWidget> <QWindow>)
  endif()
  if("TESTS" IN_LIST ARGN)
    list(APPEND headers <QTest> <gtest/gtest.h>)
    target_compile_options(${target} PRIVATE ${no_test_dirs})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

