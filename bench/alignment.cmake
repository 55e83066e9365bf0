# The alignment assistant: one round's timing, and the simulated installer's
# distribution of the rounds the advice takes.
add_executable(alignment_bench ${CMAKE_CURRENT_LIST_DIR}/alignment_bench.cpp)
target_link_libraries(alignment_bench PRIVATE helvarin_core benchmark::benchmark)
