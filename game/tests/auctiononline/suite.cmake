# The colonisation auction of an online game against vurn-testserver: A, a
# signed-in game object, plays a game with B on a board, and the sealed-bid
# round waits for the lobby's turn update before it offers A its bid.
vurn_online_suite(${suite_target})
add_dependencies(${suite_target} rom_data ui_art_data card_art font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                           ${PROJECT_SOURCE_DIR}/engine/tests/drives ${PROJECT_SOURCE_DIR}/platform/source/generic
                           ${PROJECT_SOURCE_DIR}/framework/tests/support ${PROJECT_SOURCE_DIR}/game/tests/windows
                           ${PROJECT_SOURCE_DIR}/game/tests/avatar ${PROJECT_SOURCE_DIR}/game/tests/cardsupport
                           ${PROJECT_SOURCE_DIR}/game/tests/mainmenu ${PROJECT_SOURCE_DIR}/game/tests/pauseonline)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
