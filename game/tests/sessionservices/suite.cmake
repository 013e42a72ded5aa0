# The session's rules services on scripted images of the shipped card
# catalogue (the rules tests' world); edits on seats built on the game
# scene's headless world.
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/rules ${CMAKE_CURRENT_SOURCE_DIR}/scene
                           ${CMAKE_CURRENT_SOURCE_DIR}/tableau ${CMAKE_CURRENT_SOURCE_DIR}/seat)
