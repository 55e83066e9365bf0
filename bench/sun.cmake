# Timings of the sun: one solar position, and the whole sun sheet (the day's
# bearings and the twelve months' passages and arc days) that every refresh of
# the field sheet makes.
add_executable(sun_bench ${CMAKE_CURRENT_LIST_DIR}/sun_bench.cpp)
target_link_libraries(sun_bench PRIVATE helvarin_core benchmark::benchmark_main)
