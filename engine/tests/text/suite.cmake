# The text tests lay out with the fixed-metric bitmap font the build makes
# (<build>/testfonts), write their pictures as PNG files, and draw with the
# shader variants of <build>/rom.
add_dependencies(${suite_target} rom_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                                                   VURN_TEST_FONTS_DIR="${CMAKE_BINARY_DIR}/testfonts")
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG JPEG::JPEG)
