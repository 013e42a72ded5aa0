# The lobby's chat is the framework's: link it alone. Its lines use the
# DejaVu face of the build's rom folder; the answers are made as the
# framework's tests make them.
set_property(TARGET bench_${name} PROPERTY LINK_LIBRARIES framework benchmark::benchmark benchmark::benchmark_main)
target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/source/generic
                                                  ${CMAKE_SOURCE_DIR}/framework/tests/support)
target_compile_definitions(bench_${name} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_link_libraries(bench_${name} PRIVATE PkgConfig::FREETYPE)
add_dependencies(bench_${name} rom_data font_data)
