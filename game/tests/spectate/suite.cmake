# Watching online games: the code input, the spectator window and the replay
# window on the game object, headless on the Noop renderer with the windows'
# test world (rom tree, string tables, taps through the gesture engine,
# typing as SDL text events); the pixel tests draw on OpenGL and save their
# frames as PNG.
add_dependencies(${suite_target} rom_data ui_art_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                           CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/windows
                           ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/engine/tests/drives
                           ${PROJECT_SOURCE_DIR}/platform/source/generic ${PROJECT_SOURCE_DIR}/framework/tests/support)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
