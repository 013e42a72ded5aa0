# The session's rules services on scripted images of the shipped card
# catalogue (the rules tests' world), with the game scene where the log,
# the card row or the tableau take part.
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/rules)
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
