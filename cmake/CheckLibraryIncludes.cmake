# cmake -D FG_LIBRARY_DATA=<file> -D FG_STAMP=<file> -P CheckLibraryIncludes.cmake
#
# Checks the includes of one fg library's files against the libraries it declares; the data file
# is written by fg_check_layering at configure time. Every fault is listed, not only the first,
# so one build shows all that a change broke. The stamp is touched only when the library passes.

cmake_minimum_required(VERSION 3.25)

include("${FG_LIBRARY_DATA}")

set(rule "a library's files include headers only of its own folder and of the fg libraries named\
 in its own PUBLIC_DEPS or PRIVATE_DEPS (not those they pass on), by their path from the\
 repository root; see cmake/FlockguardLayering.cmake")
if(FG_DECLARED)
  list(JOIN FG_DECLARED ", " declared)
else()
  set(declared "none")
endif()

# Returns the fault of one include, or an empty string when it keeps the rule.
function(fg_include_fault path quoted includer_dir out)
  set(fault "")
  if(path MATCHES "^(engine|game)/")
    get_filename_component(folder "${path}" DIRECTORY)
    list(FIND FG_LIBRARY_FOLDERS "${folder}" index)
    if(index EQUAL -1)
      set(fault "includes ${path}, but no fg library lives in ${folder}")
    else()
      list(GET FG_LIBRARY_ALIASES ${index} owner)
      if(folder STREQUAL FG_FOLDER)
        set(owner ${FG_TARGET})
      elseif(NOT owner IN_LIST FG_DECLARED)
        set(fault "includes ${path}, but ${FG_TARGET} does not declare ${owner}")
        string(APPEND fault " (declared: ${declared})")
      endif()
      if(NOT fault AND NOT EXISTS "${FG_ROOT}/${path}")
        set(fault "includes ${path}, but ${owner} has no such header")
      endif()
    endif()
  elseif(quoted AND EXISTS "${includer_dir}/${path}")
    # The compiler looks next to the including file first, which would slip past the check.
    set(fault "includes ${path} by a path relative to its own folder")
  endif()
  set(${out} "${fault}" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(file IN LISTS FG_FILES)
  file(READ "${file}" text)
  # A newline in front lets the pattern anchor every include, the first line's too.
  string(PREPEND text "\n")
  file(RELATIVE_PATH shown "${FG_ROOT}" "${file}")
  get_filename_component(includer_dir "${file}" DIRECTORY)
  set(line 0)
  while(TRUE)
    string(REGEX MATCH "\n[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"\n]*)[>\"]" found "${text}")
    if(NOT found)
      break()
    endif()
    set(quoted FALSE)
    if(CMAKE_MATCH_1 STREQUAL "\"")
      set(quoted TRUE)
    endif()
    set(path "${CMAKE_MATCH_2}")
    string(FIND "${text}" "${found}" at)
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX REPLACE "[^\n]+" "" newlines "${before}")
    string(LENGTH "${newlines}" skipped)
    math(EXPR line "${line} + ${skipped} + 1")
    string(LENGTH "${found}" length)
    math(EXPR rest "${at} + ${length}")
    string(SUBSTRING "${text}" ${rest} -1 text)

    fg_include_fault("${path}" ${quoted} "${includer_dir}" fault)
    if(fault)
      list(APPEND faults "${shown}:${line}: ${fault}")
    endif()
  endwhile()
endforeach()

if(faults)
  foreach(fault IN LISTS faults)
    message(NOTICE "${fault}")
  endforeach()
  message(FATAL_ERROR "${FG_TARGET} breaks the layering: ${rule}.")
endif()
file(TOUCH "${FG_STAMP}")
