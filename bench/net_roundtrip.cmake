# The round trip runs against vurn-testserver, started by the benchmark.
target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tools/testserver/support)
target_link_libraries(bench_${name} PRIVATE netlib OpenSSL::SSL OpenSSL::Crypto)
target_compile_definitions(bench_${name} PRIVATE VURN_TESTSERVER_EXE="$<TARGET_FILE:vurn-testserver>")
add_dependencies(bench_${name} vurn-testserver testserver_certs)
