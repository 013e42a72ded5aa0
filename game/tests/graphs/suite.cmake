# The graph canvases on the game object, headless, with the recording
# vector back end; the pixel tests draw the vector context and canvases on
# OpenGL through SDL's offscreen driver and save their frames as PNG.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/source/generic
                           ${PROJECT_SOURCE_DIR}/engine/tests)
add_dependencies(${suite_target} rom_data ui_art_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
