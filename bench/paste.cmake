# A megabyte pasted into the boxes of a real declaration window, through the input guard, until the
# box has laid it out: the free-text body (one word without a blank, and ordinary text), a line edit
# and an editable list.
add_executable(bench_paste ${CMAKE_CURRENT_LIST_DIR}/paste.cpp)
target_link_libraries(bench_paste PRIVATE declaration_forms benchmark::benchmark)
