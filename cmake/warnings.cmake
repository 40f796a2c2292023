# The warnings every target of the program is built with, linked privately
# by each, so that they do not leak into anything that uses the libraries.
add_library(numeri_warnings INTERFACE)
target_compile_options(numeri_warnings INTERFACE -Wall -Wextra -Wshadow)
