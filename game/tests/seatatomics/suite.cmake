# Seats on the game scene's headless world with the shipped card catalogue:
# transactions and every atomic change on the images and the board.
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/scene ${CMAKE_CURRENT_SOURCE_DIR}/tableau
                           ${CMAKE_CURRENT_SOURCE_DIR}/cardvisuals ${CMAKE_CURRENT_SOURCE_DIR}/rules
                           ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/framework/tests/components
                           ${PROJECT_SOURCE_DIR}/framework/tests/support ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/seatcivil)
target_link_libraries(${suite_target} PRIVATE game_rules_describe)
add_dependencies(${suite_target} rom_data)
