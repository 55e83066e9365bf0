# The picture dissolve of the unit Bitmapchange.
add_executable(bitmap_change_tests ${CMAKE_CURRENT_LIST_DIR}/bitmap_change_test.cpp)
target_link_libraries(bitmap_change_tests PRIVATE helvarin_geometry GTest::gtest_main)
gtest_discover_tests(bitmap_change_tests)
