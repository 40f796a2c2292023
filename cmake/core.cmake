# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# The parts of the program that need no window: reading a number from a
# box, the score arithmetic, the deal of the pool, the shared generator and
# the rules of the five exercises. The program, its tests and the fuzzer
# (which builds this library again with its own compiler and flags) all
# take it from here.
get_filename_component(_numeri_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

add_library(numeri_core STATIC
    ${_numeri_root}/exercise/read_number.h ${_numeri_root}/exercise/read_number.cpp
    ${_numeri_root}/exercise/nearest_double.h ${_numeri_root}/exercise/nearest_double.cpp
    ${_numeri_root}/exercise/score.h ${_numeri_root}/exercise/score.cpp
    ${_numeri_root}/exercise/deal.h ${_numeri_root}/exercise/deal.cpp
    ${_numeri_root}/exercise/random.h ${_numeri_root}/exercise/random.cpp
    ${_numeri_root}/exercises/rules.h ${_numeri_root}/exercises/rules.cpp
)
target_include_directories(numeri_core PUBLIC ${_numeri_root})
target_link_libraries(numeri_core PUBLIC Qt6::Core)
if(TARGET numeri_warnings)
    target_link_libraries(numeri_core PRIVATE numeri_warnings)
endif()
unset(_numeri_root)
