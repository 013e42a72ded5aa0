# Other players' profile windows on the game object, headless on the Noop
# renderer over the build's rom tree, signed in with a net client that
# looks connected and keeps what it would send; profiles come in as the
# account site's answers; driven by clicks through the engine's input. The
# pixel test draws a friend's profile on OpenGL and saves it as PNG.
add_dependencies(${suite_target} rom_data ui_art_data card_art font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                           ${PROJECT_SOURCE_DIR}/engine/tests/drives ${PROJECT_SOURCE_DIR}/platform/source/generic
                           ${PROJECT_SOURCE_DIR}/framework/tests/support ${PROJECT_SOURCE_DIR}/framework/tests/lobby
                           ${PROJECT_SOURCE_DIR}/game/tests/windows ${PROJECT_SOURCE_DIR}/game/tests/gamelobby
                           ${PROJECT_SOURCE_DIR}/game/tests/cardsupport)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
