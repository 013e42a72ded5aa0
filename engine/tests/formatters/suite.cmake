target_include_directories(${suite_target} PRIVATE ${CMAKE_SOURCE_DIR}/platform/source/generic ${CMAKE_CURRENT_SOURCE_DIR}/drives)
