find_package(Boost 1.74 REQUIRED CONFIG)
add_executable(event_bus_bench ${CMAKE_CURRENT_LIST_DIR}/event_bus_bench.cpp)
target_link_libraries(event_bus_bench PRIVATE fg_warnings fg::game_framework Boost::headers
                                              bench_comparisons)
# signals2's slot groups trip GCC's uninitialised-value analysis inside its own headers.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/event_bus_bench.cpp
                              PROPERTIES COMPILE_OPTIONS -Wno-maybe-uninitialized)
endif()
