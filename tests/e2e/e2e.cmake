# The program started on its own X server and closed through its frame.
# The script exits 77 when Xvfb or a C compiler is missing: reported as skipped.
add_test(NAME e2e_start_and_close
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/start_and_close.sh $<TARGET_FILE:numeri-relativi>)
set_tests_properties(e2e_start_and_close PROPERTIES
    LABELS e2e
    SKIP_RETURN_CODE 77
    TIMEOUT 120)
