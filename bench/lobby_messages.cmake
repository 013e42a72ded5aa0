# The lobby's messages and sessions live in the framework: link it alone.
set_property(TARGET bench_${name} PROPERTY LINK_LIBRARIES framework benchmark::benchmark benchmark::benchmark_main)
