target_link_libraries(${suite_target} PRIVATE soundsynth)
