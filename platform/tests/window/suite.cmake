# The OpenGL test reads the cleared frame back with glReadPixels.
# The X11 test reads the window's first pixels with XGetImage.
find_package(X11 REQUIRED)
target_link_libraries(${suite_target} PRIVATE OpenGL::GL X11::X11)

# The window's first moment on an X server, under a virtual one.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
  add_test(NAME platform_window_x11
           COMMAND ${XVFB_RUN} -a -s "-screen 0 1024x768x24" $<TARGET_FILE:${suite_target}>
                   --gtest_filter=WindowSurfaceX11.*
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(platform_window_x11 PROPERTIES
    LABELS platform
    TIMEOUT 120
    ENVIRONMENT "SDL_AUDIODRIVER=dummy;ALSOFT_DRIVERS=null;S3E_QUIET=1")
endif()
