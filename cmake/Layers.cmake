# One static library per layer, made of every .cpp/.c file in the named
# source folders (globbed, so adding a file needs no CMake change).
#
#   vurn_add_layer(NAME engine
#                  DIRS text data app            # folders below this one
#                  PUBLIC_INCLUDES text data app # include roots for users
#                  PRIVATE_INCLUDES ...
#                  DEPS platform PkgConfig::YAML ...
#                  COMPILE_ALONE render/Odd.cpp) # kept out of the batches
#
# A layer's sources compile in batches, as the test programs' do (see
# cmake/Unity.cmake for what a batched source must do). COMPILE_ALONE names,
# relative to the layer's folder, the sources that cannot share a unit with
# others: each is compiled alone. A layer marked UNBATCHED compiles every
# source alone (one whose sources still share many file-local names).
set(VURN_LAYER_BATCH_SIZE 16 CACHE STRING
    "Sources of a layer's library compiled together as one unit")

function(vurn_add_layer)
  cmake_parse_arguments(L "UNBATCHED" "NAME" "DIRS;PUBLIC_INCLUDES;PRIVATE_INCLUDES;DEPS;PRIVATE_DEPS;COMPILE_ALONE" ${ARGN})
  set(sources)
  foreach(dir ${L_DIRS})
    file(GLOB dir_sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.c)
    list(APPEND sources ${dir_sources})
  endforeach()
  if(sources)
    add_library(${L_NAME} STATIC ${sources})
    set(scope PUBLIC)
    foreach(inc ${L_PRIVATE_INCLUDES})
      target_include_directories(${L_NAME} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${inc})
    endforeach()
    target_link_libraries(${L_NAME} PRIVATE ${L_PRIVATE_DEPS})
    set(batched ${sources})
    foreach(alone ${L_COMPILE_ALONE})
      if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${alone})
        message(FATAL_ERROR "${L_NAME}: COMPILE_ALONE names ${alone}, which is not a source of the layer")
      endif()
      list(REMOVE_ITEM batched ${CMAKE_CURRENT_SOURCE_DIR}/${alone})
    endforeach()
    if(NOT L_UNBATCHED)
      # Twice the test programs' batches: a layer has hundreds of sources,
      # each parsing most of the layers below it.
      if(VURN_UNITY_BATCH_SIZE GREATER 1)
        set(VURN_UNITY_BATCH_SIZE ${VURN_LAYER_BATCH_SIZE})
      endif()
      vurn_unity_batches(${L_NAME} ${batched})
    endif()
  else()
    # A layer with no sources yet still offers its include roots and deps.
    add_library(${L_NAME} INTERFACE)
    set(scope INTERFACE)
  endif()
  foreach(inc ${L_PUBLIC_INCLUDES})
    target_include_directories(${L_NAME} ${scope} ${CMAKE_CURRENT_SOURCE_DIR}/${inc})
  endforeach()
  target_link_libraries(${L_NAME} ${scope} ${L_DEPS})
endfunction()

# A test program carries no debug information (nothing reads it; configure
# a Debug build to step through a test), unless the sanitizers, whose
# reports name source lines, are on. Its own sources are optimised less
# (-O1): the work a test does runs in the layers' libraries, which keep -O2,
# while GCC's -O2 passes over the many small functions that GoogleTest's
# macros generate are a fifth of a test source's compile time.
function(vurn_lean_test_program target)
  if(NOT VURN_SANITIZE AND NOT VURN_BUILD_FUZZ AND CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release)$")
    target_compile_options(${target} PRIVATE -g0 -O1)
    target_link_options(${target} PRIVATE -Wl,--strip-debug)
  endif()
endfunction()

# One GoogleTest program per sub-folder of a layer's tests/ folder
# (tests/<suite>/*.cpp -> <layer>_<suite>_tests), labelled by layer.
# tests/data holds fixtures; TEST_DATA_DIR points at it.
# A suite folder may hold a suite.cmake that adds libraries or settings
# to the target named by ${suite_target}.
function(vurn_add_test_suites)
  cmake_parse_arguments(T "" "LAYER" "LIBS;PRIVATE_INCLUDES;DEFINITIONS" ${ARGN})
  if(NOT VURN_BUILD_TESTS)
    return()
  endif()
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(suite ${entries})
    if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${suite} OR suite STREQUAL "data")
      continue()
    endif()
    file(GLOB suite_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${suite}/*.cpp)
    if(NOT suite_sources)
      continue()
    endif()
    set(suite_target ${T_LAYER}_${suite}_tests)
    add_executable(${suite_target} ${suite_sources})
    target_link_libraries(${suite_target} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest GTest::gtest_main Threads::Threads)
    foreach(inc ${T_PRIVATE_INCLUDES})
      target_include_directories(${suite_target} PRIVATE ${inc})
    endforeach()
    target_compile_definitions(${suite_target} PRIVATE
      TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
      TEST_BINARY_DIR="${CMAKE_CURRENT_BINARY_DIR}" ${T_DEFINITIONS})
    # A suite.cmake that registers its own CTest entries (for example one
    # per gtest filter, to run in parallel) sets suite_own_tests.
    set(suite_own_tests FALSE)
    # A suite.cmake lists here the file names of its sources that must be
    # compiled alone rather than in a batch (see cmake/Unity.cmake).
    set(suite_compile_alone)
    set(suite_test_environment "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null;S3E_QUIET=1")
    # A suite.cmake of a long suite sets its rough run time in seconds: CTest
    # starts the costliest tests first when it has no timings of an earlier
    # run (a fresh clone), so that a long test does not start last and hold
    # up the end of a parallel run.
    set(suite_cost)
    # Set by vurn_online_suite (cmake/OnlineTests.cmake).
    set(suite_online FALSE)
    set(suite_online_own_server FALSE)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${suite}/suite.cmake)
      include(${CMAKE_CURRENT_SOURCE_DIR}/${suite}/suite.cmake)
    endif()
    set(batched ${suite_sources})
    foreach(alone ${suite_compile_alone})
      list(REMOVE_ITEM batched ${CMAKE_CURRENT_SOURCE_DIR}/${suite}/${alone})
    endforeach()
    vurn_unity_batches(${suite_target} ${batched})
    vurn_relocate_path_definitions(${suite_target})
    vurn_lean_test_program(${suite_target})
    if(suite_own_tests)
      continue()
    endif()
    add_test(NAME ${suite_target} COMMAND ${suite_target}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${suite_target} PROPERTIES
      LABELS ${T_LAYER}
      TIMEOUT 600
      ENVIRONMENT "${suite_test_environment}")
    if(suite_cost)
      set_tests_properties(${suite_target} PROPERTIES COST ${suite_cost})
    endif()
    if(suite_online AND suite_online_own_server)
      set_property(TEST ${suite_target} APPEND PROPERTY LABELS online)
    elseif(suite_online)
      vurn_online_test(${suite_target})
    endif()
  endforeach()
endfunction()
