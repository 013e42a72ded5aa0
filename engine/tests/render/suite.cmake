# The renderer reads the shader variants that the build writes into
# <build>/rom; tests write their PNG and JPEG fixtures with libpng and
# libjpeg, and the pixel tests read OpenGL frames back.
add_dependencies(${suite_target} rom_data font_data)
target_compile_definitions(${suite_target} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG JPEG::JPEG OpenGL::GL PkgConfig::SDL2)
# The font tests hand FreeType bitmaps of every pixel mode to the converter.
target_link_libraries(${suite_target} PRIVATE PkgConfig::FREETYPE)
add_dependencies(${suite_target} particle_data)
