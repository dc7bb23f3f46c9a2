# From the start of the vernubo process until its start screen has been painted, and the process's
# peak memory, on the offscreen platform.
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/startup.cpp)
target_link_libraries(bench_startup PRIVATE benchmark::benchmark)
target_compile_definitions(bench_startup PRIVATE VERNUBO_EXECUTABLE="$<TARGET_FILE:vernubo>")
add_dependencies(bench_startup vernubo)
