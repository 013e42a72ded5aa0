# Two signed-in game objects against vurn-testserver: a session one creates
# shows on the other's open card with its setting icons and seats.
vurn_online_suite(${suite_target})
add_dependencies(${suite_target} rom_data ui_art_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests/drives
                           ${PROJECT_SOURCE_DIR}/platform/source/generic)
