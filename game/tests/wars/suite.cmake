# Wars and impact events are decided on the rules tests' table with the shipped card catalogue.
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport ${CMAKE_CURRENT_SOURCE_DIR}/rules)
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
# The images compared field for field.
target_link_libraries(${suite_target} PRIVATE game_rules_describe)
