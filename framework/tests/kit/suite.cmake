# The game kit's services: image files read back with libpng and libjpeg,
# the desktop store adapter, and cross-promotion against a loopback HTTPS
# server of the netlib test support (with its test certificate authority).
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/engine/tests ${PROJECT_SOURCE_DIR}/netlib/tests)
target_link_libraries(${suite_target} PRIVATE PkgConfig::PNG JPEG::JPEG Boost::boost OpenSSL::SSL OpenSSL::Crypto)
