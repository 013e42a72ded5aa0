# The pointer test library: a game started as the program starts one, its
# pointer fed through SDL's event queue and the platform's pointer module,
# and a level-0 controller's moves turned into pointer actions on its board.
# Other suites link `game_pointer_support`; this suite tests the library.
add_library(game_pointer_support STATIC ${CMAKE_CURRENT_SOURCE_DIR}/pointer/PointerGame.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/pointer/MovePointer.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/pointer/BoardMoves.cpp)
target_link_libraries(game_pointer_support PUBLIC game GTest::gtest PkgConfig::SDL2)
target_include_directories(game_pointer_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/pointer
                           ${CMAKE_CURRENT_SOURCE_DIR}/cardsupport
                           ${PROJECT_SOURCE_DIR}/platform/tests/kernel_support
                           ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_compile_definitions(game_pointer_support PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                           CARDS_DIR="${PROJECT_SOURCE_DIR}/data/Cards"
                           TABLES_DIR="${PROJECT_SOURCE_DIR}/data/Localization_strings")
add_dependencies(game_pointer_support rom_data ui_art_data font_data)
vurn_relocate_path_definitions(game_pointer_support)

file(GLOB pointer_suite_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pointer/*Tests.cpp)
set_property(TARGET ${suite_target} PROPERTY SOURCES ${pointer_suite_tests})
target_link_libraries(${suite_target} PRIVATE game_pointer_support)
