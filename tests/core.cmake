# SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
# SPDX-License-Identifier: GPL-3.0-or-later
# The core's own tests, which need no window and link the core library
# only: the round's tables, ReadNumber's, the pauses nested in each other,
# the teacher's preset, and what the number line explains. Included by tests/CMakeLists.txt
# and by the web build's tests (tests/web), which run them under node, each
# through the build's CMAKE_CROSSCOMPILING_EMULATOR, as add_test() gives it.
function(numeri_core_test name)
    qt_add_executable(${name} ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE numeri_core Qt6::Test numeri_warnings)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endfunction()
foreach(_nr_test tst_round tst_pauses tst_preset tst_explanation tst_read_number)
    numeri_core_test(${_nr_test})
endforeach()
unset(_nr_test)

# An Italian C locale, compiled into the build tree, so that the second pass
# runs under a decimal comma in the C library too and not only in Qt (glibc's:
# not for Windows or the browser).
find_program(NUMERI_LOCALEDEF localedef)
if(NUMERI_LOCALEDEF AND EXISTS /usr/share/i18n/locales/it_IT AND NOT WIN32 AND NOT EMSCRIPTEN)
    set(_nr_locales ${CMAKE_CURRENT_BINARY_DIR}/locales)
    file(MAKE_DIRECTORY ${_nr_locales})
    add_test(NAME italian_locale
        COMMAND ${NUMERI_LOCALEDEF} -i it_IT -f UTF-8 ${_nr_locales}/it_IT.UTF-8)
    set_tests_properties(italian_locale PROPERTIES FIXTURES_SETUP italian_locale)
    set_tests_properties(tst_read_number PROPERTIES FIXTURES_REQUIRED italian_locale)
    set(_nr_locpath "LOCPATH=${_nr_locales}")
endif()
# Under the address checker, glibc's locale from LOCPATH is reported as a
# leak; the slow unwinder (for this test only) names __newlocale in the
# report, which tests/lsan.supp then suppresses.
set_tests_properties(tst_read_number PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${_nr_locpath};ASAN_OPTIONS=fast_unwind_on_malloc=0"
    TIMEOUT 120)
