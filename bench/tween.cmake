# benchmarks of engine/tween
add_executable(tween_bench ${CMAKE_CURRENT_LIST_DIR}/tween_bench.cpp)
target_link_libraries(tween_bench PRIVATE fg_warnings fg::tween bench_comparisons)
