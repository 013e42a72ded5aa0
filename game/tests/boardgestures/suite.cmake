# The board's gesture routing on the scene-input test world (Noop renderer,
# the build's rom tree), driven by presses, moves and releases through the
# gesture engine at the components' screen positions.
add_dependencies(${suite_target} rom_data ui_art_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                           CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport ${CMAKE_CURRENT_SOURCE_DIR}/scene
                           ${CMAKE_CURRENT_SOURCE_DIR}/pause ${CMAKE_CURRENT_SOURCE_DIR}/tutorial
                           ${CMAKE_CURRENT_SOURCE_DIR}/sceneinput ${CMAKE_CURRENT_SOURCE_DIR}/cardlist
                           ${CMAKE_CURRENT_SOURCE_DIR}/overview
                           ${CMAKE_CURRENT_SOURCE_DIR}/windows ${CMAKE_CURRENT_SOURCE_DIR}/kit
                           ${CMAKE_CURRENT_SOURCE_DIR}/turnsupport
                           ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/engine/tests/drives
                           ${PROJECT_SOURCE_DIR}/framework/tests/support ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
