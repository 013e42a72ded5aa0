# What the states and the session show on the board and offer the
# screens: the game board (the Noop renderer) with the shipped card
# catalogue and the echo texts table, and the rules table for the session's
# answers and the feats of finished wonders.
add_dependencies(${suite_target} rom_data card_art ui_art_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                           CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/phaseui
                           ${CMAKE_CURRENT_SOURCE_DIR}/decisionmenus ${CMAKE_CURRENT_SOURCE_DIR}/actionmenu
                           ${CMAKE_CURRENT_SOURCE_DIR}/turnflow ${CMAKE_CURRENT_SOURCE_DIR}/turnsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/rules ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/scene ${CMAKE_CURRENT_SOURCE_DIR}/windows
                           ${CMAKE_CURRENT_SOURCE_DIR}/overview ${PROJECT_SOURCE_DIR}/engine/tests
                           ${PROJECT_SOURCE_DIR}/engine/tests/drives ${PROJECT_SOURCE_DIR}/framework/tests/support
                           ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_link_libraries(${suite_target} PRIVATE game_rules_describe)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
