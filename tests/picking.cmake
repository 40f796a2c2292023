# Picking and the pauses, the score board, the two pair exercises, and
# handlers nested deep inside pauses.
foreach(name IN ITEMS tst_picking tst_score tst_pairs tst_nesting)
    numeri_test(${name})
endforeach()
