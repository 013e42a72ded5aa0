# The turn dialogs (end-of-turn warnings, event choices, token-bank detail,
# scoring) over a game scene of the shipped catalogue on the Noop renderer;
# the pixel tests draw on OpenGL (SDL's offscreen driver) with the rom tree.
add_dependencies(${suite_target} rom_data ui_art_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                           CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport ${CMAKE_CURRENT_SOURCE_DIR}/scene
                           ${CMAKE_CURRENT_SOURCE_DIR}/windows ${CMAKE_CURRENT_SOURCE_DIR}/dialogs
                           ${CMAKE_CURRENT_SOURCE_DIR}/militaryvis ${CMAKE_CURRENT_SOURCE_DIR}/tutorial
                           ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/engine/tests/drives
                           ${PROJECT_SOURCE_DIR}/framework/tests/support ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2 PkgConfig::UTF8PROC)
