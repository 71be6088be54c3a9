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
# Dependencies, checked at configure time by fg_check_layering: the fg libraries' declared
# dependencies form no cycle, and no engine library declares a game one.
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

# Sets OUT to a cycle among the declared dependencies of TARGETS, as "fg::a -> fg::b -> fg::a", or
# to an empty string when there is none; the caller holds each one's in fg_deps_of_<target>.
# Libraries that lead to no library left are dropped until none is; whatever remains holds a cycle.
function(fg_find_cycle targets out)
  set(remaining ${targets})
  set(removed TRUE)
  while(removed)
    set(removed FALSE)
    foreach(target IN LISTS remaining)
      set(leads_on FALSE)
      foreach(dep IN LISTS fg_deps_of_${target})
        if(dep IN_LIST remaining)
          set(leads_on TRUE)
          break()
        endif()
      endforeach()
      if(NOT leads_on)
        list(REMOVE_ITEM remaining ${target})
        set(removed TRUE)
      endif()
    endforeach()
  endwhile()

  set(cycle "")
  if(remaining)
    # Every library left depends on another one left, so a walk from any of them comes back.
    list(GET remaining 0 current)
    set(path "")
    while(NOT current IN_LIST path)
      list(APPEND path ${current})
      foreach(dep IN LISTS fg_deps_of_${current})
        if(dep IN_LIST remaining)
          set(current ${dep})
          break()
        endif()
      endforeach()
    endwhile()
    list(FIND path ${current} start)
    list(SUBLIST path ${start} -1 cycle)
    list(APPEND cycle ${current})
    set(names "")
    foreach(target IN LISTS cycle)
      get_target_property(alias ${target} FG_ALIAS)
      list(APPEND names ${alias})
    endforeach()
    list(JOIN names " -> " cycle)
  endif()
  set(${out} "${cycle}" PARENT_SCOPE)
endfunction()

# Checks the dependency graph once every library is known and writes each library's data for its
# include check; a file is rewritten only when it changes, so a reconfiguration re-checks nothing
# that stayed the same.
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
    get_target_property(folder ${target} FG_FOLDER)
    get_target_property(deps ${target} FG_DEPS)
    set(declared "")
    set(fg_deps_of_${target} "")
    foreach(dep IN LISTS deps)
      list(FIND aliases "${dep}" index)
      if(index EQUAL -1 OR dep IN_LIST declared)
        continue()
      endif()
      list(APPEND declared ${dep})
      list(GET targets ${index} dep_target)
      list(APPEND fg_deps_of_${target} ${dep_target})
      list(GET folders ${index} dep_folder)
      if(folder MATCHES "^engine/" AND dep_folder MATCHES "^game/")
        message(SEND_ERROR "${target} (${folder}) declares ${dep} (${dep_folder}), "
                           "but the engine never depends on the game")
      endif()
    endforeach()
    set(declared_by_${target} ${declared})
  endforeach()

  fg_find_cycle("${targets}" cycle)
  if(cycle)
    message(SEND_ERROR "the fg libraries' declared dependencies form a cycle: ${cycle}; "
                       "a library may depend only on libraries below it")
  endif()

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
