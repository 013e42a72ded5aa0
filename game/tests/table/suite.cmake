# The program played at the table: the platform layer, the application
# object and the game run as the program's entry runs them, driven through
# SDL's event queue in a 1280 x 800 window. Under xvfb-run (scripts/test.sh)
# the OpenGL back end draws and screenshots are kept beside the test
# program; under SDL's dummy driver the no-op renderer runs the same games.
# One CTest entry per test, labelled "table"; the video driver comes from the
# caller's environment.
add_dependencies(${suite_target} rom_data ui_art_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests/images
                           ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2 game_pointer_support)
set(suite_own_tests TRUE)
foreach(table_test MenuPath PassAndPlay EndingTurnsAgainstTheComputer EndingTurnsAgainstTheComputerReplayedOnTap)
  add_test(NAME ${suite_target}_${table_test} COMMAND ${suite_target} --gtest_filter=Table.${table_test}
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${suite_target}_${table_test} PROPERTIES
    LABELS table
    TIMEOUT 600
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null;S3E_QUIET=1;XDG_CACHE_HOME=${CMAKE_CURRENT_BINARY_DIR}/table/cache")
endforeach()
