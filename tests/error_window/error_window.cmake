# The error window: canvas, arc plot, axis fits, the window's inputs and the
# headless entry points, acting on the window offscreen.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(error_window_tests
  ${CMAKE_CURRENT_LIST_DIR}/canvas_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_pixels_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/axis_fit_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/error_window_inputs_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp
)
# The fixture opens the error window from a main window, as the program does.
target_link_libraries(error_window_tests PRIVATE helvarin_error_window helvarin_main_window Qt6::Test GTest::gtest)
gtest_discover_tests(error_window_tests DISCOVERY_MODE PRE_TEST
                     DISCOVERY_TIMEOUT ${HELVARIN_TEST_DISCOVERY_TIMEOUT}
                     PROPERTIES TIMEOUT ${HELVARIN_TEST_TIMEOUT})
