# benchmarks of engine/physics
add_executable(physics_bench ${CMAKE_CURRENT_LIST_DIR}/physics_bench.cpp)
target_link_libraries(physics_bench PRIVATE fg_warnings fg::physics bench_comparisons)
