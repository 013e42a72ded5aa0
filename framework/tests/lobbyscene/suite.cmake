# The lobby scene on the views fixture (a game with a pixel-exact screen,
# the Noop renderer and a font of fixed advance), driven by gestures at its
# components; the pixel test draws on OpenGL and saves its frame as PNG.
add_dependencies(${suite_target} rom_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                                                   ${CMAKE_CURRENT_LIST_DIR}/../components
                                                   ${CMAKE_CURRENT_LIST_DIR}/../widgets
                                                   ${CMAKE_CURRENT_LIST_DIR}/../views
                                                   ${CMAKE_CURRENT_LIST_DIR}/../lobby)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
