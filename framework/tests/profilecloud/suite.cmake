# Hostile archives are written with minizip itself.
target_link_libraries(${suite_target} PRIVATE PkgConfig::MINIZIP)
