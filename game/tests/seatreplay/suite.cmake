# A scripted two-player game performed on seats with their boards and, in
# step, by the image executor alone on copies of the images.
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/scene ${CMAKE_CURRENT_SOURCE_DIR}/seatcivil
                           ${CMAKE_CURRENT_SOURCE_DIR}/cardvisuals ${CMAKE_CURRENT_SOURCE_DIR}/rules
                           ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/framework/tests/components
                           ${PROJECT_SOURCE_DIR}/framework/tests/support ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_link_libraries(${suite_target} PRIVATE game_rules_describe)
add_dependencies(${suite_target} rom_data)
