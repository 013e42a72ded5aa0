# The computer opponent's turn steps, politics and event choices, on
# fixed positions of games built with the shipped card catalogue.
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/aisupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/turnsupport ${CMAKE_CURRENT_SOURCE_DIR}/scene
                           ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport ${CMAKE_CURRENT_SOURCE_DIR}/rules
                           ${PROJECT_SOURCE_DIR}/engine/tests/drives ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_sources(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/rules/RulesTestDescribe.cpp)
