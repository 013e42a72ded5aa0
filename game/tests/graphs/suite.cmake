# The graph canvases on the game object, headless, with the recording
# vector back end; the pixel test draws on OpenGL through SDL's offscreen
# driver and saves its frames as PNG.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/source/generic)
