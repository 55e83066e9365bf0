# The embedded pictures. The suite reaches helvarin_resources only through a static library in
# between, as the windows' libraries do, so it also proves that the resources survive that link.
find_package(Qt6 REQUIRED COMPONENTS Gui)

add_library(resources_relay STATIC
  ${CMAKE_CURRENT_LIST_DIR}/resources_relay.h
  ${CMAKE_CURRENT_LIST_DIR}/resources_relay.cpp
)
target_link_libraries(resources_relay PUBLIC helvarin_resources Qt6::Gui)

add_executable(resources_tests ${CMAKE_CURRENT_LIST_DIR}/resources_test.cpp)
target_link_libraries(resources_tests PRIVATE resources_relay Qt6::Gui GTest::gtest_main)
gtest_discover_tests(resources_tests
                     DISCOVERY_TIMEOUT ${HELVARIN_TEST_DISCOVERY_TIMEOUT}
                     PROPERTIES TIMEOUT ${HELVARIN_TEST_TIMEOUT})
