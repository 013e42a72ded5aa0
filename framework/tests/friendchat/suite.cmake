# The chat window, chat lines, friend scene, no-account dialog and report
# panel on the views fixture (fixed-advance font, Noop renderer), driven by
# pointer input through the gesture engine; the pixel tests draw on OpenGL
# and save their frames as PNG.
add_dependencies(${suite_target} rom_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                                                   ${CMAKE_CURRENT_LIST_DIR}/../components
                                                   ${CMAKE_CURRENT_LIST_DIR}/../widgets
                                                   ${CMAKE_CURRENT_LIST_DIR}/../views)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
