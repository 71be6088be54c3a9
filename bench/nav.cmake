# benchmarks of engine/nav; the peer calls Recast/Detour directly through engine/nav's fg_recast
add_executable(nav_bench ${CMAKE_CURRENT_LIST_DIR}/nav_bench.cpp)
target_link_libraries(nav_bench PRIVATE fg_warnings fg::nav fg_recast bench_comparisons)
