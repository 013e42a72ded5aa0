# The device depends on nothing of ours: link it alone (not the whole
# platform layer), plus GL for reading frames back with glReadPixels.
set_property(TARGET ${suite_target} PROPERTY LINK_LIBRARIES
  gfx OpenGL::GL GTest::gmock GTest::gtest GTest::gtest_main Threads::Threads)
