# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# A short coverage-guided fuzz run of ReadNumber. libFuzzer needs clang and
# its runtime (libclang-rt-14-dev on Debian); the core library is built once
# more with clang's coverage and sanitizer flags, as a project of its own
# beside this build, whatever compiler builds the program.
option(NUMERI_FUZZ "Build and run the ReadNumber fuzzer (needs clang)" ON)
if(NOT NUMERI_FUZZ)
    return()
endif()
find_program(NUMERI_FUZZ_CXX NAMES clang++ clang++-14)
if(NOT NUMERI_FUZZ_CXX)
    message(STATUS "clang++ not found: the fuzz_read_number test is left out")
    return()
endif()

include(ExternalProject)
set(_nr_fuzz_build ${CMAKE_CURRENT_BINARY_DIR}/fuzz-build)
ExternalProject_Add(fuzz_read_number_build
    SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
    BINARY_DIR ${_nr_fuzz_build}
    CMAKE_ARGS
        -DCMAKE_CXX_COMPILER=${NUMERI_FUZZ_CXX}
        -DCMAKE_BUILD_TYPE=RelWithDebInfo
        -DCMAKE_PREFIX_PATH=${CMAKE_PREFIX_PATH}
        -DQt6_DIR=${Qt6_DIR}
    INSTALL_COMMAND ""
    EXCLUDE_FROM_ALL OFF)
# Built again only when the core, the fuzzer or what it includes from the
# tests' support change, not on every build.
file(GLOB _nr_fuzz_sources CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/core/* ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/../support/*.h
    ${CMAKE_CURRENT_LIST_DIR}/CMakeLists.txt
    ${PROJECT_SOURCE_DIR}/cmake/warnings.cmake)
ExternalProject_Add_StepDependencies(fuzz_read_number_build build ${_nr_fuzz_sources})
unset(_nr_fuzz_sources)

add_test(NAME fuzz_read_number
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/run_fuzz.sh 10 ${_nr_fuzz_build}/fuzz_read_number ${CMAKE_CURRENT_BINARY_DIR}/fuzz-run)
set_tests_properties(fuzz_read_number PROPERTIES LABELS fuzz TIMEOUT 300)
unset(_nr_fuzz_build)
