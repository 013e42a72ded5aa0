# The politics-and-actions state applying game events: the checks on
# receipt, the civil actions and their chains, undo and redo, and the
# decision helpers, on seats of the shipped catalogue in a headless game scene.
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/scene ${CMAKE_CURRENT_SOURCE_DIR}/rules
                           ${CMAKE_CURRENT_SOURCE_DIR}/seatcivil ${CMAKE_CURRENT_SOURCE_DIR}/tableau)
target_link_libraries(${suite_target} PRIVATE game_rules_describe)
