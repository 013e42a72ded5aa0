# The change of age on real seats: the game scene's headless world with the
# shipped catalogue and two seats built as at the start of a game.
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/scene ${CMAKE_CURRENT_SOURCE_DIR}/seatcivil
                           ${CMAKE_CURRENT_SOURCE_DIR}/rules)
