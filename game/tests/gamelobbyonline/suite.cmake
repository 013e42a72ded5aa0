# The game's lobby reached from the main menu of a signed-in game object
# against vurn-testserver: "New Game", the create dialog's submit and the
# new session back as a card in the open list; driven by clicks through the
# engine's input. The suite reads the lobby's open list, which the whole
# server shares, so it runs a server of its own.
vurn_online_suite(${suite_target} OWN_SERVER)
add_dependencies(${suite_target} rom_data ui_art_data card_art font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                           ${PROJECT_SOURCE_DIR}/engine/tests/drives ${PROJECT_SOURCE_DIR}/platform/source/generic
                           ${PROJECT_SOURCE_DIR}/framework/tests/support ${PROJECT_SOURCE_DIR}/game/tests/windows
                           ${PROJECT_SOURCE_DIR}/game/tests/avatar ${PROJECT_SOURCE_DIR}/game/tests/cardsupport
                           ${PROJECT_SOURCE_DIR}/game/tests/mainmenu)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
