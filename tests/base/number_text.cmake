# Number texts: formatting, reading and the decimal separator.
add_executable(number_text_tests ${CMAKE_CURRENT_LIST_DIR}/number_text_tests.cpp
                                 ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
target_link_libraries(number_text_tests PRIVATE helvarin_base GTest::gtest)
gtest_discover_tests(number_text_tests
                     DISCOVERY_TIMEOUT ${HELVARIN_TEST_DISCOVERY_TIMEOUT}
                     PROPERTIES TIMEOUT ${HELVARIN_TEST_TIMEOUT})
