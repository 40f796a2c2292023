# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# Run after a test executable is built (cmake -P): asks it for its own list
# of test functions (`-functions`) and writes one CTest test for each, once
# for every condition it is run under, into OUTPUT, which CTest reads.
#
#   -D EXECUTABLE=...   the test executable
#   -D EMULATOR=...     what runs it (a cross build's emulator), or nothing
#   -D NAME=...         the test program's name: tests are NAME.FUNCTION
#   -D RUNS=...         the conditions: SUFFIX=ENV1,ENV2|SUFFIX=...; the
#                       first SUFFIX is usually empty
#   -D LEFT_OUT=...     what not to register, comma-separated: FUNCTION in
#                       every run, or FUNCTION.SUFFIX in that run alone
#   -D TIMEOUT=... -D OUTPUT=...
cmake_minimum_required(VERSION 3.21)

string(REPLACE "|" ";" runs "${RUNS}")

# Asked under the environment of its first run (an emulator may need some of
# it to start the program at all), off screen.
list(GET runs 0 first)
string(FIND "${first}" "=" eq)
math(EXPR after "${eq} + 1")
string(SUBSTRING "${first}" ${after} -1 first)
string(REPLACE "," ";" first "${first}")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${first} QT_QPA_PLATFORM=offscreen ${EMULATOR} ${EXECUTABLE} -functions
    OUTPUT_VARIABLE listed
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
    TIMEOUT 120)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} -functions failed (${status}):\n${listed}${errors}")
endif()
string(REPLACE "\r" "" listed "${listed}")
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${listed}")
if(NOT functions)
    message(FATAL_ERROR "${EXECUTABLE} -functions listed no test function:\n${listed}")
endif()

string(REPLACE "," ";" left_out "${LEFT_OUT}")
foreach(entry IN LISTS left_out)
    string(REGEX REPLACE "\\..*$" "" function "${entry}")
    if(NOT "${function}()" IN_LIST functions)
        message(FATAL_ERROR "${NAME} has no function ${function} to leave out")
    endif()
endforeach()
set(script "# Written by tests/list_functions.cmake from ${NAME} -functions.\n")
foreach(run IN LISTS runs)
    string(FIND "${run}" "=" eq)
    string(SUBSTRING "${run}" 0 ${eq} suffix)
    math(EXPR after "${eq} + 1")
    string(SUBSTRING "${run}" ${after} -1 environment)
    string(REPLACE "," ";" environment "${environment}")
    foreach(function IN LISTS functions)
        string(REPLACE "()" "" function "${function}")
        if(function IN_LIST left_out OR "${function}${suffix}" IN_LIST left_out)
            continue()
        endif()
        set(test "${NAME}.${function}${suffix}")
        string(APPEND script "add_test([=[${test}]=] ${EMULATOR} [=[${EXECUTABLE}]=] ${function})\n")
        string(APPEND script "set_tests_properties([=[${test}]=] PROPERTIES ENVIRONMENT [=[${environment}]=]"
                             " TIMEOUT ${TIMEOUT} LABELS ${NAME})\n")
    endforeach()
endforeach()
file(WRITE "${OUTPUT}" "${script}")
