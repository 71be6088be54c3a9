# cutting meshes: the indexed vertex search beside a plain scan
add_executable(slicer_bench ${CMAKE_CURRENT_LIST_DIR}/slicer_bench.cpp)
target_link_libraries(slicer_bench PRIVATE fg_warnings fg::game_slicing bench_comparisons)
