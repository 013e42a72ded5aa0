# Move generation and the decision nodes on fixed positions of the shipped
# card catalogue: on the rules tests' table, and on games built as the
# program builds them for the decision searches.
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/aisupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/turnsupport ${CMAKE_CURRENT_SOURCE_DIR}/scene
                           ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport ${CMAKE_CURRENT_SOURCE_DIR}/rules
                           ${PROJECT_SOURCE_DIR}/engine/tests/drives ${PROJECT_SOURCE_DIR}/platform/source/generic)
# The images compared field for field.
target_sources(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/rules/RulesTestDescribe.cpp)
