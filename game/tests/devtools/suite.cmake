# Developer tools on the board's test world and the main menu (Noop
# renderer, the build's rom tree): the value editor, the bug-report window
# and its report text, the component test scene, the crash report scene;
# taps through the gesture engine, keys as the device sends them.
add_dependencies(${suite_target} rom_data ui_art_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                           CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport ${CMAKE_CURRENT_SOURCE_DIR}/scene
                           ${CMAKE_CURRENT_SOURCE_DIR}/overview ${CMAKE_CURRENT_SOURCE_DIR}/windows
                           ${CMAKE_CURRENT_SOURCE_DIR}/cardlist
                           ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/platform/source/generic
                           ${PROJECT_SOURCE_DIR}/framework/tests/support)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
