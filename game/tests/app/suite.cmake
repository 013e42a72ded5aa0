# The application object over temporary drives, the platform's kernel and
# OpenAL Soft's silent output (for the music), on the Noop renderer; the
# web-view service over the platform tests' recording back end.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/tests/kernel_support
                           ${PROJECT_SOURCE_DIR}/engine/tests/drives ${PROJECT_SOURCE_DIR}/platform/source/generic
                           ${PROJECT_SOURCE_DIR}/platform/tests)
target_link_libraries(${suite_target} PRIVATE soundsynth)
# The start-up test of the splash reads the splash picture the build draws.
add_dependencies(${suite_target} ui_art_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
