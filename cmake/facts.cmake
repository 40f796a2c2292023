# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# The facts that the program, its tests, its install rules and its scripts
# share, written once. CMake writes them into numeri_facts.h for the code and
# numeri_facts.sh for the scripts, both in the build tree's facts/ folder.

# The program's name to the desktop: its desktop entry, metainfo and icon are
# all called by this id, and the program gives the same to Qt.
set(NUMERI_APP_ID it.numerirelativi.NumeriRelativi)
# The icon's sizes as installed for the desktop, from the panel's 16 px to
# the software centre's 256 px; all rendered from packaging/icon/numeri-relativi.svg.
set(NUMERI_ICON_SIZES 16 22 24 32 48 64 128 256)
# The sizes a window manager draws a window's icon at; the program's windows
# carry these, and the desktop's theme icon the larger ones.
set(NUMERI_WINDOW_ICON_SIZES 16 22 24 32 48 64)
# The sizes in the Windows program's icon file: 16 to 48 in lists and the
# taskbar, 256 for Explorer's large views; Windows scales what lies between
# from the next larger.
set(NUMERI_WINDOWS_ICON_SIZES 16 24 32 48 64 128 256)
# The sizes the web page offers beyond those, for a tablet's or a
# Chromebook's home screen and its splash screen (web/page/manifest).
set(NUMERI_WEB_ICON_SIZES 192 512)
# The layout tables are in twips: 1440 an inch, 96 pixels an inch.
set(NUMERI_TWIPS_PER_PIXEL 15)
# The pause after a first pick; every answer pauses twice as long.
set(NUMERI_PAUSE_MS 300)

set(_nr_facts ${CMAKE_BINARY_DIR}/facts)
string(REPLACE ";" ", " NUMERI_WINDOW_ICON_SIZES_CPP "${NUMERI_WINDOW_ICON_SIZES}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/numeri_facts.h.in ${_nr_facts}/numeri_facts.h @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/numeri_facts.sh.in ${_nr_facts}/numeri_facts.sh @ONLY)

add_library(numeri_facts INTERFACE)
target_include_directories(numeri_facts INTERFACE ${_nr_facts})
unset(_nr_facts)

# The window icon's pictures as the resources :/icons/numeri-relativi-SIZE.png
# of `target`, at the sizes a window manager draws.
function(numeri_window_icons target)
    set(icons)
    foreach(size IN LISTS NUMERI_WINDOW_ICON_SIZES)
        set(icon ${PROJECT_SOURCE_DIR}/packaging/icon/numeri-relativi-${size}.png)
        set_source_files_properties(${icon} PROPERTIES QT_RESOURCE_ALIAS numeri-relativi-${size}.png)
        list(APPEND icons ${icon})
    endforeach()
    qt_add_resources(${target} ${target}_window_icons PREFIX /icons FILES ${icons})
endfunction()
