# The overview draws its strip and cards from the pictures the build puts into
# rom; the game is dealt from the shipped cards with the platform's file module
# started by the benchmark itself.
target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/source/generic)
target_compile_definitions(bench_${name} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom"
                           CARDS_DIR="${CMAKE_SOURCE_DIR}/data/Cards")
add_dependencies(bench_${name} rom_data card_art ui_art_data font_data)
