# Military card visuals, pact marks, tactic tokens and army visuals on a
# running game of the shipped catalogue, drawn on the Noop device (and on
# OpenGL for the pixel test) with the pictures the build draws into <build>/rom.
add_dependencies(${suite_target} rom_data card_art sound_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                           CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/cardvisuals
                           ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/framework/tests/components
                           ${PROJECT_SOURCE_DIR}/framework/tests/support ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
