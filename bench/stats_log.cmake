# The benchmark compresses the log text with zlib itself.
target_link_libraries(bench_${name} PRIVATE ZLIB::ZLIB)
