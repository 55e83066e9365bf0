# The headless report against a bare QCoreApplication, each a child process
# timed in CPU (headless_report_bench.cpp).
find_package(Qt6 REQUIRED COMPONENTS Core)
add_executable(bare_core_application ${CMAKE_CURRENT_SOURCE_DIR}/bare_core_application.cpp)
target_link_libraries(bare_core_application PRIVATE Qt6::Core)
add_executable(headless_report_bench ${CMAKE_CURRENT_SOURCE_DIR}/headless_report_bench.cpp)
target_link_libraries(headless_report_bench PRIVATE benchmark::benchmark)
target_compile_definitions(headless_report_bench PRIVATE HELVARIN_EXECUTABLE="$<TARGET_FILE:helvarin>"
                           BARE_PROGRAM="$<TARGET_FILE:bare_core_application>")
add_dependencies(headless_report_bench helvarin bare_core_application)
