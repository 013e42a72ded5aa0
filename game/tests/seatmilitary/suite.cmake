# The seat's military card, tactic, colony and pact operations and what it
# knows of the events, on the game scene's headless world with the shipped
# catalogue and seats built as the game builds them.
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/scene ${CMAKE_CURRENT_SOURCE_DIR}/tableau
                           ${CMAKE_CURRENT_SOURCE_DIR}/rules ${CMAKE_CURRENT_SOURCE_DIR}/seat)
