# Fixtures are written by the tests: PNG and JPEG files with libpng and
# libjpeg, layered documents with the PSD writer of tools/psdpack.
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG JPEG::JPEG psdwriter)
# One texture test reads a real OpenGL texture back.
target_link_libraries(${suite_target} PRIVATE OpenGL::GL PkgConfig::SDL2)
# The psdpack tool is run end to end on a description the test writes.
add_dependencies(${suite_target} psdpack)
target_compile_definitions(${suite_target} PRIVATE PSDPACK_PATH="$<TARGET_FILE:psdpack>")
