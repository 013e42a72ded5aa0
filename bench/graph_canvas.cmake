# The canvases read their pictures and the renderer its shaders from the
# build's rom folder.
target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/source/generic)
target_compile_definitions(bench_${name} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
add_dependencies(bench_${name} rom_data ui_art_data)
