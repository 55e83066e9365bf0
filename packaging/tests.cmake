# The installed desktop entry and metainfo, checked by the validators the
# desktops and software centres use (included from tests/CMakeLists.txt).
add_test(NAME packaging_validate
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/validate-install ${PROJECT_BINARY_DIR})
set_tests_properties(packaging_validate PROPERTIES TIMEOUT 120)
