# Fails when a compile line names the source or build folder other than by
# an -I/-include option or the file compiled, which ccache rewrites relative
# to its base directory. Any other absolute path (typically a definition such
# as NAME="/.../data") enters the cache key, so a clone in another folder
# could not reuse that object: such definitions belong in
# vurn_relocate_path_definitions (cmake/BuildCache.cmake).
#
#   cmake -DCOMMANDS=<compile_commands.json> -DSOURCE_DIR=<dir> [-DBUILD_DIR=<dir>]
#         -P RelocatableCompiles.cmake
set(ROOTS ${SOURCE_DIR} ${BUILD_DIR})
if(NOT ROOTS)
  message(FATAL_ERROR "SOURCE_DIR names the checkout")
endif()
if(NOT EXISTS "${COMMANDS}")
  message(FATAL_ERROR "no compile commands at '${COMMANDS}'")
endif()
# CMake writes one "command" line per compile.
file(STRINGS "${COMMANDS}" commands REGEX "\"command\": ")
list(LENGTH commands count)
set(found 0)
foreach(command IN LISTS commands)
  # The generated sources that hold the paths are compiled without the
  # cache, on purpose.
  if(command MATCHES "_paths\\.c\",?$")
    continue()
  endif()
  string(REGEX REPLACE "^ *\"command\": \"" "" command "${command}")
  # JSON and shell quoting go: no path of ours holds a quote or a space.
  string(REPLACE "\\" "" command "${command}")
  string(REPLACE "\"" "" command "${command}")
  string(REGEX REPLACE ",$" "" command "${command}")
  separate_arguments(words UNIX_COMMAND "${command}")
  set(object "")
  set(offending)
  set(skip_next FALSE)
  set(option_before "")
  foreach(word IN LISTS words)
    if(skip_next)
      if(option_before STREQUAL "-o")
        set(object "${word}")
      endif()
      set(skip_next FALSE)
      continue()
    endif()
    if(word MATCHES "^-(include|isystem|I|o|MF|MT|c)$")
      set(skip_next TRUE)
      set(option_before "${word}")
      continue()
    endif()
    if(word MATCHES "^-(I|isystem)")
      continue()
    endif()
    foreach(root IN LISTS ROOTS)
      string(FIND "${word}" "${root}" at)
      if(NOT at EQUAL -1)
        list(APPEND offending "${word}")
        math(EXPR found "${found} + 1")
        break()
      endif()
    endforeach()
  endforeach()
  foreach(word IN LISTS offending)
    message("${object}: '${word}' names the checkout's folder")
  endforeach()
endforeach()
if(found GREATER 0)
  message(FATAL_ERROR "${found} compile arguments name the checkout's folders; the compiler cache cannot reuse those objects in another clone")
endif()
message(STATUS "${count} compile commands, none names the checkout's folders")
