# The cards read the shipped catalogue and the pictures the build draws into rom.
target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/source/generic)
target_compile_definitions(bench_${name} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                           CARDS_DIR="${CMAKE_SOURCE_DIR}/data/Cards")
add_dependencies(bench_${name} rom_data card_art)
