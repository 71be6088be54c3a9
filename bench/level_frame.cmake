# the busiest level played by its replay, every frame drawn offscreen, beside straight GL drawing
add_executable(level_frame_bench ${CMAKE_CURRENT_LIST_DIR}/level_frame_bench.cpp)
target_link_libraries(level_frame_bench PRIVATE fg_warnings fg::runner bench_comparisons)
target_compile_definitions(level_frame_bench PRIVATE
  FG_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content"
  FG_REPLAY_DIR="${PROJECT_SOURCE_DIR}/tests/levels/replays")
