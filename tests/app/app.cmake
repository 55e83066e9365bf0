# The entry point: the helvarin program run as a script would run it (options,
# presets, locale, reports, the error-window options), the options and the
# reports' JSON text on their own, and the two windows joined as the program
# joins them.
find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(app_tests
  ${CMAKE_CURRENT_LIST_DIR}/app_alignment_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_program_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_report_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_windows_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_fit_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_face_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/app_setup_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/setup_menu_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flaky_display_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/face_library_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keyboard_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/contrast_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp
)
target_link_libraries(app_tests PRIVATE helvarin_app Qt6::Test GTest::gtest)
# The windows' designed controls as the browser's page gets them, for the
# program without a face (program_face_test.cpp).
add_dependencies(app_tests helvarin_forms_json)
target_compile_definitions(app_tests PRIVATE HELVARIN_EXECUTABLE="$<TARGET_FILE:helvarin>"
                           HELVARIN_FORMS_JSON="${HELVARIN_FORMS_JSON}"
                           HELVARIN_MAGNETIC_DIR="${PROJECT_SOURCE_DIR}/core/data/magnetic"
                           HELVARIN_STORED_REPORTS="${CMAKE_CURRENT_LIST_DIR}/reports")
add_dependencies(app_tests helvarin)
gtest_discover_tests(app_tests DISCOVERY_MODE PRE_TEST
                     DISCOVERY_TIMEOUT ${HELVARIN_TEST_DISCOVERY_TIMEOUT}
                     PROPERTIES TIMEOUT ${HELVARIN_TEST_TIMEOUT})
# The reports of a table of presets and options, byte for byte as stored.
add_test(NAME stored_reports COMMAND ${CMAKE_CURRENT_LIST_DIR}/reports/check $<TARGET_FILE:helvarin>)
set_tests_properties(stored_reports PROPERTIES TIMEOUT ${HELVARIN_TEST_TIMEOUT})
