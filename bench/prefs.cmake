add_executable(prefs_bench ${CMAKE_CURRENT_LIST_DIR}/prefs_bench.cpp)
target_link_libraries(prefs_bench PRIVATE fg_warnings fg::platform SQLite::SQLite3 bench_comparisons)
