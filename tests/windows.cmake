# The shape of the windows as a pupil sees them, and the pool's deals.
numeri_test(tst_windows)
numeri_test(tst_pool)
