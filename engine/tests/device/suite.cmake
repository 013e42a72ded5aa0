target_include_directories(${suite_target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/appsupport ${CMAKE_CURRENT_SOURCE_DIR}/drives
                           ${PROJECT_SOURCE_DIR}/platform/source/generic)
