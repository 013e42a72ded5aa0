# The rules tests read the shipped card catalogue, where identifiers matter.
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport)
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
