# Cards, decks, slots, hands and token banks on the components fixture (a
# game with a pixel-exact screen and the Noop renderer).
add_dependencies(${suite_target} rom_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                                                   ${CMAKE_CURRENT_LIST_DIR}/../components)
