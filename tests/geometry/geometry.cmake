# The geometry core: primitives, angle texts, the three solvers and the
# field sheet's angles.
add_executable(geometry_tests
  ${CMAKE_CURRENT_LIST_DIR}/vector_primitives_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/angle_text_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/os_finding_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plane_corner_vector_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/os_finding_real_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/field_geometry_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/solar_position_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp
)
target_link_libraries(geometry_tests PRIVATE helvarin_geometry GTest::gtest)
gtest_discover_tests(geometry_tests
                     DISCOVERY_TIMEOUT ${HELVARIN_TEST_DISCOVERY_TIMEOUT}
                     PROPERTIES TIMEOUT ${HELVARIN_TEST_TIMEOUT})
