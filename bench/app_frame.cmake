# The paced-loop benchmark starts the platform's kernel modules itself, which
# needs the device module's internal start-up marks.
target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/source/generic)
