# One complete tax-code computation (code, postal code and prefix) and, beside it, the register
# lookups alone: the single search a computation makes, the three lookups one column at a time, and
# the same made by testing every entry of every slice.
add_executable(bench_taxcode ${CMAKE_CURRENT_LIST_DIR}/taxcode.cpp)
target_link_libraries(bench_taxcode PRIVATE taxcode_test_support benchmark::benchmark)
