# Three signed-in game objects in one online game over vurn-testserver, each
# with the framework's friend panel: the game chat one of them writes
# reaches the others' panels.
vurn_online_suite(${suite_target})
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests/drives
                           ${PROJECT_SOURCE_DIR}/platform/source/generic
                           ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/onlinesupport)
