# The start-up reads the built rom tree; the benchmark starts the platform's
# file module itself, which needs the device module's internal start-up marks.
target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/source/generic)
target_compile_definitions(bench_${name} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
