# the level session under load: a whole headless frame of a crowded level; the level's screen
# is the game's own, so the interface library is linked for its component types; allocations are
# counted
add_executable(session_bench ${CMAKE_CURRENT_LIST_DIR}/session_bench.cpp
                             ${CMAKE_CURRENT_LIST_DIR}/allocation_counter.cpp)
target_link_libraries(session_bench PRIVATE fg_warnings fg::game_session fg::game_units
                                            fg::game_popups fg::physics fg::platform
                                            bench_comparisons)
target_compile_definitions(session_bench PRIVATE FG_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
