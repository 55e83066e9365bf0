# Timings of imported element sets: reading 500 two-line sets, propagating
# 500 geostationary objects over a day at ten-minute steps, and assessing them
# from a site (excursion, drift, verdict).
add_executable(orbits_bench ${CMAKE_CURRENT_LIST_DIR}/orbits_bench.cpp)
target_link_libraries(orbits_bench PRIVATE helvarin_core benchmark::benchmark_main)
