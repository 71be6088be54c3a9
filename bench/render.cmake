# benchmarks of engine/render and engine/ui: one offscreen frame at the reference resolution
add_executable(render_bench ${CMAKE_CURRENT_LIST_DIR}/render_bench.cpp)
target_link_libraries(render_bench PRIVATE fg_warnings fg::render fg::ui fg::assets bench_comparisons)
target_compile_definitions(render_bench PRIVATE FG_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
# the list of enabled renderers: its removals beside a scanning list, and its cost per renderer
add_executable(render_registry_bench ${CMAKE_CURRENT_LIST_DIR}/render_registry_bench.cpp)
target_link_libraries(render_registry_bench PRIVATE fg_warnings fg::render bench_comparisons)
