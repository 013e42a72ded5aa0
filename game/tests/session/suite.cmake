# The temporary save drive is marked ready through the platform's internal header.
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/platform/source/generic)
# The lobby filing helper of the framework tests (the turns world files sessions with it).
target_include_directories(${suite_target} PRIVATE ${PROJECT_SOURCE_DIR}/framework/tests/support)
