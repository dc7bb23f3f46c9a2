# Filled declarations, blank models and the office page composed and written as PDFs through the
# real page printer; and a megabyte pasted into the boxes of a real declaration window until it shows.
add_executable(bench_print ${CMAKE_CURRENT_LIST_DIR}/print.cpp ${CMAKE_CURRENT_LIST_DIR}/paste.cpp)
target_link_libraries(bench_print PRIVATE declaration_forms printing test_support benchmark::benchmark)
