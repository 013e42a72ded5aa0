# The benchmark starts the platform's file module itself (the device
# module's internal start-up marks) and calls libpng and libjpeg bare.
target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform/source/generic)
target_link_libraries(bench_${name} PRIVATE PkgConfig::PNG JPEG::JPEG)
