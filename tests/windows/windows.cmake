# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests cross-built for Windows run under wine, each through
# tests/windows/wine-run (the build's CMAKE_CROSSCOMPILING_EMULATOR): the
# core's tables and the window tests on Qt's offscreen platform, which finds
# its fonts in the folder named by QT_QPA_FONTDIR. Included by
# tests/CMakeLists.txt before any test is registered.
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

# Where wine-run finds the DLLs (a Windows program's PATH) and the fonts: for
# every run of a test, and for the listing of its functions once it is built.
set(NUMERI_WINE_ENVIRONMENT
    "NUMERI_WINE_DLLS=${_nr_qt_bin}:${_nr_runtime}:${_nr_threads}"
    "QT_QPA_FONTDIR=${NUMERI_WINDOWS_FONTS}")
list(APPEND NUMERI_TEST_ENVIRONMENT ${NUMERI_WINE_ENVIRONMENT})
# DejaVu alone is chosen through fontconfig, which Qt on Windows does not use.
list(APPEND NUMERI_RUNS_LEFT_OUT dejavu)
# The windows at 200 % against the same under Qt's scale factor of 2, and
# the twin process that draws the second: on Windows the offscreen platform
# hints text fully (FreeType's default there), which rounds every advance to
# a whole pixel at the size drawn, so the letters of a line stand a pixel
# apart here and there between the two (99.1 % of Concordi's pixels within
# a pixel, where the comparison asks 99.5 %). Linux's light hinting leaves
# the advances alone.
list(APPEND NUMERI_FUNCTIONS_LEFT_OUT tst_board.twoHundredPercentLooksLikeScaleFactorTwo)

# The same for the tests registered by add_test() alone.
function(numeri_wine_tests)
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT ${NUMERI_WINE_ENVIRONMENT})
endfunction()

# The test programs find Qt's plugins in the Qt they were built with, and
# Qt's Italian translation where Debian keeps it, as the deployed program
# finds both beside itself. They are all built into one folder.
get_filename_component(_nr_qt_prefix ${_nr_qt_bin} DIRECTORY)
file(GENERATE OUTPUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/qt.conf CONTENT "\
; Made by tests/windows/windows.cmake for the tests under wine.
[Paths]
Prefix = Z:${_nr_qt_prefix}
Translations = Z:/usr/share/qt6/translations
")

unset(_nr_qt_bin)
unset(_nr_qt_prefix)
unset(_nr_core)
unset(_nr_runtime)
unset(_nr_threads)
