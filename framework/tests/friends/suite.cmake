# The friend list panel in a test scene on the views fixture (components
# fixture, Noop renderer, the build's rom tree with the drawn UI art, which
# the panel's pictures come from); the pixel test draws on
# OpenGL and saves its frame as PNG.
add_dependencies(${suite_target} rom_data font_data ui_art_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                                                   ${CMAKE_CURRENT_LIST_DIR}/../components
                                                   ${CMAKE_CURRENT_LIST_DIR}/../widgets
                                                   ${CMAKE_CURRENT_LIST_DIR}/../views)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
