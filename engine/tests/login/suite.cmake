# Account-server requests against loopback HTTPS servers of the netlib test
# support, trusted through its test certificate authority.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/netlib/tests)
target_link_libraries(${suite_target} PRIVATE Boost::boost OpenSSL::SSL OpenSSL::Crypto)
