# The program runs through the platform's entry, with the build's rom tree,
# drawn by the OpenGL back end in the window the platform opens.
target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/source/generic)
target_compile_definitions(bench_${name} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_link_libraries(bench_${name} PRIVATE PkgConfig::SDL2)
add_dependencies(bench_${name} rom_data ui_art_data atlas_data card_art font_data)
