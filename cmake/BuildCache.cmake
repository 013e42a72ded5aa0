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
# The settings reach ccache through env(1) rather than `cmake -E env`: the
# launcher runs once per compile, and starting CMake costs several times
# what env does (a tenth of a second of CPU per compile on a busy machine).
find_program(VURN_ENV_PROGRAM env)
if(NOT VURN_ENV_PROGRAM)
  set(VURN_ENV_PROGRAM ${CMAKE_COMMAND} -E env)
endif()
if(CCACHE_PROGRAM)
  set(vurn_launcher ${VURN_ENV_PROGRAM} CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1)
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

# Compile definitions that hold an absolute path of this checkout or its
# build folder (NAME="/..." or NAME="$<TARGET_FILE:...>") would put that path
# into every compile line of the target, so no source of it could be reused
# by a clone in another folder. They become constants of one generated C
# source per target, declared to every source of the target by a forced
# include: NAME stays usable wherever a `const char*` is (std::string(NAME),
# std::filesystem::path(NAME), ...), though no longer in literal
# concatenation. That source names the clone's folder, so the compiler cache
# could never reuse it: it is compiled directly (the target's C launcher is
# cleared; no other source of ours is C), a few milliseconds instead of a
# cache miss.
function(vurn_relocate_path_definitions target)
  get_target_property(definitions ${target} COMPILE_DEFINITIONS)
  if(NOT definitions)
    return()
  endif()
  # Named after the target too: a test program and a library it links may
  # both hold a path of the same name.
  string(MAKE_C_IDENTIFIER ${target} prefix)
  set(kept)
  set(declarations)
  set(values)
  foreach(definition ${definitions})
    if(definition MATCHES "^([A-Za-z_][A-Za-z0-9_]*)=\"((/|\\$<)[^\"]*)\"$")
      set(constant vurn_path_${prefix}_${CMAKE_MATCH_1})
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
  get_target_property(c_sources ${target} SOURCES)
  list(FILTER c_sources INCLUDE REGEX "\\.c$")
  if(c_sources)
    message(FATAL_ERROR "${target}: its C sources would lose the compiler cache (${c_sources})")
  endif()
  set(header ${CMAKE_CURRENT_BINARY_DIR}/${target}_paths.h)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${target}_paths.c)
  file(CONFIGURE OUTPUT ${header} CONTENT
       "#pragma once\n#ifdef __cplusplus\nextern \"C\" {\n#endif\n${declarations}#ifdef __cplusplus\n}\n#endif\n" @ONLY)
  # Generated rather than configured: a value may name a target's file.
  file(GENERATE OUTPUT ${source} CONTENT "#include \"${target}_paths.h\"\n${values}")
  set_property(TARGET ${target} PROPERTY COMPILE_DEFINITIONS "${kept}")
  set_property(TARGET ${target} PROPERTY C_COMPILER_LAUNCHER "")
  target_sources(${target} PRIVATE ${source})
  target_compile_options(${target} PRIVATE "SHELL:-include ${header}")
endfunction()
