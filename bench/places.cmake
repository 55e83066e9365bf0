# Timings of the site by a town's name: reading the shipped gazetteer, and one
# search as a typed name makes it.
if(HELVARIN_PLACES_FILE)
  add_executable(places_bench ${CMAKE_CURRENT_LIST_DIR}/places_bench.cpp)
  target_link_libraries(places_bench PRIVATE helvarin_core benchmark::benchmark_main)
  add_dependencies(places_bench helvarin_places)
  target_compile_definitions(places_bench PRIVATE HELVARIN_PLACES_FILE="${HELVARIN_PLACES_FILE}")
endif()
