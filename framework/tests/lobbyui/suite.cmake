# The lobby's session detail, create and reservation dialogs, the login
# search input and the hints, driven by taps and typing on the views fixture
# (a framework game, the Noop renderer, the build's rom tree); the pixel
# test draws on OpenGL and saves its frame as PNG.
add_dependencies(${suite_target} rom_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                                                   ${CMAKE_CURRENT_LIST_DIR}/../components
                                                   ${CMAKE_CURRENT_LIST_DIR}/../widgets
                                                   ${CMAKE_CURRENT_LIST_DIR}/../views)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
