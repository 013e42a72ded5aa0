target_link_libraries(${suite_target} PRIVATE PkgConfig::MINIZIP)
