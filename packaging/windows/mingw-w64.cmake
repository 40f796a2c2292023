# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Debian's mingw-w64 toolchain for 64-bit Windows, in its posix-threads
# variant (std::thread and friends, as Qt expects). Used both for building
# Qt and for building the program against it.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(_numeri_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${_numeri_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_numeri_triple}-g++-posix)
set(CMAKE_RC_COMPILER ${_numeri_triple}-windres)

# Headers and libraries from the Windows side only; programs (moc, rcc,
# the compilers) from the build machine. Packages may be found in both:
# Qt's host tools come from Debian's own Qt (QT_HOST_PATH=/usr), the Qt
# for Windows from CMAKE_PREFIX_PATH.
set(CMAKE_FIND_ROOT_PATH /usr/${_numeri_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
unset(_numeri_triple)
