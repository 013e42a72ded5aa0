# Web views, their scenes and the more-games window on the widget fixture,
# over the recording web-view back end of the platform tests; links open
# through a recording "xdg-open" put first on PATH. The pixel test draws on
# OpenGL.
add_dependencies(${suite_target} rom_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/platform/tests
                                                   ${CMAKE_CURRENT_LIST_DIR}/../components ${CMAKE_CURRENT_LIST_DIR}/../widgets)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
