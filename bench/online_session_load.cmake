# The benchmark starts the platform's file module itself, which needs the
# device module's internal start-up marks.
target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/source/generic)
