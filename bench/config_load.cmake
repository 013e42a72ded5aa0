# Only the engine's configuration code is measured: link the engine alone,
# so that a Release build of this benchmark does not need the game.
set_property(TARGET bench_${name} PROPERTY LINK_LIBRARIES engine benchmark::benchmark benchmark::benchmark_main)
