# The OpenGL test reads the cleared frame back with glReadPixels.
target_link_libraries(${suite_target} PRIVATE OpenGL::GL)
