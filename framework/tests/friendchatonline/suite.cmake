# The chat window of a signed-in game object against vurn-testserver: a
# friend's line reaching the panel and its chat window, a line typed and
# sent reaching the friend.
vurn_online_suite(${suite_target})
add_dependencies(${suite_target} rom_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                                                   ${CMAKE_CURRENT_LIST_DIR}/../components
                                                   ${CMAKE_CURRENT_LIST_DIR}/../widgets
                                                   ${CMAKE_CURRENT_LIST_DIR}/../views
                                                   ${CMAKE_CURRENT_LIST_DIR}/../friendchat)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
