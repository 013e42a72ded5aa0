# The session detail and the create dialog between signed-in clients over
# vurn-testserver, each client a framework game with the lobby scene on the
# views fixture.
add_dependencies(${suite_target} rom_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                                                   ${CMAKE_CURRENT_LIST_DIR}/../components
                                                   ${CMAKE_CURRENT_LIST_DIR}/../widgets
                                                   ${CMAKE_CURRENT_LIST_DIR}/../views
                                                   ${CMAKE_CURRENT_LIST_DIR}/../lobbyui)
target_link_libraries(${suite_target} PRIVATE PkgConfig::SDL2)
vurn_online_suite(${suite_target})
