# Number texts: the cost of writing and reading one number.
add_executable(number_text_bench ${CMAKE_CURRENT_LIST_DIR}/number_text_bench.cpp)
target_link_libraries(number_text_bench PRIVATE helvarin_base benchmark::benchmark_main)
