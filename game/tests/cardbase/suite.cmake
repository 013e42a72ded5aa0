# The card base and the token banks on a game scene of the test catalogue,
# on the Noop renderer, and drawn on OpenGL with the pictures the build
# draws into <build>/rom.
add_dependencies(${suite_target} rom_data card_art)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                           CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport ${CMAKE_CURRENT_SOURCE_DIR}/scene
                           ${CMAKE_CURRENT_SOURCE_DIR}/cardvisuals ${PROJECT_SOURCE_DIR}/engine/tests
                           ${PROJECT_SOURCE_DIR}/framework/tests/components ${PROJECT_SOURCE_DIR}/framework/tests/support
                           ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
