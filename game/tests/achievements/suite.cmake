# The achievements screen, its popup and the main menu's button, on the game
# object headless on the Noop renderer over the build's rom tree, with
# fixture definitions and the profiles' progress files on the temporary
# "ram://"; driven by taps and swipes through the gesture engine. The pixel
# test draws the screen on OpenGL and saves its frame as PNG.
add_dependencies(${suite_target} rom_data ui_art_data atlas_data card_art font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                           ${PROJECT_SOURCE_DIR}/engine/tests/drives ${PROJECT_SOURCE_DIR}/platform/source/generic
                           ${PROJECT_SOURCE_DIR}/framework/tests/support ${PROJECT_SOURCE_DIR}/game/tests/windows
                           ${PROJECT_SOURCE_DIR}/game/tests/avatar ${PROJECT_SOURCE_DIR}/game/tests/cardsupport
                           ${PROJECT_SOURCE_DIR}/game/tests/mainmenu ${PROJECT_SOURCE_DIR}/game/tests/kit)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
