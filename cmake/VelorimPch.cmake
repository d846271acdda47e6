# Precompiled headers for the targets of many Qt translation units: most of their
# compile time is the parsing of the same Qt headers again and again.
#   velorim_qt_pch(TARGET GUI|WIDGETS [TESTS])
# GUI: Qt GUI's painting headers; WIDGETS adds the widgets' and events'; TESTS adds Qt Test
# and GoogleTest. Only headers of libraries the target links anyway. The sanitizer
# build goes without, as it builds no Qt target.
option(VELORIM_PCH "Precompile the Qt headers of the Qt-heavy targets" ON)
function(velorim_qt_pch target kind)
  if(NOT VELORIM_PCH OR VELORIM_SANITIZE)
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
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

