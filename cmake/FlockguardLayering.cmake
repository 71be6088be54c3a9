# The build keeps the layering of the fg libraries (the engine/ and game/ folders).
#
# Includes, checked at build time by CheckLibraryIncludes.cmake: a library's files (its SOURCES
# and the .h headers of its folder) include an "engine/..." or "game/..." header only from the
# library's own folder or from the folder of an fg library it names itself in PUBLIC_DEPS or
# PRIVATE_DEPS, and that header exists. What a declared library passes on does not count: a
# library declares what it uses, so a lower library can drop a dependency without breaking a
# higher one that leant on it unannounced. A quoted include relative to the including file's
# folder is refused too, as it would slip past the rule. Each library is checked before its
# sources compile and again whenever one of its files changes; a header added to a folder
# re-runs the configuration through the folder's glob.
#
# Executables (apps/, tests/, bench/, fuzz/) stay unchecked, and so do the includes of the fg
# libraries that apps/ keeps for its tools; those libraries still count in the dependency graph.
include_guard(GLOBAL)

set(FG_INCLUDE_CHECK_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/CheckLibraryIncludes.cmake")

# fg_check_includes(TARGET ALIAS SOURCES ... DEPS ...) records the library of the current folder
# and, in engine/ and game/, makes its build run the include check.
function(fg_check_includes target alias)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set_target_properties(${target} PROPERTIES FG_ALIAS ${alias} FG_FOLDER "${folder}"
                                              FG_DEPS "${ARG_DEPS}")
  set_property(GLOBAL APPEND PROPERTY FG_LIBRARIES ${target})
  if(NOT folder MATCHES "^(engine|game)/")
    return()
  endif()

  set(files "")
  foreach(source IN LISTS ARG_SOURCES)
    get_filename_component(source "${source}" ABSOLUTE)
    list(APPEND files "${source}")
  endforeach()
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  list(APPEND files ${headers})
  list(REMOVE_DUPLICATES files)
  set_target_properties(${target} PROPERTIES FG_CHECKED_FILES "${files}")
  set_property(GLOBAL APPEND PROPERTY FG_CHECKED_LIBRARIES ${target})

  set(data "${CMAKE_BINARY_DIR}/layering/${target}.cmake")
  set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}.includes_checked")
  add_custom_command(
    OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -D "FG_LIBRARY_DATA=${data}" -D "FG_STAMP=${stamp}"
            -P "${FG_INCLUDE_CHECK_SCRIPT}"
    DEPENDS ${files} "${data}" "${FG_INCLUDE_CHECK_SCRIPT}"
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  # A generated source of the library: its objects wait for the check.
  target_sources(${target} PRIVATE "${stamp}")
endfunction()

# Writes each library's data for its include check once every library is known; a file is
# rewritten only when it changes, so a reconfiguration re-checks nothing that stayed the same.
function(fg_check_layering)
  get_property(targets GLOBAL PROPERTY FG_LIBRARIES)
  set(aliases "")
  set(folders "")
  foreach(target IN LISTS targets)
    get_target_property(alias ${target} FG_ALIAS)
    get_target_property(folder ${target} FG_FOLDER)
    list(APPEND aliases ${alias})
    list(APPEND folders "${folder}")
  endforeach()

  foreach(target IN LISTS targets)
    get_target_property(deps ${target} FG_DEPS)
    set(declared "")
    foreach(dep IN LISTS deps)
      if(dep IN_LIST aliases AND NOT dep IN_LIST declared)
        list(APPEND declared ${dep})
      endif()
    endforeach()
    set(declared_by_${target} ${declared})
  endforeach()

  get_property(checked GLOBAL PROPERTY FG_CHECKED_LIBRARIES)
  foreach(target IN LISTS checked)
    get_target_property(folder ${target} FG_FOLDER)
    get_target_property(files ${target} FG_CHECKED_FILES)
    set(data "${CMAKE_BINARY_DIR}/layering/${target}.cmake")
    file(WRITE "${data}.new"
         "set(FG_TARGET [==[${target}]==])\n"
         "set(FG_FOLDER [==[${folder}]==])\n"
         "set(FG_ROOT [==[${PROJECT_SOURCE_DIR}]==])\n"
         "set(FG_DECLARED [==[${declared_by_${target}}]==])\n"
         "set(FG_FILES [==[${files}]==])\n"
         "set(FG_LIBRARY_FOLDERS [==[${folders}]==])\n"
         "set(FG_LIBRARY_ALIASES [==[${aliases}]==])\n")
    file(COPY_FILE "${data}.new" "${data}" ONLY_IF_DIFFERENT)
    file(REMOVE "${data}.new")
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL fg_check_layering)
