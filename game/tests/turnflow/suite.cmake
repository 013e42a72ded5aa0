# The politics-and-actions state on rules seats with the shipped card catalogue.
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport ${CMAKE_CURRENT_SOURCE_DIR}/rules)
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
