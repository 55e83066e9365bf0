# Timings of opening a setup file with many of the assistant's rounds, as the
# page opens it: reading, checking and every round assessed.
if(TARGET helvarin_forms_json)
  add_executable(setup_file_bench ${CMAKE_CURRENT_LIST_DIR}/setup_file_bench.cpp)
  target_link_libraries(setup_file_bench PRIVATE helvarin_core benchmark::benchmark)
  add_dependencies(setup_file_bench helvarin_forms_json)
  target_compile_definitions(setup_file_bench PRIVATE HELVARIN_FORMS_JSON="${HELVARIN_FORMS_JSON}"
                             HELVARIN_MAGNETIC_DIR="${PROJECT_SOURCE_DIR}/core/data/magnetic")
endif()
