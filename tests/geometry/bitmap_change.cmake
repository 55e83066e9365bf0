# The picture dissolve of the unit Bitmapchange.
add_executable(bitmap_change_tests ${CMAKE_CURRENT_LIST_DIR}/bitmap_change_test.cpp
                                   ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
target_link_libraries(bitmap_change_tests PRIVATE helvarin_geometry GTest::gtest)
gtest_discover_tests(bitmap_change_tests
                     DISCOVERY_TIMEOUT ${HELVARIN_TEST_DISCOVERY_TIMEOUT}
                     PROPERTIES TIMEOUT ${HELVARIN_TEST_TIMEOUT})
