# The frame is drawn by the OpenGL back end under SDL's offscreen driver,
# with the build's rom tree (cards, pictures, fonts); the benchmark starts
# the platform's file module itself.
target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/source/generic)
target_compile_definitions(bench_${name} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_link_libraries(bench_${name} PRIVATE PkgConfig::SDL2)
add_dependencies(bench_${name} rom_data ui_art_data font_data)
