add_executable(bench_archive ${CMAKE_CURRENT_LIST_DIR}/archive.cpp)
target_link_libraries(bench_archive PRIVATE archive_windows test_support benchmark::benchmark)
