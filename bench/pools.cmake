# blasts and coins taken from pools beside made and destroyed each time
add_executable(pools_bench ${CMAKE_CURRENT_LIST_DIR}/pools_bench.cpp)
target_link_libraries(pools_bench PRIVATE fg_warnings fg::game_pools fg::assets fg::render
                                          bench_comparisons)
