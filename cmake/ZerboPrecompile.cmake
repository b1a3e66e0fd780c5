# Precompiled Qt headers: the Qt headers most of the windows' sources include, parsed once per
# target instead of once per source file.

# Each Qt module's heavy headers; a target gets those of the modules it links.
set(ZERBO_QT_PRECOMPILED_Core <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList>
                              <QtCore/QTimer> <QtCore/QPointer> <QtCore/QEvent>)
set(ZERBO_QT_PRECOMPILED_Gui <QtGui/QFont> <QtGui/QFontMetrics> <QtGui/QImage> <QtGui/QPainter>
                             <QtGui/QKeyEvent> <QtGui/QClipboard> <QtGui/QScreen> <QtGui/QAction>)
set(ZERBO_QT_PRECOMPILED_Widgets
    <QtWidgets/QWidget> <QtWidgets/QApplication> <QtWidgets/QDialog> <QtWidgets/QFrame> <QtWidgets/QLabel>
    <QtWidgets/QPushButton> <QtWidgets/QToolButton> <QtWidgets/QLineEdit> <QtWidgets/QPlainTextEdit>
    <QtWidgets/QBoxLayout> <QtWidgets/QGridLayout> <QtWidgets/QMenu> <QtWidgets/QMenuBar>
    <QtWidgets/QMessageBox> <QtWidgets/QScrollBar> <QtWidgets/QSplitter>)
set(ZERBO_QT_PRECOMPILED_PrintSupport <QtPrintSupport/QPrinter> <QtPrintSupport/QPrintDialog>)
set(ZERBO_QT_PRECOMPILED_Charts <QtCharts/QChart> <QtCharts/QChartView>)
# Qt Test's module header includes the whole of Qt Core.
set(ZERBO_QT_PRECOMPILED_Test <QtTest/QtTest>)

# zerbo_qt_precompile(<target> [REUSE_FROM <other>]): precompiles, for the sources of <target>,
# the heavy headers of the Qt modules it links directly (Core, Gui, Widgets, PrintSupport, Charts,
# Test) and of those they build on. With REUSE_FROM, <target> uses the precompiled headers of <other>
# instead of making its own: for targets of one source file (a test) that link <other> and add no
# compile option of their own, so that GCC accepts <other>'s file (CMake compiles with
# -Winvalid-pch, which says when it does not).
function(zerbo_qt_precompile target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "REUSE_FROM" "")
  if(arg_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${arg_REUSE_FROM})
    return()
  endif()
  # A module's headers are wanted when the target links the module or one built on it.
  set(users_Core Core Gui Widgets PrintSupport Charts Test)
  set(users_Gui Gui Widgets PrintSupport Charts)
  set(users_Widgets Widgets PrintSupport Charts)
  set(users_PrintSupport PrintSupport)
  set(users_Charts Charts)
  set(users_Test Test)
  # Generator expressions, so that libraries linked after this call count too.
  set(links "$<TARGET_PROPERTY:${target},LINK_LIBRARIES>")
  set(headers)
  foreach(module Core Gui Widgets PrintSupport Charts Test)
    set(conditions)
    foreach(user ${users_${module}})
      list(APPEND conditions "$<IN_LIST:Qt6::${user},${links}>")
    endforeach()
    list(JOIN conditions "," conditions)
    foreach(header ${ZERBO_QT_PRECOMPILED_${module}})
      # The closing angle bracket would end the generator expression.
      string(REPLACE ">" "$<ANGLE-R>" header "${header}")
      list(APPEND headers "$<$<OR:${conditions}>:${header}>")
    endforeach()
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# zerbo_shared_precompile(<target> <host> LINKS <libraries>...): <target> reuses the precompiled Qt
# headers of <host>, an object library of no code of its own that links the same <libraries> as
# <target> and is made at the first call, in the directory of that call. For the programs over the
# windows: the precompiled headers are made once for all of them instead of once per program.
function(zerbo_shared_precompile target host)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "LINKS")
  if(NOT TARGET ${host})
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${host}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled headers of ${host}.\n")
    add_library(${host} OBJECT ${source})
    set_target_properties(${host} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    target_link_libraries(${host} PRIVATE ${arg_LINKS})
    zerbo_qt_precompile(${host})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()
