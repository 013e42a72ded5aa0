# The held moves' file goes to a temporary ram://; rom:// is the build's
# data. The file is written as the framework's tests write it.
target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/source/generic
                           ${CMAKE_SOURCE_DIR}/framework/tests/support)
target_compile_definitions(bench_${name} PRIVATE VURN_ROM_DIR="${CMAKE_BINARY_DIR}/rom")
