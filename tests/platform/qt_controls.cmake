# The Qt-backed platform layer: the up-down control, the edit and combo-box
# events, message boxes, command line, locale separator and mail link, the
# whole-file writer and the display check.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(platform_qt_tests
  ${CMAKE_CURRENT_LIST_DIR}/qt_up_down_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_events_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/qt_services_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_output_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display_probe_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp
)
target_link_libraries(platform_qt_tests PRIVATE helvarin_platform Qt6::Test GTest::gtest GTest::gmock)
gtest_discover_tests(platform_qt_tests DISCOVERY_MODE PRE_TEST
                     DISCOVERY_TIMEOUT ${HELVARIN_TEST_DISCOVERY_TIMEOUT}
                     PROPERTIES TIMEOUT ${HELVARIN_TEST_TIMEOUT})
