# The board's overview on the scene test world (the card test world's
# catalogue and the Noop renderer), reading the build's rom tree; the pixel
# tests draw on OpenGL and save their frames as PNG. A whole headless game
# runs on the whole-game tests' fixture (their drives and helpers, read only).
add_dependencies(${suite_target} rom_data ui_art_data card_art font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                           CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards"
                           WHOLEGAME_RECORDS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data/wholegame")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport ${CMAKE_CURRENT_SOURCE_DIR}/scene
                           ${CMAKE_CURRENT_SOURCE_DIR}/windows ${CMAKE_CURRENT_SOURCE_DIR}/wholegame
                           ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/engine/tests/drives
                           ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
# Among the longest suites: started first in a parallel run.
set(suite_cost 70)
# The lobby filing helper of the framework tests.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/framework/tests/support)
