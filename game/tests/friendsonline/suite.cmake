# Two signed-in game objects play one online game over vurn-testserver with
# the friends corner over their screens: the game chat in the panel, its
# information lines, a line typed into it reaching the other player, and a
# friend's running games opened to watch; the screens read their pictures,
# layouts and texts from the build's rom tree.
vurn_online_suite(${suite_target})
add_dependencies(${suite_target} rom_data ui_art_data font_data)
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards"
                           VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests/drives
                           ${PROJECT_SOURCE_DIR}/platform/source/generic ${PROJECT_SOURCE_DIR}/game/tests/cardsupport
                           ${PROJECT_SOURCE_DIR}/game/tests/onlinesupport)
