# Filled declarations, blank models and the office page composed and written as PDFs through the
# real page printer.
add_executable(bench_print ${CMAKE_CURRENT_LIST_DIR}/print.cpp)
target_link_libraries(bench_print PRIVATE declaration_forms printing benchmark::benchmark)
