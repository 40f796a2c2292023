# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started on its own X server and closed through its frame. The
# X11 helper is built here; without the Xlib headers (libx11-dev) the test
# is left out. The script exits 77 when Xvfb is missing: reported as skipped.
find_package(X11)
if(NOT X11_FOUND)
    message(STATUS "Xlib not found: the end-to-end test is left out")
    return()
endif()

add_executable(x11win ${CMAKE_CURRENT_LIST_DIR}/x11win.cpp)
target_link_libraries(x11win PRIVATE X11::X11 numeri_warnings)

add_test(NAME e2e_start_and_close
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/start_and_close.sh $<TARGET_FILE:numeri-relativi> $<TARGET_FILE:x11win>)
set_tests_properties(e2e_start_and_close PROPERTIES
    LABELS e2e
    SKIP_RETURN_CODE 77
    TIMEOUT 120)

# Started without a D-Bus session bus, with a school's preset, the program
# reads the preset, starts no process and writes no file. Exits 77 without Xvfb or strace: reported as skipped.
add_test(NAME e2e_no_session_bus
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/no_session_bus.sh $<TARGET_FILE:numeri-relativi> $<TARGET_FILE:x11win>)
set_tests_properties(e2e_no_session_bus PROPERTIES
    LABELS e2e
    SKIP_RETURN_CODE 77
    TIMEOUT 120)

# A broken preset (an unknown key, bad values, a binary file, a folder, a
# pipe, a file too large, a duplicated key, a bad [$i]) is said in one
# Italian line, in --preset and on standard error, and the program starts.
add_test(NAME e2e_bad_presets
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/bad_presets.sh $<TARGET_FILE:numeri-relativi> $<TARGET_FILE:x11win>)
set_tests_properties(e2e_bad_presets PROPERTIES
    LABELS e2e
    SKIP_RETURN_CODE 77
    TIMEOUT 300)
