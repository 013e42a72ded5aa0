# Turns of a game started as the program starts one, played on its board by
# pointer actions only (the pointer test library), the moves chosen by a
# level-0 controller for the seat this device plays.
target_link_libraries(${suite_target} PRIVATE game_pointer_support)
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport)
# The seats of a replayed game are compared as the rules tests describe them.
target_sources(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/rules/RulesTestDescribe.cpp)
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/rules)
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
