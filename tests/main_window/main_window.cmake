# The main window, worked as a person works it on the offscreen platform.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(main_window_tests
  ${CMAKE_CURRENT_LIST_DIR}/main_window_fixture.h
  ${CMAKE_CURRENT_LIST_DIR}/start_up_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/satellite_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/site_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/command_line_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/robustness_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/catalogue_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/picture_mail_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp
)
# The test builds the expected link from the same address the program uses.
target_compile_definitions(main_window_tests PRIVATE HELVARIN_AUTHOR_ADDRESS="${HELVARIN_AUTHOR_ADDRESS}")
target_link_libraries(main_window_tests PRIVATE helvarin_main_window Qt6::Test GTest::gtest)
gtest_discover_tests(main_window_tests DISCOVERY_MODE PRE_TEST
                     DISCOVERY_TIMEOUT ${HELVARIN_TEST_DISCOVERY_TIMEOUT}
                     PROPERTIES TIMEOUT ${HELVARIN_TEST_TIMEOUT})
