# The sign-in, account creation, consent and link paths of the main menu
# and the profile screen against vurn-testserver's account endpoint and game
# server, driven by taps and typing; the pixel test draws the account form
# and the consent window over the menu on OpenGL.
vurn_online_suite(${suite_target})
add_dependencies(${suite_target} rom_data ui_art_data card_art font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                           ${PROJECT_SOURCE_DIR}/engine/tests/drives ${PROJECT_SOURCE_DIR}/platform/source/generic
                           ${PROJECT_SOURCE_DIR}/framework/tests/support ${PROJECT_SOURCE_DIR}/game/tests/windows
                           ${PROJECT_SOURCE_DIR}/game/tests/avatar ${PROJECT_SOURCE_DIR}/game/tests/cardsupport
                           ${PROJECT_SOURCE_DIR}/game/tests/mainmenu)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
