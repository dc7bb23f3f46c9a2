# Filled declarations, blank models and the office page composed and written as PDFs through the
# real page printer; pastes into the boxes of a real declaration window until they show; a key
# typed into the body holding its longest text, and the window idling with the body focused.
add_executable(bench_print ${CMAKE_CURRENT_LIST_DIR}/print.cpp ${CMAKE_CURRENT_LIST_DIR}/paste.cpp)
target_link_libraries(bench_print PRIVATE declaration_forms printing test_support benchmark::benchmark)
