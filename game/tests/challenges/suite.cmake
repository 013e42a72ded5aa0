# The challenge catalogue, its tiles and the challenges screen on the game
# object, headless on the Noop renderer with the build's rom tree and a
# temporary "ram://"; the pixel test draws the screen on OpenGL and saves
# its frame as PNG; one authored challenge of each card set is played
# through its first round.
add_dependencies(${suite_target} rom_data ui_art_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                           CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/kit ${CMAKE_CURRENT_SOURCE_DIR}/windows
                           ${CMAKE_CURRENT_SOURCE_DIR}/turnsupport ${CMAKE_CURRENT_SOURCE_DIR}/scene
                           ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/engine/tests/drives
                           ${PROJECT_SOURCE_DIR}/platform/source/generic ${PROJECT_SOURCE_DIR}/framework/tests/support)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
