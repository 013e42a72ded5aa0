# The game's lobby scene on the game object, headless on the Noop renderer
# over the build's rom tree (pictures and string tables), signed in with a
# net client that looks connected and keeps what it would send; the lists
# and numbers come in as the server's messages; driven by clicks through
# the engine's input. The pixel tests draw the lobby on OpenGL and save
# their frames as PNG.
add_dependencies(${suite_target} rom_data ui_art_data card_art font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                           ${PROJECT_SOURCE_DIR}/engine/tests/drives ${PROJECT_SOURCE_DIR}/platform/source/generic
                           ${PROJECT_SOURCE_DIR}/framework/tests/support ${PROJECT_SOURCE_DIR}/framework/tests/lobby
                           ${PROJECT_SOURCE_DIR}/game/tests/windows
                           ${PROJECT_SOURCE_DIR}/game/tests/cardsupport)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
