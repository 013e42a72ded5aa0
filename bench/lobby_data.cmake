# Only the lobby's provider is measured: the framework library is all it needs.
set_property(TARGET bench_${name} PROPERTY LINK_LIBRARIES framework benchmark::benchmark benchmark::benchmark_main)
