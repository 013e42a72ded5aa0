# Two signed-in game objects play one online game over vurn-testserver while
# a third watches it by its code, and a player replays it from a round; the
# windows read their layouts and texts from the build's rom tree.
# A watcher follows two of the players' turns played by the computer: a minute.
set(suite_cost 90)
vurn_online_suite(${suite_target})
add_dependencies(${suite_target} rom_data)
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards"
                           VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests/drives
                           ${PROJECT_SOURCE_DIR}/platform/source/generic
                           ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/onlinesupport)
