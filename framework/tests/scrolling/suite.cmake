# The scrolling widgets run on the widget fixture (a game with a pixel-exact
# screen and the Noop renderer); the pixel test draws on OpenGL and saves
# its frame as PNG.
add_dependencies(${suite_target} rom_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                                                   ${CMAKE_CURRENT_LIST_DIR}/../components
                                                   ${CMAKE_CURRENT_LIST_DIR}/../widgets)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
