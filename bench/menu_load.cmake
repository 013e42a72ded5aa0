# The menu reads its pictures, skeletons, particle library and string
# tables from the build's rom folder; profiles live on a temporary ram://.
target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/source/generic)
target_compile_definitions(bench_${name} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
add_dependencies(bench_${name} rom_data ui_art_data font_data)
