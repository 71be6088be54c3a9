# Common settings of every target of the project.

# The level replays and their state hashes are exact float computations, the same on x86-64 and
# on the phones' aarch64 only while no compiler fuses a multiply and an add (GCC for aarch64 does
# by default) or reorders arithmetic as fast-math would.
add_compile_options(-ffp-contract=off -fno-fast-math)

add_library(fg_warnings INTERFACE)
target_compile_options(fg_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                             -Wold-style-cast -Wcast-align -Woverloaded-virtual)
# GCC 12 reports impossible overlaps and overflows inside std::string and std::vector when it
# inlines them at -O2 (its bugs 105329 and 105651); they say nothing about our code.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(fg_warnings INTERFACE -Wno-restrict -Wno-stringop-overflow)
endif()

if(FG_SANITIZE)
  add_compile_options(-fsanitize=${FG_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${FG_SANITIZE})
  # Clang 14 cannot emit the function-type checks for inline functions in comdat sections.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND FG_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize=function)
  endif()
endif()

include(FlockguardLayering)

# fg_library(TARGET ALIAS SOURCES ... PUBLIC_DEPS ... PRIVATE_DEPS ...) makes a static library of
# its folder. Types register themselves from static initialisers, so users link the whole archive
# through ALIAS; modules depend on each other only through those aliases. Everything includes
# from the repository root, so FlockguardLayering.cmake keeps the layering, not include paths.
function(fg_library target alias)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE fg_warnings ${ARG_PRIVATE_DEPS})
  # The libraries carry the fuzzer's coverage; only the harnesses link its main (fuzz/).
  if(FG_FUZZING)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  string(REPLACE "::" "_" whole ${alias})
  add_library(${whole} INTERFACE)
  target_link_libraries(${whole} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
  add_library(${alias} ALIAS ${whole})
  fg_check_includes(${target} ${alias} SOURCES ${ARG_SOURCES}
                    DEPS ${ARG_PUBLIC_DEPS} ${ARG_PRIVATE_DEPS})
endfunction()

# Mesa's software rasteriser keeps memory for its compiled shaders until exit; the leak checker
# would count that against every test that draws.
set(FG_GL_TEST_ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")

# fg_test(NAME [GL] SOURCES ... DEPS ... [ENVIRONMENT VAR=value ...]) makes a GoogleTest executable
# registered with CTest; its tests run with the given environment. GL marks tests that draw
# through a GL context: they carry the label "gl" (`ctest -LE gl` leaves them out where no GL
# runs, as under qemu).
function(fg_test name)
  cmake_parse_arguments(ARG "GL" "" "SOURCES;DEPS;ENVIRONMENT" ${ARGN})
  set(labels "")
  if(ARG_GL)
    list(APPEND ARG_ENVIRONMENT ${FG_GL_TEST_ENVIRONMENT})
    set(labels gl)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE fg_warnings ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  # Listed when ctest runs, not after each link: a build that runs no tests runs no binaries.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300 ENVIRONMENT "${ARG_ENVIRONMENT}" LABELS "${labels}")
endfunction()
