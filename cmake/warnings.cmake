# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# The warnings every target of the program is built with, linked privately
# by each, so that they do not leak into anything that uses the libraries.
add_library(numeri_warnings INTERFACE)
target_compile_options(numeri_warnings INTERFACE -Wall -Wextra -Wshadow)

# The address and undefined-behaviour checkers, for the test command's
# second pass over the whole suite.
option(NUMERI_SANITIZE "Build with the address and undefined-behaviour checkers" OFF)
if(NUMERI_SANITIZE)
    set(_numeri_checks -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    target_compile_options(numeri_warnings INTERFACE ${_numeri_checks} -fno-omit-frame-pointer)
    target_link_options(numeri_warnings INTERFACE ${_numeri_checks})
    unset(_numeri_checks)
endif()
