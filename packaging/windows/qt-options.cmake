# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# How scripts/build-windows configures Qt's qtbase for Windows (cmake -C):
# shared libraries of Core, Gui, Widgets and Test, the windows and offscreen
# platform plugins, with Qt's own copies of its third-party libraries. The
# cached Qt is keyed by this file among other inputs: changing it builds Qt
# anew.

set(CMAKE_BUILD_TYPE Release CACHE STRING "")
set(BUILD_SHARED_LIBS ON CACHE BOOL "")
set(QT_BUILD_EXAMPLES OFF CACHE BOOL "")
set(QT_BUILD_TESTS OFF CACHE BOOL "")
set(QT_BUILD_BENCHMARKS OFF CACHE BOOL "")

# No OpenGL at all: the program paints with the raster engine, and with
# OpenGL off only as a feature the windows plugin does not compile.
set(INPUT_opengl no CACHE STRING "")
# Debian's source has no wintab; nor does the program read tablets.
set(FEATURE_tabletevent OFF CACHE BOOL "")
set(FEATURE_vulkan OFF CACHE BOOL "")

# The modules the program and its tests use, and no others: no network,
# no D-Bus, no SQL, no printing.
foreach(_module IN ITEMS network dbus sql printsupport concurrent xml)
    set(FEATURE_${_module} OFF CACHE BOOL "")
endforeach()
set(FEATURE_testlib ON CACHE BOOL "")
set(FEATURE_widgets ON CACHE BOOL "")

# The tools come from Debian's Qt on the build machine.
foreach(_tool IN ITEMS qmake androiddeployqt windeployqt)
    set(FEATURE_${_tool} OFF CACHE BOOL "")
endforeach()

# Qt's bundled copies of the third-party code, built into Qt's DLLs.
foreach(_library IN ITEMS zlib pcre2 doubleconversion png jpeg freetype harfbuzz textmarkdownreader)
    set(FEATURE_system_${_library} OFF CACHE BOOL "")
endforeach()
set(FEATURE_freetype ON CACHE BOOL "")
set(FEATURE_harfbuzz ON CACHE BOOL "")
set(FEATURE_fontconfig OFF CACHE BOOL "")
set(FEATURE_icu OFF CACHE BOOL "")
set(FEATURE_zstd OFF CACHE BOOL "")
# Image formats: PNG (built into QtGui) is all the program reads.
foreach(_format IN ITEMS jpeg gif ico)
    set(FEATURE_${_format} OFF CACHE BOOL "")
endforeach()

unset(_module)
unset(_tool)
unset(_library)
unset(_format)
