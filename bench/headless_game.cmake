# The games start the platform's file module themselves (the device
# module's internal start-up marks) and read the cards from the build's rom tree.
target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/source/generic)
target_compile_definitions(bench_${name} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
