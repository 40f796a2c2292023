# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests cross-built for Windows run under wine, each through
# tests/windows/wine-run (the build's CMAKE_CROSSCOMPILING_EMULATOR): the
# core's tables and the window tests on Qt's offscreen platform, which finds
# its fonts in the folder named by QT_QPA_FONTDIR.
set(NUMERI_WINDOWS_FONTS /usr/share/fonts/truetype/liberation CACHE PATH
    "Fonts for the offscreen platform under wine (Debian's fonts-liberation)")
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
                OUTPUT_VARIABLE _nr_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(_nr_runtime ${_nr_runtime} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
                OUTPUT_VARIABLE _nr_threads OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(_nr_threads ${_nr_threads} DIRECTORY)
get_target_property(_nr_core Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(_nr_qt_bin ${_nr_core} DIRECTORY)

# The desktop test as on Linux: Qt's own texts in Italian, the window icon
# with every size (the application id is Linux's, and harmless here).
include(${PROJECT_SOURCE_DIR}/packaging/identity.cmake)
target_compile_definitions(tst_desktop PRIVATE NUMERI_APP_ID="${NUMERI_APP_ID}")
target_sources(tst_desktop PRIVATE ${PROJECT_SOURCE_DIR}/app/icons.qrc)
set_target_properties(tst_desktop PROPERTIES AUTORCC ON)

# The test programs find Qt's plugins in the Qt they were built with, and
# Qt's Italian translation where Debian keeps it, as the deployed program
# finds both beside itself.
get_filename_component(_nr_qt_prefix ${_nr_qt_bin} DIRECTORY)
file(GENERATE OUTPUT $<TARGET_FILE_DIR:tst_desktop>/qt.conf CONTENT "\
; Made by tests/windows/windows.cmake for the tests under wine.
[Paths]
Prefix = Z:${_nr_qt_prefix}
Translations = Z:/usr/share/qt6/translations
")

get_property(_nr_tests DIRECTORY PROPERTY TESTS)
foreach(_nr_test IN LISTS _nr_tests)
    # Where wine-run finds the DLLs (a Windows program's PATH) and the fonts.
    set_property(TEST ${_nr_test} APPEND PROPERTY ENVIRONMENT
        "NUMERI_WINE_DLLS=${_nr_qt_bin}:${_nr_runtime}:${_nr_threads}"
        "QT_QPA_FONTDIR=${NUMERI_WINDOWS_FONTS}")
endforeach()
unset(_nr_tests)
unset(_nr_test)
unset(_nr_qt_bin)
unset(_nr_qt_prefix)
unset(_nr_core)
unset(_nr_runtime)
unset(_nr_threads)
