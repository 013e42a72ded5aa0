# The renderer reads the shader variants the build writes into <build>/rom;
# the pixel tests draw on OpenGL and save their frames as PNG files.
add_dependencies(${suite_target} rom_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG OpenGL::GL PkgConfig::SDL2)
# The layout tests read their layouts and golden trees from tests/data.
target_compile_definitions(${suite_target} PRIVATE VURN_LAYOUT_DATA="${PROJECT_SOURCE_DIR}/framework/tests/data/layouts")
