# The game's create dialog, its computer-opponent and range windows and the
# game's session detail, on the game's lobby scene (the game object headless
# on the Noop renderer over the build's rom tree, signed in with a net client
# that looks connected and keeps what it would send), driven by clicks
# through the engine's input; the pixel tests draw on OpenGL and save their
# frames as PNG.
add_dependencies(${suite_target} rom_data ui_art_data card_art font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                           ${PROJECT_SOURCE_DIR}/engine/tests/drives ${PROJECT_SOURCE_DIR}/platform/source/generic
                           ${PROJECT_SOURCE_DIR}/framework/tests/support ${PROJECT_SOURCE_DIR}/framework/tests/lobby
                           ${PROJECT_SOURCE_DIR}/game/tests/windows
                           ${PROJECT_SOURCE_DIR}/game/tests/cardsupport ${PROJECT_SOURCE_DIR}/game/tests/gamelobby)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
