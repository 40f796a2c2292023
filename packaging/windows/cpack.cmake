# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows installer (NSIS, with Debian's makensis) and the portable zip,
# both made from the deployed folder: `cpack` in the build tree writes
# NumeriRelativi-VERSION-win64.exe and NumeriRelativi-VERSION-win64.zip.
# Included by packaging/windows/windows.cmake.

set(CPACK_GENERATOR "NSIS;ZIP")
set(CPACK_PACKAGE_NAME NumeriRelativi)
set(CPACK_PACKAGE_VENDOR "${NUMERI_PUBLISHER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME NumeriRelativi-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${NUMERI_DISPLAY_NAME}")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY NumeriRelativi)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

# The zip unpacks into one folder of its own (NumeriRelativi-VERSION-win64),
# as archives do unless told otherwise.

# The installer comes from our own template (NSIS.template.in beside this
# file): CPack's default installs into 32-bit Program Files, for the
# administrators alone, and leaves a key of its own behind when it
# uninstalls. Ours installs for all users or for the current one, writes
# only the "Apps & features" entry and the Start-menu shortcut, and takes
# both away again.
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_NSIS_DISPLAY_NAME "${NUMERI_DISPLAY_NAME}")
set(CPACK_NSIS_PACKAGE_NAME "${NUMERI_DISPLAY_NAME}")
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# Debian's wine runs 64-bit programs only, and the program is one: the
# installer too is built from NSIS's 64-bit stub.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# Read by our template alone.
set(CPACK_NUMERI_EXECUTABLE numeri-relativi.exe)
set(CPACK_NUMERI_ICON ${NUMERI_ICO})

include(CPack)
