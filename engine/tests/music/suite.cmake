target_link_libraries(${suite_target} PRIVATE soundsynth)
# The platform's kernel modules, started as the platform's own tests do.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/tests/kernel_support)
