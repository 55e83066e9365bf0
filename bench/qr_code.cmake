# The QR code of the page's link: the whole symbol and its SVG path.
add_executable(qr_code_bench ${CMAKE_CURRENT_LIST_DIR}/qr_code_bench.cpp)
target_link_libraries(qr_code_bench PRIVATE helvarin_core benchmark::benchmark_main)
