# The graph canvases on the game object, headless, with the recording
# vector back end; the pixel tests draw the vector context and canvases on
# OpenGL through SDL's offscreen driver and save their frames as PNG. The
# graph window runs over a game scene of the card test world, driven through
# the gesture engine; one test opens it after a whole game between computer
# opponents on the shipped catalogue.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/source/generic
                           ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/engine/tests/drives
                           ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport ${CMAKE_CURRENT_SOURCE_DIR}/scene
                           ${CMAKE_CURRENT_SOURCE_DIR}/wholegame ${CMAKE_CURRENT_SOURCE_DIR}/windows
                           ${PROJECT_SOURCE_DIR}/framework/tests/support)
add_dependencies(${suite_target} rom_data ui_art_data card_art font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                           CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
