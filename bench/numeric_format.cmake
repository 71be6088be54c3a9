# benchmarks of game/framework's numeric formats
add_executable(numeric_format_bench ${CMAKE_CURRENT_LIST_DIR}/numeric_format_bench.cpp)
target_link_libraries(numeric_format_bench PRIVATE fg_warnings fg::game_framework bench_comparisons
                                                   fmt::fmt)
