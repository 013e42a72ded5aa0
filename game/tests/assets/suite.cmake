# The generated pictures as the game reads them: from the build's rom tree,
# through the resource manager and the framework's areas on the Noop device.
add_dependencies(${suite_target} rom_data ui_art_data atlas_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests
                           ${PROJECT_SOURCE_DIR}/framework/tests/components ${PROJECT_SOURCE_DIR}/framework/tests/support
                           ${PROJECT_SOURCE_DIR}/platform/source/generic)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG)
