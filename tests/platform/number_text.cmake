# Number texts: formatting, reading and the decimal separator.
add_executable(number_text_tests ${CMAKE_CURRENT_LIST_DIR}/number_text_tests.cpp)
target_link_libraries(number_text_tests PRIVATE helvarin_platform_core GTest::gtest_main)
gtest_discover_tests(number_text_tests)
