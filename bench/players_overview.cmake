# The benchmark starts the platform's file module itself, which needs the
# device module's internal start-up marks; the game is dealt from the shipped cards.
target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/source/generic)
target_compile_definitions(bench_${name} PRIVATE CARDS_DIR="${CMAKE_SOURCE_DIR}/data/Cards")
