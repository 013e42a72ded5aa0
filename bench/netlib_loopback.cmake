# The loopback benchmark talks to the library's flat interface and, beside
# it, drives a bare Beast client against the same servers.
target_link_libraries(bench_${name} PRIVATE netlib Boost::boost OpenSSL::SSL OpenSSL::Crypto Threads::Threads)
target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/netlib/tests/support)
