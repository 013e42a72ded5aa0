# The loader opens its layout through the platform's file drives.
target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/source/generic)
