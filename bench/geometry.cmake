# Timings of the geometry core: the three solvers, the angle and the angle text.
add_executable(geometry_bench ${CMAKE_CURRENT_LIST_DIR}/geometry_bench.cpp)
target_link_libraries(geometry_bench PRIVATE helvarin_geometry benchmark::benchmark_main)
