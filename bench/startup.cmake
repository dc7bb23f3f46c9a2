# From the start of the vernubo process until its start screen has been painted, and the process's
# CPU time and peak memory, on the offscreen platform and on an X server (xcb); each run paired with
# one of the floor, a Qt Widgets program that shows one label, and reported as their ratios.
add_executable(bench_startup_floor ${CMAKE_CURRENT_LIST_DIR}/startup_floor.cpp)
target_link_libraries(bench_startup_floor PRIVATE Qt6::Widgets)
add_executable(bench_startup ${CMAKE_CURRENT_LIST_DIR}/startup.cpp)
target_link_libraries(bench_startup PRIVATE benchmark::benchmark)
target_compile_definitions(bench_startup PRIVATE VERNUBO_EXECUTABLE="$<TARGET_FILE:vernubo>"
    FLOOR_EXECUTABLE="$<TARGET_FILE:bench_startup_floor>")
add_dependencies(bench_startup vernubo bench_startup_floor)
