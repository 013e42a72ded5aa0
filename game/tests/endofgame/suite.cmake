# Whole games of the shipped card catalogue brought to their end, built as
# the program builds them and stepped headless on the Noop renderer.
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/turnsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/scene ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${PROJECT_SOURCE_DIR}/engine/tests/drives ${PROJECT_SOURCE_DIR}/platform/source/generic)
# The scoring panels' picture fixtures are written with the PSD writer; the
# pixel test draws the build's rom tree on OpenGL (SDL's offscreen driver).
add_dependencies(${suite_target} rom_data ui_art_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/windows
                           ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/framework/tests/support)
target_link_libraries(${suite_target} PRIVATE psdwriter PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
