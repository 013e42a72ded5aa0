# The production, event and end-of-game states showing what they waited to
# show: games of the shipped catalogue stepped on the Noop renderer with the
# build's rom tree (challenge lists and pictures); the pixel test draws on
# OpenGL (SDL's offscreen driver).
add_dependencies(${suite_target} rom_data ui_art_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                           CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/endofgame
                           ${CMAKE_CURRENT_SOURCE_DIR}/eventeval ${CMAKE_CURRENT_SOURCE_DIR}/colonisation
                           ${CMAKE_CURRENT_SOURCE_DIR}/turnsupport ${CMAKE_CURRENT_SOURCE_DIR}/scene
                           ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport ${CMAKE_CURRENT_SOURCE_DIR}/windows
                           ${CMAKE_CURRENT_SOURCE_DIR}/kit
                           ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/engine/tests/drives
                           ${PROJECT_SOURCE_DIR}/framework/tests/support ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
