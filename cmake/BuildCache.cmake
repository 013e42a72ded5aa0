# What keeps a build cheap to repeat, in this folder or in a fresh clone
# elsewhere (CI builds a fresh clone every time):
# - ccache keyed by paths relative to the source tree: base directory set to
#   the tree and the working directory left out of the key (an object
#   reused from another folder names that folder in its debug information,
#   which only a debugger reads); the fuzz build's sanitizer ignore list
#   keyed by its content;
# - lld where installed: the many test programs link several times faster.
include(CheckLinkerFlag)

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(vurn_launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1)
  # The sanitizers' ignore list is named by an absolute path on every
  # compile line, which ccache would hash as it stands: the option is left
  # out of the key and the list's content goes in instead.
  if(VURN_SANITIZER_IGNORELIST)
    list(APPEND vurn_launcher CCACHE_EXTRAFILES=${VURN_SANITIZER_IGNORELIST}
         "CCACHE_IGNOREOPTIONS=-fsanitize-ignorelist=*")
  endif()
  list(APPEND vurn_launcher ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${vurn_launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${vurn_launcher})
endif()

check_linker_flag(CXX -fuse-ld=lld VURN_HAVE_LLD)
if(VURN_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Compile definitions that hold an absolute path of this checkout
# (NAME="/...") would put that path into every compile line of the target,
# so no source of it could be reused by a clone in another folder. They
# become constants of one generated source per target, declared to every
# source of the target by a forced include: NAME stays usable wherever a
# `const char*` is (std::string(NAME), std::filesystem::path(NAME), ...),
# though no longer in literal concatenation.
function(vurn_relocate_path_definitions target)
  get_target_property(definitions ${target} COMPILE_DEFINITIONS)
  if(NOT definitions)
    return()
  endif()
  set(kept)
  set(declarations)
  set(values)
  foreach(definition ${definitions})
    if(definition MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=\"(/[^\"]*)\"$")
      set(constant vurn_path_${CMAKE_MATCH_1})
      list(APPEND kept "${CMAKE_MATCH_1}=${constant}")
      string(APPEND declarations "extern const char* const ${constant};\n")
      string(APPEND values "const char* const ${constant} = \"${CMAKE_MATCH_2}\";\n")
    else()
      list(APPEND kept "${definition}")
    endif()
  endforeach()
  if(NOT declarations)
    return()
  endif()
  set(header ${CMAKE_CURRENT_BINARY_DIR}/${target}_paths.h)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_paths.cpp)
  file(CONFIGURE OUTPUT ${header} CONTENT "#pragma once\n${declarations}" @ONLY)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${target}_paths.h\"\n${values}" @ONLY)
  set_property(TARGET ${target} PROPERTY COMPILE_DEFINITIONS "${kept}")
  target_sources(${target} PRIVATE ${source})
  target_compile_options(${target} PRIVATE "SHELL:-include ${header}")
endfunction()
