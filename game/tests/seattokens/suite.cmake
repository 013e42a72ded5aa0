# The seat's token and resource operations and its reveal log, on the game
# scene's headless world with the shipped catalogue and a tableau per seat.
target_compile_definitions(${suite_target} PRIVATE CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards")
target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${CMAKE_CURRENT_SOURCE_DIR}/scene ${CMAKE_CURRENT_SOURCE_DIR}/cardvisuals
                           ${CMAKE_CURRENT_SOURCE_DIR}/rules ${CMAKE_CURRENT_SOURCE_DIR}/tableau
                           ${CMAKE_CURRENT_SOURCE_DIR}/seat
                           ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/framework/tests/components
                           ${PROJECT_SOURCE_DIR}/framework/tests/support ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
add_dependencies(${suite_target} rom_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
