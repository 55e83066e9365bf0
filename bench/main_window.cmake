# Timings of the main window: a satellite up-down click through the whole
# chain, and the arc deviation scan alone, on the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)
add_executable(main_window_bench ${CMAKE_CURRENT_LIST_DIR}/main_window_bench.cpp)
target_link_libraries(main_window_bench PRIVATE helvarin_main_window Qt6::Test benchmark::benchmark)
