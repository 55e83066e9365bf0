# Timings of the program without a face, as the browser's page drives it: one
# step of a satellite and the whole state the page reads after it.
if(TARGET helvarin_forms_json)
  add_executable(program_bench ${CMAKE_CURRENT_LIST_DIR}/program_bench.cpp)
  target_link_libraries(program_bench PRIVATE helvarin_core benchmark::benchmark)
  add_dependencies(program_bench helvarin_forms_json)
  target_compile_definitions(program_bench PRIVATE HELVARIN_FORMS_JSON="${HELVARIN_FORMS_JSON}"
                             HELVARIN_MAGNETIC_DIR="${PROJECT_SOURCE_DIR}/core/data/magnetic")
endif()
