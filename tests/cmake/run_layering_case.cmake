# cmake -D FIXTURE=... -D WORK=... -D MODULES=... -D GENERATOR=... -D CXX=... -D EXPECT=...
#       -D MESSAGE=... -D BASE_DEPS=... -D MID_DEPS=... -D TOP_DEPS=... -D PLAY_DEPS=...
#       -D TOP_SOURCES=... [-D APPEND_TO=... -D LINE=...] -P run_layering_case.cmake
#
# Runs one case of the layering fixture in a fresh copy under WORK.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(COPY "${FIXTURE}/" DESTINATION "${WORK}/source")

function(step name)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE output ERROR_VARIABLE output)
  message(STATUS "${name}: ${rc}\n${output}")
  set(rc "${rc}" PARENT_SCOPE)
  set(output "${output}" PARENT_SCOPE)
endfunction()

# The outcome of the last step must be the expected one.
function(expect outcome)
  if(outcome STREQUAL "success" AND NOT rc EQUAL 0)
    message(FATAL_ERROR "expected it to succeed, it failed")
  elseif(outcome STREQUAL "failure")
    if(rc EQUAL 0)
      message(FATAL_ERROR "expected it to fail, it succeeded")
    endif()
    # CMake wraps the text of its errors.
    string(REGEX REPLACE "[ \n]+" " " output "${output}")
    string(FIND "${output}" "${MESSAGE}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the output lacks \"${MESSAGE}\"")
    endif()
  endif()
endfunction()

# An initial cache carries the lists, which a command line would split.
set(settings "${WORK}/settings.cmake")
file(WRITE "${settings}" "")
foreach(name IN ITEMS BASE_DEPS MID_DEPS TOP_DEPS PLAY_DEPS TOP_SOURCES)
  file(APPEND "${settings}" "set(${name} [==[${${name}}]==] CACHE STRING \"\")\n")
endforeach()

set(build "${WORK}/build")
step(configure "${CMAKE_COMMAND}" -S "${WORK}/source" -B "${build}" -G "${GENERATOR}"
     "-DCMAKE_CXX_COMPILER=${CXX}" "-DFG_MODULES=${MODULES}" -C "${settings}")
if(EXPECT STREQUAL "CONFIGURE_FAILS")
  expect(failure)
  return()
endif()
expect(success)

step(build "${CMAKE_COMMAND}" --build "${build}")
if(APPEND_TO)
  expect(success)
  file(APPEND "${WORK}/source/${APPEND_TO}" "${LINE}\n")
  step(rebuild "${CMAKE_COMMAND}" --build "${build}")
endif()
if(EXPECT STREQUAL "BUILDS")
  expect(success)
else()
  expect(failure)
endif()
