# The benchmark reads the shipped card catalogue.
target_compile_definitions(bench_${name} PRIVATE CARDS_DIR="${CMAKE_SOURCE_DIR}/data/Cards")
