# The comparison, sum and difference exercises, and one whole session.
numeri_test(tst_confronto)
numeri_test(tst_answers)
numeri_test(tst_session)
