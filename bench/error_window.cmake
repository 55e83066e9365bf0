# Timings of the error window's two drawings, on an offscreen window.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(error_window_bench ${CMAKE_CURRENT_LIST_DIR}/error_window_bench.cpp)
target_link_libraries(error_window_bench PRIVATE helvarin_error_window helvarin_main_window benchmark::benchmark)
